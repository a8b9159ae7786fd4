/*
 * A single timestamp, negative while no hint is up, drives both the double press that quits and
 * the hint's expiry.
 */
#include "shell/quit_hint.h"

#include "engine/core/app_info.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"

bool QuitHint::HintShown() const {
    return _shownAt >= 0;
}

bool QuitHint::OnBack() {
    const double now = engine::Time::Now();
    // The age is checked here too, since a press may come before Update has cleared an expired
    // hint.
    if (HintShown() && now - _shownAt <= kSecondPressWithin) {
        engine::Application::Quit();
        return true;
    }
    _shownAt = now;
    if (_hint) _hint->SetActive(true);
    return true;
}

void QuitHint::Update() {
    if (!HintShown() || engine::Time::Now() - _shownAt <= kSecondPressWithin) return;
    _shownAt = -1;
    if (_hint) _hint->SetActive(false);
}
