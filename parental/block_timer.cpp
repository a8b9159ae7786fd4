/*
 * Runs the play-time limit: counts the minutes left, shows them on an indicator and a clock, and
 * raises the block screen at zero. Start loads the stored state and begins the ticks, each of
 * which goes through UpdateTime. _timerEnabled says that a limit is set and is stored;
 * _timeCanUpdate says that it is counting now. The start time, the length and the seconds used are
 * kept in Prefs, so after a restart or a pause LoadRestTime can work out the rest anew. A right
 * answer at the parent gate arrives as a message and either lifts the block or toggles the timer
 * window.
 */
#include "parental/block_timer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/message_bus.h"
#include "engine/core/runtime.h"
#include "engine/core/wall_clock.h"
#include "engine/render/image.h"
#include "engine/render/text.h"
#include "parental/actions_after_timer.h"
#include "parental/parent_control2.h"
#include "parental/scroll_timer_setting.h"
#include "parental/timer_button_and_indicator.h"
#include "parental/timer_event_name.h"

namespace Nivra::Timer {

namespace {

void SetShown(const engine::Ref<engine::GameObject>& o, bool shown) {
    if (o) o->SetActive(shown);
}

// Pads to two digits but does not cut: 7 gives "07" and 120 gives "120".
std::string TwoDigits(int v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d", v);
    return buf;
}

}  // namespace

void BlockTimer::Awake() {
    // The first instance wins; a second one destroys its own object and registers nothing.
    if (_instance && _instance.Get() != this) {
        engine::GameObject::Destroy(GetGameObject());
        return;
    }
    _instance = this;
    Provide();
    GetGameObject()->DontDestroyOnLoad();
}

void BlockTimer::OnDestroy() {
    // A duplicate being destroyed must not clear the instance that is still in use.
    if (_instance.Get() != this) return;
    _instance.Reset();
    Withdraw();
}

void BlockTimer::OnEnable() {
    // A duplicate that is on its way out must not answer the gate meanwhile.
    if (_instance.Get() != this) return;
    engine::MessageBus::AddListener(ToString(TimerEventName::timerWindowOnOff), this,
                                    [this] { OnRightAnswer(); });
}

void BlockTimer::OnDisable() {
    engine::MessageBus::RemoveListener(ToString(TimerEventName::timerWindowOnOff), this);
}

void BlockTimer::Start() {
    // Until this is set, the pause, focus and quit handlers do nothing, so they cannot store
    // values that were not loaded yet.
    _started = true;
    // Taken before Load, which can run UpdateTime and turn the indicator orange or red.
    if (_timerVisual) _defaultColor = _timerVisual->Color;
    Load();
    StartRoutine(Ticks());
}

engine::Routine BlockTimer::Ticks() {
    for (;;) {
        // UpdateTime takes off one second per call and does not measure time, so the wait has to
        // match that step.
        UpdateTime();
        co_await engine::WaitForSeconds(_STEP_TIME_SEC);
    }
}

void BlockTimer::OnApplicationPause(bool paused) {
    if (!_started) return;
    // Time is stored on pause because the app may never resume. On return the rest comes from the
    // wall clock, as no ticks ran meanwhile.
    if (paused)
        KeepUsedTime(true);
    else
        LoadRestTime();
}

void BlockTimer::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus && _started) KeepUsedTime(true);
}

void BlockTimer::OnApplicationQuit() {
    if (_started) KeepUsedTime(true);
}

void BlockTimer::KeepUsedTime(bool always) {
    if (!_timerEnabled) return;
    const double total = static_cast<double>(_selectedTime) * 60;
    // The clamp keeps the used time between 0 and the full length, even when the rest has dropped
    // just below zero.
    const double left = std::clamp(static_cast<double>(_restTime) * 60, 0.0, total);
    // With 20 minutes chosen and 15 left, this is 1200 - 900 = 300 seconds.
    _usedSeconds = static_cast<int>(std::lround(total - left));
    // Ordinary ticks write only after enough new seconds have added up; callers that pass true
    // write at once.
    if (!always && _usedSeconds - _storedUsedSeconds < kStoreUsedEverySeconds) return;
    engine::Prefs::SetInt(TIMER_USED_SECONDS, _usedSeconds);
    engine::Prefs::Save();
    _storedUsedSeconds = _usedSeconds;
}

double BlockTimer::GetCurrentTimeSec() {
    // The stored start time is counted from this same epoch, so changing it would make saved
    // limits wrong.
    return engine::WallClock::UnixSeconds() - kEpoch2000;
}

double BlockTimer::GetCurrentTimeMinut() {
    return GetCurrentTimeSec() / 60.0;
}

bool BlockTimer::GameIsBlocked() const {
    return (_parentControl && _parentControl->PaarentControlWindowIsActive()) ||
           (_actionsAfterTimer && _actionsAfterTimer->BlockEnabled()) || _timerWindowIsActive;
}

void BlockTimer::Load() {
    if (engine::Prefs::GetInt(TIMER_ENABLED, 0) == 1) {
        _timeCanUpdate = true;
        _timerEnabled = true;
    }
    if (engine::Prefs::HasKey(SELECTED_TIME)) {
        const float stored = engine::Prefs::GetFloat(SELECTED_TIME, kDefaultMinutes);
        // A length of zero or less (or not a number) would make the indicator's
        // fill divide by nothing; such a store is damaged, not a parent's choice.
        if (std::isfinite(stored) && stored > 0) {
            _selectedTime = stored;
        } else {
            engine::Log::Warning("[BlockTimer] The stored play time is not usable; 20 minutes are used");
            _selectedTime = kDefaultMinutes;
        }
        if (_scrollTimerSetting) _scrollTimerSetting->SetTime(static_cast<int>(_selectedTime));
    }
    // The length and the used seconds must both be in place before LoadRestTime, which computes
    // from them. A negative store counts as nothing used.
    _usedSeconds = std::max(0, engine::Prefs::GetInt(TIMER_USED_SECONDS, 0));
    _storedUsedSeconds = _usedSeconds;
    if (_actionsAfterTimer) _actionsAfterTimer->Load();
    LoadRestTime();
}

void BlockTimer::LoadRestTime() {
    if (!engine::Prefs::HasKey(TIMER_START_TIME)) return;
    // The start is stored in minutes, so it is added to the length before turning both into
    // seconds.
    const double end = (static_cast<double>(_selectedTime) + engine::Prefs::GetInt(TIMER_START_TIME)) * 60.0;
    const double now = GetCurrentTimeSec();
    // A clock set back lengthens what the wall clock gives, but never past the
    // chosen length nor past what the seconds already used leave.
    const float unused = _selectedTime - static_cast<float>(_usedSeconds) / 60.0f;
    if (now < end && unused > 0) {
        // The smallest of three wins. Started at minute 1000 for 20 minutes, at minute 1010 the
        // wall clock leaves 10; with 300 seconds used, 15 are unused; the rest is 10.
        _restTime = std::min({static_cast<float>((end - now) / 60.0), _selectedTime, unused});
        // The time the app was closed or paused counts as used as well.
        KeepUsedTime(true);
        UpdateTime();
        if (_timerEnabled) SetVisualShown(true);
    } else {
        // The block is not raised here: if the limit is counting, the next tick goes below zero
        // and does it.
        _restTime = 0;
        KeepUsedTime(true);
    }
}

void BlockTimer::SetVisualShown(bool shown) {
    if (_timerVisual) _timerVisual->SetEnabled(shown);
}

void BlockTimer::UpdateTime() {
    // While counting is off, calls change nothing, so the end branch below runs once per
    // countdown.
    if (!_timeCanUpdate) return;
    _restTime -= kOneSecondInMinutes;
    const float fill = _restTime / _selectedTime;
    if (_timerVisual) _timerVisual->FillAmount = std::clamp(fill, 0.0f, 1.0f);
    // Past zero the clock reads 00:00, never a negative number.
    // Whole seconds, truncated as the clock reads; the small allowance keeps a
    // float one step short of a second (4.983333 min is 4:58.99998) from
    // showing the second before.
    const int total =
        static_cast<int>(std::floor(static_cast<double>(std::max(_restTime, 0.0f)) * 60 + 1e-3));
    // 12.5 minutes are 750 seconds, shown as 12:30.
    const int minutes = total / 60;
    const int seconds = total % 60;
    if (_restTimeText) _restTimeText->Value = TwoDigits(minutes) + ":" + TwoDigits(seconds);
    if (_restTime <= 0) {
        if (_actionsAfterTimer) _actionsAfterTimer->EnableBlock();
        // Only the counting stops. _timerEnabled stays set, which KeepUsedTime needs and which
        // brings the block back after a restart.
        StopTimer();
        KeepUsedTime(true);
    } else {
        KeepUsedTime(false);
    }
    // The present colour is passed in and kept above both limits; the default one returns only in
    // ApllyTime.
    if (_timerVisual) _timerVisual->Color = IndicatorColor(fill, _timerVisual->Color, _orange, _red);
}

engine::Color BlockTimer::IndicatorColor(float fill, engine::Color current, engine::Color orange,
                                         engine::Color red) {
    // Red is tested first, so it wins where both limits hold.
    if (fill < kRedBelow) return red;
    if (fill < kOrangeBelow) return orange;
    return current;
}

void BlockTimer::ClickOnStartTimer() {
    // Set first, because KeepUsedTime, reached through UpdateTime, ignores a limit that is not
    // enabled.
    _timerEnabled = true;
    SetShown(_onDisabledWindow, false);
    SetShown(_onEnabledWindow, true);
    if (_actionsAfterTimer) _actionsAfterTimer->ApllyAction();
    // Must come before UpdateTime, which needs the new length and rest.
    ApllyTime();
    StartTimer();
    UpdateTime();
    Save();
}

void BlockTimer::ApllyTime() {
    if (_scrollTimerSetting) _selectedTime = static_cast<float>(_scrollTimerSetting->SelectedTime());
    _restTime = _selectedTime;
    if (_actionsAfterTimer) _actionsAfterTimer->DisableBlock();
    if (_timerVisual) {
        _timerVisual->Color = _defaultColor;
        _timerVisual->FillAmount = 1;
    }
    engine::Prefs::SetFloat(SELECTED_TIME, _selectedTime);
    // Whole minutes only; the fraction is dropped, so the stored start can be up to a minute
    // early.
    engine::Prefs::SetInt(TIMER_START_TIME, static_cast<int>(GetCurrentTimeMinut()));
    // A new limit starts with nothing used.
    engine::Prefs::SetInt(TIMER_USED_SECONDS, 0);
    // Both are reset: with an old stored value of 600, the difference in KeepUsedTime would stay
    // negative and hold back writes.
    _usedSeconds = _storedUsedSeconds = 0;
    engine::Prefs::Save();
}

void BlockTimer::StartTimer() {
    _timeCanUpdate = true;
    SetVisualShown(true);
}

void BlockTimer::StopTimer() {
    _timeCanUpdate = false;
    SetVisualShown(false);
}

void BlockTimer::ClickOnStopTimer() {
    StopTimer();
    // Unlike a limit that ran out, one stopped by hand is switched off, and Save makes that last.
    _timerEnabled = false;
    EnableSettingWindow();
    SetShown(_onEnabledWindow, false);
    Save();
}

void BlockTimer::EnableSettingWindow() {
    SetShown(_onDisabledWindow, true);
    _timeCanUpdate = false;
}

void BlockTimer::Save() {
    engine::Prefs::SetInt(TIMER_ENABLED, _timerEnabled ? 1 : 0);
    if (_actionsAfterTimer) _actionsAfterTimer->Save();
    engine::Prefs::Save();
}

void BlockTimer::TimerWindowOnOff() {
    if (_timerWindowIsActive) {
        SetShown(_onEnabledWindow, false);
        SetShown(_onDisabledWindow, false);
        SetShown(_timerWindow, false);
        _timerWindowIsActive = false;
        if (_buttonAndIndicator) _buttonAndIndicator->TryShowButton();
        if (_actionsAfterTimer) _actionsAfterTimer->ShowBlock();
        return;
    }
    // Chosen by whether time is counting, so a limit that has run out opens the settings side.
    if (_timeCanUpdate)
        SetShown(_onEnabledWindow, true);
    else
        EnableSettingWindow();
    SetShown(_timerWindow, true);
    _timerWindowIsActive = true;
    if (_buttonAndIndicator) _buttonAndIndicator->TryHideButton();
    // The block is only hidden while the window is open, not disabled; closing the window calls
    // ShowBlock.
    if (_actionsAfterTimer) _actionsAfterTimer->HideBlock();
}

void BlockTimer::EnableParentControl() {
    if (_parentControl) _parentControl->ParentControlOnOff(GameButton::timerWindowOnOff);
    // Hidden so that the block screen does not cover the gate's question.
    if (_actionsAfterTimer) _actionsAfterTimer->HideBlock();
}

void BlockTimer::OnRightAnswer() {
    if (!_actionsAfterTimer || !_actionsAfterTimer->BlockEnabled()) {
        TimerWindowOnOff();
        return;
    }
    // With the block up, a right answer ends the limit without opening the window. Saving the
    // cleared flag keeps a restart from raising the block again.
    _actionsAfterTimer->DisableBlock();
    _timerEnabled = false;
    Save();
}

}  // namespace Nivra::Timer
