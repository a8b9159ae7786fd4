#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "parental/timer_button_and_indicator.h"

// Switches of the play-time limit for other screens: whether the timer button
// may show on them, and whether the timer's clips may sound.
class TimerFacade : public engine::Component {
  public:
    static TimerFacade* Instance() { return _instance.Get(); }

    // Scene data; when none is given, the timer's own button, found at start.
    engine::Ref<Nivra::Timer::TimerButtonAndIndicator> _buttonAndIndicator;
    // What this screen wants when it starts: the timer button shown or hidden.
    bool ShowButtonOnStart = true;
    // Whether the screen's sound switch is on, when it has one: the timer
    // clips follow it from the start.
    std::function<bool()> SoundAllowed;

    void ShowTimerButton() {
        if (_buttonAndIndicator) _buttonAndIndicator->ShowButton();
    }
    void HideTimerButton() {
        if (_buttonAndIndicator) _buttonAndIndicator->HideButton();
    }
    void EnableSound();
    void DisableSound();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnDestroy() override;

  private:
    static inline engine::Ref<TimerFacade> _instance;
};
