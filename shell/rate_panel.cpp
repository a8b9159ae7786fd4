#include "shell/rate_panel.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/wall_clock.h"
#include "framework/game_services.h"
#include "framework/scene_flow_signals.h"
#include "shell/menu_links.h"

using engine::Prefs;

namespace {
// Stored as whole seconds.
int Whole(double seconds) {
    // Rounding down keeps a stored moment from lying ahead of the clock: 1000.9 becomes 1000.
    return static_cast<int>(std::floor(seconds));
}
}  // namespace

double RatePanel::GetCurTime() {
    return engine::WallClock::UnixSeconds();
}

void RatePanel::Start() {
    CheckPrompt();
}

void RatePanel::CheckPrompt() {
    // Only a menu visit that comes from a game counts.
    if (!SceneFlowSignals::GameIsPlaying || Prefs::GetInt(kRateGood, 0) == 1) return;
    const double now = GetCurTime();
    if (Prefs::GetInt(kRateShow, 0) != 0) {
        // A full day must be exceeded: with 1000 stored, 87400 is still too early and 87401 opens
        // the prompt.
        if (now - Prefs::GetInt(kRateStartTime, 0) > kRepeatAfterSeconds) {
            OpenPrompt();
            Prefs::SetInt(kRateStartTime, Whole(now));
        }
    } else if (Prefs::GetInt(kFirstPlay, 0) == 1) {
        // Without a stored moment the difference is 0, so the first visit only records now. With
        // 1000 stored, a visit at 1090 stays quiet and one at 1091 prompts.
        const double first = Prefs::HasKey(kFirstVisitTime) ? Prefs::GetInt(kFirstVisitTime) : now;
        if (now - first > kFirstPromptAfterSeconds) {
            OpenPrompt();
            Prefs::SetInt(kRateShow, 1);
            Prefs::SetInt(kRateStartTime, Whole(now));
        } else {
            // The first such visit records its own moment; later ones keep it.
            Prefs::SetInt(kFirstVisitTime, Whole(first));
        }
    }
    // Uses up the signal, so a later menu visit counts only once it has been set again.
    SceneFlowSignals::GameIsPlaying = false;
}

void RatePanel::OpenPrompt() {
    if (_root && !_root->ActiveSelf()) {
        if (_closeButtonWithRate) _closeButtonWithRate->SetActive(true);
        _root->SetActive(true);
    }
    if (_rateWindow) _rateWindow->SetActive(true);
}

void RatePanel::Hide(const engine::Ref<engine::GameObject>& object) {
    if (object) object->SetActive(false);
}

void RatePanel::ClosePanel() {
    Prefs::SetInt(kRateStartTime, Whole(GetCurTime()));
    Prefs::SetInt(kRateShow, 1);
    GameServices::PlaySound(ESoundName::BubbleHit9);
    Hide(_rateWindow);
    Hide(_root);
}

void RatePanel::RateButtonPressed() {
    const int stars = _starsController ? _starsController->CurrentStarNum() : 0;
    if (stars >= kGoodRating) {
        // The store is outside the game: a grown-up answers the gate first, and
        // only then is the rating recorded. A wrong answer or a closed gate
        // leaves the prompt as it was.
        engine::Ref<RatePanel> self(this);
        GameServices::InvokeAfterProtect([self] {
            if (self) self->RateGood();
        });
        return;
    }
    Prefs::SetInt(kRateShow, 1);
    Prefs::SetInt(kRateGood, 1);
    Prefs::SetInt(kRateStar, 1);
    Hide(_root);
}

void RatePanel::RateGood() {
    Prefs::SetInt(kRateShow, 1);
    Prefs::SetInt(kRateGood, 1);
    // Where the platform has no store of its own, the deployment's web page of
    // the store; with none the rating is kept and nothing is opened.
    MenuLinks::OpenStorePage();
    Hide(_root);
}

void RatePanel::ComplainButtonPressed() {
    // A mail leaves the game: only after the gate. The prompt goes as a whole,
    // so that nothing is left over the menu for a child to find a way out of.
    engine::Ref<RatePanel> self(this);
    GameServices::InvokeAfterProtect([self] {
        if (self) self->Complain();
    });
}

void RatePanel::Complain() {
    Prefs::SetInt(kRateStartTime, Whole(GetCurTime()));
    Prefs::SetInt(kRateShow, 1);
    Hide(_rateWindow);
    Hide(_root);
    MenuLinks::Open(MenuLinks::SupportMail());
}

void RatePanel::RateAnalitic() {
    if (LevelAnalyticsService* analytics = GameServices::Analytics()) {
        analytics->LogClickButton("rate_us", "game_menu");
        analytics->ShowWindows("rate_us", "main_menu");
    }
}
