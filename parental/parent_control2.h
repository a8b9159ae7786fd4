#pragma once

#include <array>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "parental/timer_event_name.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace Nivra::Timer {

class ActionsAfterTimer;
class TimerButtonAndIndicator;

// The timer's own parent gate: two digits written as Russian words ("три
// семь"), to be tapped in order on a keypad. Passed when it was opened for the
// timer button, it announces "timerWindowOnOff"; a wrong answer just closes it.
class ParentControl2 : public engine::Component {
  public:
    static ParentControl2* Instance() { return _instance.Get(); }
    static const std::array<const char*, 10> kNumberWords;

    // Scene data.
    engine::Ref<engine::Image> _darker;
    engine::Ref<engine::GameObject> _parentControlWindow;
    engine::Ref<TimerButtonAndIndicator> _buttonAndIndicator;
    engine::Ref<ActionsAfterTimer> _actionsAfterTimer;
    engine::Ref<engine::Text> _taskText;
    std::array<engine::Ref<engine::Text>, 2> _answerTexts;

    bool PaarentControlWindowIsActive() const { return _parentControlWindowIsActive; }
    GameButton GameButtons() const { return _gameButton; }
    const std::array<int, 2>& RightAnswer() const { return _rightAnswer; }
    const std::array<std::string, 2>& TaskTexts() const { return _taskTexts; }

    void ParentControlOnOff(GameButton gameButton);
    void ParentControlOnOff() { ParentControlOnOff(GameButton::none); }
    void ClickOnAnswer(int cellNumber);
    void CalculateTask();

    void Awake() override;
    void OnDestroy() override;

  private:
    void SetAnswerText(size_t i, const std::string& text);

    std::array<std::string, 2> _taskTexts;
    GameButton _gameButton = GameButton::none;
    bool _parentControlWindowIsActive = false;
    std::array<int, 2> _rightAnswer{};
    int _firstAnswerValue = 0;
    static inline engine::Ref<ParentControl2> _instance;
};

}  // namespace Nivra::Timer
