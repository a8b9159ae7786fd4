#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "framework/game_services.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace Nivra::Timer {

class ActionsAfterTimer;
class ParentControl2;
class ScrollTimerSetting;
class TimerButtonAndIndicator;

// The play-time limit, one for the whole run. It counts by the wall clock:
// the start minute and the chosen length are stored, and the time left is
// worked out again at start-up and on every resume, so closing or pausing the
// app does not stop it. The seconds already used are stored as they pass, and
// the time left is never more than they leave: a clock turned back gives no
// time back, across restarts too. When the time is up the block screen covers
// the games until a parent passes the timer gate.
class BlockTimer : public engine::Component, public PlayBlockService {
  public:
    static constexpr const char* SELECTED_TIME = "SelectedTime";
    static constexpr const char* TIMER_ENABLED = "TimerEnabled";
    static constexpr const char* TIMER_START_TIME = "TimerStarted";
    // Whole seconds of the current limit already used up, kept as they pass:
    // the wall clock alone could be turned back to buy the time again.
    static constexpr const char* TIMER_USED_SECONDS = "TimerUsedSeconds";
    // How often the used seconds go to disk while the countdown runs (also on
    // pause, on losing the focus and on quit); a killed game loses less than this.
    static constexpr int kStoreUsedEverySeconds = 10;
    static constexpr float _STEP_TIME_SEC = 1.0f;
    static constexpr float kOneSecondInMinutes = 0.016666668f;
    static constexpr float kDefaultMinutes = 20;
    static constexpr float kOrangeBelow = 0.33f;
    static constexpr float kRedBelow = 0.2f;
    // Seconds from 1970-01-01 to 2000-01-01 UTC, the epoch of the stored start.
    static constexpr double kEpoch2000 = 946684800.0;

    static BlockTimer* Instance() { return _instance.Get(); }
    // A scene without the timer object plays normally.
    static bool IsGameBlocked() { return _instance && _instance->GameIsBlocked(); }

    // Scene data.
    engine::Ref<engine::GameObject> _onEnabledWindow;
    engine::Ref<engine::GameObject> _onDisabledWindow;
    engine::Ref<engine::Text> _restTimeText;
    engine::Ref<engine::Image> _timerVisual;
    engine::Ref<TimerButtonAndIndicator> _buttonAndIndicator;
    engine::Ref<engine::GameObject> _timerWindow;
    engine::Ref<ParentControl2> _parentControl;
    engine::Ref<ScrollTimerSetting> _scrollTimerSetting;
    engine::Ref<ActionsAfterTimer> _actionsAfterTimer;
    engine::Color _orange{1.0f, 0.64f, 0.25f, 1};
    engine::Color _red{0.93f, 0.27f, 0.24f, 1};

    bool TimerWindowIsActive() const { return _timerWindowIsActive; }
    bool TimerEnabled() const { return _timerEnabled; }
    bool TimeCanUpdate() const { return _timeCanUpdate; }
    float RestTime() const { return _restTime; }
    float SelectedTime() const { return _selectedTime; }

    void EnableParentControl();
    void OnRightAnswer();
    void TimerWindowOnOff();
    void ClickOnStartTimer();
    void ClickOnStopTimer();
    bool GameIsBlocked() const override;

    // The indicator's colour for a fill amount: red below 0.2, orange below
    // 0.33, otherwise the colour it has.
    static engine::Color IndicatorColor(float fill, engine::Color current, engine::Color orange,
                                        engine::Color red);

    // One tick of the countdown (the timer runs it every second).
    void UpdateTime();
    static double GetCurrentTimeSec();
    static double GetCurrentTimeMinut();

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationQuit() override;

  private:
    void Load();
    void LoadRestTime();
    void Save();
    void ApllyTime();
    void StartTimer();
    void StopTimer();
    void EnableSettingWindow();
    void SetVisualShown(bool shown);
    // The used seconds that the time left now stands for, stored (and the
    // store flushed) when `always` or when they moved on far enough since the
    // last write.
    void KeepUsedTime(bool always);
    engine::Routine Ticks();

    engine::Color _defaultColor;
    float _selectedTime = kDefaultMinutes;
    float _restTime = kDefaultMinutes;
    bool _timeCanUpdate = false;
    bool _started = false;
    bool _timerWindowIsActive = false;
    bool _timerEnabled = false;
    // Of the current limit; what the store held at start-up, then kept up.
    int _usedSeconds = 0;
    int _storedUsedSeconds = 0;
    static inline engine::Ref<BlockTimer> _instance;
};

}  // namespace Nivra::Timer
