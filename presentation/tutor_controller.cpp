/*
 * Passes the hint events on to a single hand while enabled. The hand is made on the first
 * activation that finds none and is reused afterwards. Without a hand the requests have no effect,
 * apart from the error logged for a null target.
 */
#include "presentation/tutor_controller.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "presentation/tutor_model.h"

using engine::GameObject;

void TutorController::OnEnable() {
    OnChangeTarget.Add(this, [this](GameObject* item) { ChangeTarget(item); });
    OnShowPickTutor.Add(this, [this] { ShowPickTutor(); });
    OnHidePickTutor.Add(this, [this] { HidePickTutor(); });
    OnPlaySwipeTutor.Add(this, [this](GameObject* target, bool isPivotNotCenter) {
        PlaySwipeTutor(target, isPivotNotCenter);
    });
    OnStopOldTutor.Add(this, [this] { StopOldTutor(); });
    if (!_tutor) MakeTutor();
    // The hand stays transparent until a hint fades it in, even if its object is already active.
    if (_tutor) _tutor->SetAlpha(0.0f);
}

void TutorController::OnDisable() {
    // The events are static and outlive this component, so a handler left behind would still be
    // called after it is disabled or destroyed.
    OnChangeTarget.Remove(this);
    OnShowPickTutor.Remove(this);
    OnHidePickTutor.Remove(this);
    OnPlaySwipeTutor.Remove(this);
    OnStopOldTutor.Remove(this);
}

void TutorController::MakeTutor() {
    TutorModel* source = _tutorTemplate.Get();
    if (!source) {
        engine::Log::Error("TutorController " + GetGameObject()->Name() + " has no hand template");
        return;
    }
    const GameObject& original = *source->GetGameObject();
    const engine::Transform& at = original.GetTransform();
    // The copy takes the template's position, rotation and parent, so it starts exactly where the
    // template was placed in the scene.
    GameObject* copy = GameObject::Instantiate(original, at.Position(), at.Rotation(), original.Parent());
    _tutor = copy->GetComponent<TutorModel>();
}

void TutorController::ChangeTarget(GameObject* newCorrectItem) {
    // A null target is refused before anything changes, so the hand keeps its earlier one.
    if (!newCorrectItem) {
        engine::Log::Error(kNoChangeTargetError);
        return;
    }
    if (!_tutor) return;
    // From here on ShowPickTutor pulses the target instead of tapping with the hand.
    if (_bSearchGame) _tutor->IsSearchMiniGame = true;
    _tutor->CorrectItem = newCorrectItem;
}

void TutorController::ShowPickTutor() {
    if (_tutor) _tutor->ShowPickTutor();
}

void TutorController::HidePickTutor() {
    if (_tutor) _tutor->HidePickTutor();
}

void TutorController::StopOldTutor() {
    if (_tutor) _tutor->StopOldTutor();
}

void TutorController::PlaySwipeTutor(GameObject* target, bool isPivotNotCenter) {
    if (!target) {
        engine::Log::Error(kNoSwipeTargetError);
        return;
    }
    if (_tutor) _tutor->PlaySwipeAnimation(target, isPivotNotCenter);
}
