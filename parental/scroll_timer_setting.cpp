/*
 * Converts between a length in minutes and a scroll position, in both directions. A short wait
 * after start-up turns the stored length into a position on the list. LateUpdate then reads the
 * position back into the selected minutes and nudges a list left between two entries.
 */
#include "parental/scroll_timer_setting.h"

#include "engine/core/time.h"
#include "engine/input/scroll_rect.h"

namespace Nivra::Timer {

void ScrollTimerSetting::Start() {
    StartRoutine(ShowLoadedTime());
}

engine::Routine ScrollTimerSetting::ShowLoadedTime() {
    co_await engine::WaitForSeconds(kShowDelay);
    SetTime();
}

void ScrollTimerSetting::SetTime() {
    float position = 0;
    if (_time <= kShortest) {
        _selectedTime = kShortest;
        position = 1;
    } else if (_time >= kLongest + 1) {
        _selectedTime = kLongest;
        position = 0;
    } else {
        _selectedTime = _time;
        position = 1 - _contentElementHeight * static_cast<float>(_time - kShortest);
    }
    if (_scrollRect) _scrollRect->SetVerticalNormalizedPosition(position);
}

void ScrollTimerSetting::LateUpdate() {
    if (!_canMove || !_scrollRect || _contentElementHeight <= 0) return;
    float position = _scrollRect->VerticalNormalizedPosition();
    if (position < kSnapTolerance) {
        position = 0.008f;
        _scrollRect->SetVerticalNormalizedPosition(position);
    }
    // At position 0.5, b is 15 and 20 minutes are selected; that entry sits at 0.496, so the list
    // creeps on until p reaches 0.529, which is 21 minutes.
    const float p = 1 - position;
    const int b = static_cast<int>(p / _contentElementHeight);
    _selectedTime = b + kShortest;
    const float entry = _contentElementHeight * static_cast<float>(b);
    if (p > entry + kSnapTolerance || p < entry - kSnapTolerance)
        _scrollRect->SetVerticalNormalizedPosition(position - kCreepSpeed * engine::Time::DeltaTime());
}

}  // namespace Nivra::Timer
