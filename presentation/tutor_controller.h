#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "framework/tutor_signals.h"
#include "presentation/tutor_model.h"

namespace engine {
class GameObject;
}

// The scene's tutorial hint. It owns one hand, copied from a template the first
// time it becomes active, and drives it from the five static hint events the
// games raise (OnChangeTarget, OnShowPickTutor, OnHidePickTutor,
// OnPlaySwipeTutor, OnStopOldTutor). The games' win step disables it, so no
// hint follows a win.
class TutorController : public engine::Component, public TutorSignals {
  public:
    static constexpr const char* kNoChangeTargetError = "Target For Changing is null, show call stack.";
    static constexpr const char* kNoSwipeTargetError = "Target For Swipe Tutor is null, show call stack.";

    // TimeDurationForTutor (idle seconds before a hint) comes with TutorSignals,
    // where the games read it.

    // Scene data: the hand to copy (expected inactive), and whether this is the
    // search scene (the hand switches to its search form once a target is set).
    void SetTutorTemplate(TutorModel* tutorTemplate) { _tutorTemplate = tutorTemplate; }
    void SetSearchGame(bool searchGame) { _bSearchGame = searchGame; }
    bool IsSearchGame() const { return _bSearchGame; }
    // The hand, once made.
    TutorModel* Tutor() const { return _tutor.Get(); }

    void ChangeTarget(engine::GameObject* newCorrectItem);
    void ShowPickTutor();
    void HidePickTutor();
    void PlaySwipeTutor(engine::GameObject* target, bool isPivotNotCenter);
    void StopOldTutor();

    void OnEnable() override;
    void OnDisable() override;

  private:
    void MakeTutor();

    engine::Ref<TutorModel> _tutorTemplate;
    bool _bSearchGame = false;
    engine::Ref<TutorModel> _tutor;
};
