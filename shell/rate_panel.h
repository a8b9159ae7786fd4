#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "framework/star_rating.h"

namespace engine {
class GameObject;
}

// Asks a parent to rate the app: on the menu after a game, first a little while
// after the first won game, then at most once a day, until the parent has rated.
// Five stars lead to the store page; fewer end the prompt without leaving the
// app; the complaint button writes to the support mailbox. Both ways out of the
// game wait for the parent gate, and the stored keys change only once it is
// passed.
class RatePanel : public engine::Component {
  public:
    // Seconds after the first post-win menu visit before the first prompt.
    static constexpr double kFirstPromptAfterSeconds = 90;
    // Seconds after a showing or a dismissal before the next prompt.
    static constexpr double kRepeatAfterSeconds = 86400;
    static constexpr int kGoodRating = 5;

    static constexpr const char* kRateGood = "RateGood";
    static constexpr const char* kRateShow = "RateShow";
    static constexpr const char* kFirstPlay = "FirstPlay";
    static constexpr const char* kRateStartTime = "RateStartTime";
    static constexpr const char* kFirstVisitTime = "OneWithHalfMinute";
    static constexpr const char* kRateStar = "RateStar";

    // Scene data.
    engine::Ref<engine::GameObject> _rateWindow;
    engine::Ref<engine::GameObject> _root;
    engine::Ref<engine::GameObject> _closeButtonWithRate;
    engine::Ref<StarRating> _starsController;

    void ClosePanel();
    void RateButtonPressed();
    void RateGood();
    void ComplainButtonPressed();
    void RateAnalitic();

    // Seconds since 1970-01-01 UTC on the game's wall clock.
    static double GetCurTime();

    void Start() override;

  private:
    // The complaint once a grown-up has passed the gate.
    void Complain();
    void CheckPrompt();
    void OpenPrompt();
    static void Hide(const engine::Ref<engine::GameObject>& object);
};
