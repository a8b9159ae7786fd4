/*
 * Converts between a scroll list's position and a number of minutes. Position 1 is the shortest
 * time, and each further minute lowers it by _contentElementHeight. Start applies the stored time
 * after a short wait, while LateUpdate reads the list back: the nearest entry while it moves, then
 * the entry Settle closes on, otherwise the entry reached.
 */
#include "parental/scroll_timer_setting.h"

#include <algorithm>
#include <cmath>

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
        // For 20 minutes this is 1 - 0.03307 * 15, about 0.504.
        position = 1 - _contentElementHeight * static_cast<float>(_time - kShortest);
    }
    if (_scrollRect) _scrollRect->SetVerticalNormalizedPosition(position);
}

int ScrollTimerSetting::EntryAt(float p) const {
    // A hair over, so that a list set exactly on an entry reads as that entry.
    return static_cast<int>((p + 1e-4f) / _contentElementHeight);
}

int ScrollTimerSetting::NearestEntry() const {
    const float p = 1 - _scrollRect->VerticalNormalizedPosition();
    // The clamp keeps a list pulled past either end within 5 to 35 minutes.
    return std::clamp(static_cast<int>(std::lround(p / _contentElementHeight)), 0, kLongest - kShortest);
}

bool ScrollTimerSetting::Settle() {
    if (_settleOn < 0) return false;
    const float target = 1 - _contentElementHeight * static_cast<float>(_settleOn);
    const float position = _scrollRect->VerticalNormalizedPosition();
    // The cap at 1 stops a long frame from overshooting the target.
    const float step = (target - position) * std::min(1.0f, kSettleRate * engine::Time::DeltaTime());
    const bool there = std::fabs(target - position) < kSnapTolerance / 4;
    _scrollRect->SetVerticalNormalizedPosition(there ? target : position + step);
    _selectedTime = _settleOn + kShortest;
    if (there) _settleOn = -1;
    return true;
}

void ScrollTimerSetting::LateUpdate() {
    // NearestEntry and Settle use _scrollRect unchecked, and the height is a divisor, so both rely
    // on this test.
    if (!_canMove || !_scrollRect || _contentElementHeight <= 0) return;
    if (_scrollRect->Moving()) {
        // Under the finger or carried by a flick: the list goes where it is
        // sent, and the entry nearest the marker is the one chosen so far.
        _touched = true;
        _settleOn = -1;
        _selectedTime = NearestEntry() + kShortest;
        return;
    }
    if (_touched) {
        _touched = false;
        _settleOn = NearestEntry();
    }
    if (Settle()) return;
    float position = _scrollRect->VerticalNormalizedPosition();
    // The last entry rests at 1 - 0.03307 * 30 = 0.0079, not at 0; left at 0, the list would keep
    // creeping against its end.
    if (position < kSnapTolerance) {
        position = 0.008f;
        _scrollRect->SetVerticalNormalizedPosition(position);
    }
    const float p = 1 - position;
    const int b = EntryAt(p);
    _selectedTime = b + kShortest;
    const float entry = _contentElementHeight * static_cast<float>(b);
    // Lowering the position raises p, so the creep runs towards the longer time.
    if (p > entry + kSnapTolerance || p < entry - kSnapTolerance)
        _scrollRect->SetVerticalNormalizedPosition(position - kCreepSpeed * engine::Time::DeltaTime());
}

}  // namespace Nivra::Timer
