#pragma once

#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "framework/game_services.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class ButtonAnswer;

// The parent gate in front of everything meant for adults (every link out of
// the game): a small sum with four answers; only the right one runs the
// caller's action. A wrong answer closes the gate and does nothing else.
class ParentControlManager : public engine::Component, public ParentGateService {
  public:
    static constexpr int kAnswerButtons = 4;

    static ParentControlManager* Instance() { return _instance.Get(); }

    // Scene data.
    engine::Ref<engine::Text> _taskText;
    std::vector<engine::Ref<ButtonAnswer>> _ansverButtons;
    engine::Ref<engine::GameObject> _currentWindow;

    // What an answer button calls with its value; bound to Pick.
    std::function<void(int)> OnPick;

    // The one entry point: `methodAction` runs only after the right answer.
    void InvokeAfterProtect(std::function<void()> methodAction) override;
    void Pick(int value);

    int AnswerValue() const { return _answerValue; }
    const std::vector<int>& WrongValues() const { return _numsForButton; }
    bool IsOpen() const;

    void Awake() override;
    void OnDestroy() override;

  private:
    void Initialize();
    void CalculateTask();
    void FillingAnswerButtons(int answer);
    void HideWindow();

    int _answerValue = 0;
    std::vector<int> _numsForButton;
    std::function<void()> _methodForInvoke;
    static inline engine::Ref<ParentControlManager> _instance;
};

// One answer button of the parent gate.
class ButtonAnswer : public engine::Component {
  public:
    // Scene data.
    engine::Ref<ParentControlManager> _manager;
    engine::Ref<engine::Text> _answerTextOnButton;

    void SetAnswer(int value);
    // Bound to the button's click.
    void PickAnswer();
    int CurrentValue() const { return _currentValue; }

  private:
    int _currentValue = 0;
};
