/*
 * Opens and closes the keypad gate and checks the two digits tapped. ParentControlOnOff is a
 * toggle: opening remembers which button asked and sets a new task, closing clears the entry and
 * lets the block show again. ClickOnAnswer takes the keypad's digits one by one, and the second
 * closes the gate whether right or wrong.
 */
#include "parental/parent_control2.h"

#include "engine/core/game_object.h"
#include "engine/core/message_bus.h"
#include "engine/core/random.h"
#include "engine/render/image.h"
#include "engine/render/text.h"
#include "parental/actions_after_timer.h"
#include "parental/timer_audio.h"
#include "parental/timer_button_and_indicator.h"

namespace Nivra::Timer {

// Indexed by the digit itself, so slot 0 only holds the place.
const std::array<const char*, 10> ParentControl2::kNumberWords = {
    "", "один", "два", "три", "четыре", "пять", "шесть", "семь", "восемь", "девять"};

void ParentControl2::Awake() {
    if (_instance && _instance.Get() != this) {
        engine::GameObject::Destroy(GetGameObject());
        return;
    }
    _instance = this;
}

void ParentControl2::OnDestroy() {
    if (_instance.Get() == this) _instance.Reset();
}

void ParentControl2::SetAnswerText(size_t i, const std::string& text) {
    if (_answerTexts[i]) _answerTexts[i]->Value = text;
}

void ParentControl2::ParentControlOnOff(GameButton gameButton) {
    if (_parentControlWindowIsActive) {
        if (_actionsAfterTimer) _actionsAfterTimer->ShowBlock();
        if (_darker) _darker->GetGameObject()->SetActive(false);
        if (_buttonAndIndicator) _buttonAndIndicator->TryShowButton();
        if (_parentControlWindow) _parentControlWindow->SetActive(false);
        _parentControlWindowIsActive = false;
        _firstAnswerValue = 0;
        SetAnswerText(0, "");
        SetAnswerText(1, "");
        return;
    }
    // Set on opening only; closing leaves it, because ClickOnAnswer reads it after the gate has
    // closed.
    _gameButton = gameButton;
    if (_darker) _darker->GetGameObject()->SetActive(true);
    if (_buttonAndIndicator) _buttonAndIndicator->TryHideButton();
    if (_parentControlWindow) _parentControlWindow->SetActive(true);
    _parentControlWindowIsActive = true;
    CalculateTask();
    if (TimerAudio* audio = TimerAudio::Instance()) audio->PlaySound(TimerClipName::onlyForParent);
}

void ParentControl2::CalculateTask() {
    // The digits must stay within 1 to 9: they index the word table, and 0 in _firstAnswerValue
    // means no digit has been tapped yet.
    _rightAnswer[0] = engine::Random::Range(1, 10);
    _rightAnswer[1] = engine::Random::Range(1, 10);
    for (size_t i = 0; i < 2; ++i) _taskTexts[i] = kNumberWords[static_cast<size_t>(_rightAnswer[i])];
    if (_taskText) _taskText->Value = _taskTexts[0] + " " + _taskTexts[1];
}

void ParentControl2::ClickOnAnswer(int cellNumber) {
    if (_firstAnswerValue == 0) {
        _firstAnswerValue = cellNumber;
        SetAnswerText(0, std::to_string(cellNumber));
        return;
    }
    // Worked out before closing, which resets the first digit. For 3 and 7, tapping 7 then 3
    // fails, and a wrong first digit shows no sign until the second tap.
    const bool right = _firstAnswerValue == _rightAnswer[0] && cellNumber == _rightAnswer[1];
    // Closing comes before the message: it shows the block again, and the timer window opened by
    // the listener must be able to hide it afterwards.
    ParentControlOnOff(GameButton::none);
    if (right && _gameButton == GameButton::timerWindowOnOff)
        engine::MessageBus::Broadcast(ToString(TimerEventName::timerWindowOnOff));
}

}  // namespace Nivra::Timer
