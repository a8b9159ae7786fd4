#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/tween/sequence_handle.h"
#include "engine/tween/tween_handle.h"

namespace engine {
class GameObject;
class SkeletonBehaviour;
}  // namespace engine

// The tutorial hand: a skeleton figure that shows the child what to do. In the
// tap games it taps the thing to tap over and over (the pick hint); in the drag
// games it grabs the object, slides to its place and lets go, over and over
// (the swipe hint). In the search form no hand is drawn: the wanted item pulses.
// The hand sits on its own object with a SkeletonAnimation (or SkeletonGraphic).
class TutorModel : public engine::CloneableComponent<TutorModel> {
  public:
    // The hand skeleton's animations.
    static constexpr const char* kTapAnimation = "One Click2";
    static constexpr const char* kIdleAnimation = "Idle";
    static constexpr const char* kGrabAnimation = "Click_1";
    static constexpr const char* kReleaseAnimation = "Click_2";

    // The object the hint points at: the object to drag, or the thing to tap.
    engine::Ref<engine::GameObject> CorrectItem;
    // World units up and to the right between the pointed point and the
    // hand, so that the fingertip rests on it. The hint presses on the middle
    // of what the child touches of the object (its touch area), and lets go
    // on the target place itself.
    float BoundsForObject = 0.5f;
    // The search form: the item pulses instead of a hand being drawn.
    bool IsSearchMiniGame = false;

    void ShowPickTutor();
    void PlayPickAnimation();
    void HidePickTutor();
    void PlaySwipeAnimation(engine::GameObject* target, bool isPivotNotCenter);
    void StopOldTutor();

    // The figure's overall alpha (0 when the hand has no skeleton).
    float Alpha() const;
    void SetAlpha(float alpha);
    // Where the current hint starts.
    engine::Vec3 PositionForTutor() const { return _positionForTutor; }
    bool IsSwipePlaying() const { return _swipeSequence.IsActive(); }
    bool IsPickPlaying() const { return _pickSequence.IsActive(); }
    bool IsPulsing() const { return _pickTween.IsActive(); }
    bool IsHiding() const { return _hideTween.IsActive(); }

    void OnEnable() override;

  private:
    engine::SkeletonBehaviour* Skeleton() const;
    float PlayAnimation(const char* name, bool loop);
    // A hint that starts while the previous one still fades out cuts the fade
    // short, so that the hand is placed on the current target again.
    void Activate();
    void PlaceAtTarget();
    static engine::Vec3 PointOf(const engine::GameObject& item);
    // Alpha from one fixed value to another, exactly.
    engine::TweenHandle AlphaRamp(float from, float to, float duration);
    // From the current alpha to 0, then the hand goes inactive.
    void FadeOutAndHide();
    engine::SequenceHandle MakeSwipeSequence(engine::Vec3 destination);

    engine::SequenceHandle _swipeSequence;
    engine::SequenceHandle _pickSequence;
    engine::TweenHandle _pickTween;
    engine::TweenHandle _showTween;
    engine::TweenHandle _hideTween;
    engine::Vec3 _positionForTutor;
};
