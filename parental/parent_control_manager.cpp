#include "parental/parent_control_manager.h"

#include <algorithm>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/render/text.h"

void ParentControlManager::Awake() {
    // The first gate stays in use; a later one is left alone. The menu and
    // its links reach it as the parent-gate service.
    if (_instance) return;
    _instance = this;
    Provide();
}

void ParentControlManager::OnDestroy() {
    if (_instance.Get() != this) return;
    _instance.Reset();
    Withdraw();
}

bool ParentControlManager::IsOpen() const {
    return _currentWindow && _currentWindow->ActiveSelf();
}

void ParentControlManager::HideWindow() {
    if (_currentWindow) _currentWindow->SetActive(false);
}

void ParentControlManager::InvokeAfterProtect(std::function<void()> methodAction) {
    // A new combination on every call: the question answered runs only the
    // action of the call that opened it.
    engine::Ref<ParentControlManager> self(this);
    _methodForInvoke = [methodAction = std::move(methodAction), self] {
        if (methodAction) methodAction();
        if (self) self->HideWindow();
    };
    Initialize();
    if (_currentWindow) _currentWindow->SetActive(true);
}

void ParentControlManager::Initialize() {
    if (!OnPick) OnPick = [this](int value) { Pick(value); };
    _numsForButton = {};
    CalculateTask();
}

void ParentControlManager::CalculateTask() {
    _answerValue = engine::Random::Range(5, 10);
    const int addend = engine::Random::Range(1, 4);
    _numsForButton.push_back(engine::Random::Range(0, 2));
    _numsForButton.push_back(engine::Random::Range(3, 5));
    _numsForButton.push_back(engine::Random::Range(6, 8));
    _numsForButton.push_back(engine::Random::Range(9, 10));
    // The ranges do not overlap, so raising the one equal to the answer leaves
    // every wrong value apart from it and from the others.
    auto same = std::find(_numsForButton.begin(), _numsForButton.end(), _answerValue);
    if (same != _numsForButton.end()) ++*same;
    if (_taskText)
        _taskText->Value = std::to_string(_answerValue - addend) + " + " + std::to_string(addend) + " = ?";
    FillingAnswerButtons(_answerValue);
}

void ParentControlManager::FillingAnswerButtons(int answer) {
    const int count = static_cast<int>(_ansverButtons.size());
    if (count == 0) return;
    const int r = engine::Random::Range(0, count);
    for (int i = 0; i < count; ++i) {
        ButtonAnswer* button = _ansverButtons[static_cast<size_t>(i)].Get();
        if (!button) continue;
        if (i == r)
            button->SetAnswer(answer);
        else if (i < static_cast<int>(_numsForButton.size()))
            button->SetAnswer(_numsForButton[static_cast<size_t>(i)]);
    }
}

void ParentControlManager::Pick(int value) {
    if (value != _answerValue) {
        HideWindow();
        return;
    }
    // Taken out first: the action may open the gate again with a new one.
    std::function<void()> run = _methodForInvoke;
    if (run) run();
}

void ButtonAnswer::SetAnswer(int value) {
    _currentValue = value;
    if (_answerTextOnButton) _answerTextOnButton->Value = std::to_string(value);
}

void ButtonAnswer::PickAnswer() {
    if (_manager && _manager->OnPick) _manager->OnPick(_currentValue);
}
