/*
 * Plays looping hints in one of two forms. Normally a hand fades in and is driven by a tap
 * sequence or by a grab, slide and release sequence; in the search form the wanted item itself
 * pulses. Both kinds of start go through Activate, and becoming active runs OnEnable, which puts
 * the hand at CorrectItem, so that has to be set first. Stopping the hand kills its sequence, then
 * fades it and switches its object off.
 */
#include "presentation/tutor_model.h"

#include "engine/core/game_object.h"
#include "engine/input/collider2d.h"
#include "engine/render/skeleton/skeleton_behaviour.h"
#include "engine/tween/tweens.h"

using engine::GameObject;
using engine::LoopType;
using engine::Tweens;
using engine::Vec3;

namespace {

constexpr float kFadeInSeconds = 0.5f;
constexpr float kFadeOutSeconds = 0.5f;
constexpr float kHideSeconds = 0.3f;
constexpr float kRestBetweenTaps = 1.0f;
// The grab and release animations last 0.33 s and 0.167 s; the waits let them finish.
constexpr float kAfterGrabSeconds = 0.3334f;
constexpr float kSlideSeconds = 1.0f;
constexpr float kAfterReleaseSeconds = 0.1678f;
constexpr float kPulseScale = 1.3f;
constexpr float kPulseSeconds = 0.8f;
// Targets whose pivot is not their centre (the sizes game) are pointed at higher up.
constexpr float kPivotStartRaise = 1.0f;
constexpr float kPivotEndRaise = 2.0f;

}  // namespace

engine::SkeletonBehaviour* TutorModel::Skeleton() const {
    // Looked up each time: a copy made from the template must use its own figure.
    return GetGameObject() ? GetGameObject()->GetComponent<engine::SkeletonBehaviour>() : nullptr;
}

float TutorModel::Alpha() const {
    auto* s = Skeleton();
    return s ? s->Alpha() : 0.0f;
}

void TutorModel::SetAlpha(float alpha) {
    if (auto* s = Skeleton()) s->SetAlpha(alpha);
}

// Returns the animation's length so that a caller can wait it out; without a skeleton it is 0 and
// the wait drops away.
float TutorModel::PlayAnimation(const char* name, bool loop) {
    auto* s = Skeleton();
    return s ? s->SetAnimation(0, name, loop).Duration : 0.0f;
}

void TutorModel::OnEnable() {
    PlaceAtTarget();
}

Vec3 TutorModel::PointOf(const GameObject& item) {
    // What the child touches of a thing: the middle of its touch area, which
    // for a thing standing on its foot lies above its position.
    for (auto* collider : item.GetComponents<engine::Collider2D>())
        if (collider->Enabled()) {
            const Vec3 c = collider->WorldCenter();
            return {c.x, c.y, item.GetTransform().Position().z};
        }
    return item.GetTransform().Position();
}

void TutorModel::PlaceAtTarget() {
    if (IsSearchMiniGame) return;
    GameObject* item = CorrectItem.Get();
    if (!item) return;  // no target yet: the hand stays where it is
    const float b = BoundsForObject;
    // With a touch centre at (2, 1) and the default bound of 0.5 the hand goes to (2.5, 1.5).
    _positionForTutor = PointOf(*item) + Vec3::Up() * b + Vec3::Right() * b;
    GetTransform().SetPosition(_positionForTutor);
}

void TutorModel::Activate() {
    // Left alone, the fade would switch the object off in the middle of the new hint. Switching it
    // off and on again makes OnEnable run, which SetActive(true) alone does not do for an active
    // hand.
    if (_hideTween.IsActive()) {
        _hideTween.Kill();
        SetAlpha(0.0f);
        GetGameObject()->SetActive(false);
    }
    GetGameObject()->SetActive(true);
}

engine::TweenHandle TutorModel::AlphaRamp(float from, float to, float duration) {
    return Tweens::Value(from, to, duration, [this](float a) { SetAlpha(a); })->SetLink(this);
}

void TutorModel::FadeOutAndHide() {
    // The fade-in is killed so that two tweens do not write the alpha against each other.
    _showTween.Kill();
    _hideTween.Kill();
    engine::TweenHandle fade;
    if (auto* s = Skeleton())
        fade = Tweens::Fade(s, 0.0f, kHideSeconds);
    else
        fade = Tweens::Delay(kHideSeconds)->SetLink(this);  // nothing to fade: keep the timing
    _hideTween = fade->OnComplete([this] { GetGameObject()->SetActive(false); });
}

void TutorModel::ShowPickTutor() {
    Activate();
    if (IsSearchMiniGame) {
        GameObject* item = CorrectItem.Get();
        if (!item) return;
        // A second start must not leave an earlier pulse running on its own.
        _pickTween.Kill();
        // The pulse starts from the current scale: if a cut pulse had left 1.15, the new one would
        // swing between 1.15 and 1.3 instead of 1 and 1.3.
        item->GetTransform().SetLocalScale(Vec3::One());
        _pickTween =
            Tweens::Scale(item, kPulseScale, kPulseSeconds)->SetLoops(engine::kInfiniteLoops, LoopType::Yoyo);
        return;
    }
    _showTween.Kill();
    _showTween = AlphaRamp(0.0f, 1.0f, kFadeInSeconds);
    PlayPickAnimation();
}

void TutorModel::PlayPickAnimation() {
    if (IsSearchMiniGame) return;
    const float tap = PlayAnimation(kTapAnimation, false);
    // The first tap is already playing. A round waits it out, idles for 1 s and starts the next
    // tap, whose length the next round's first interval covers: a 0.8 s tap gives a 1.8 s round. A
    // running sequence is kept, so a repeated call adds no second loop.
    if (!_pickSequence.IsActive()) {
        _pickSequence = Tweens::NewSequence()
                            ->AppendInterval(tap)
                            ->AppendCallback([this] { PlayAnimation(kIdleAnimation, true); })
                            ->AppendInterval(kRestBetweenTaps)
                            ->AppendCallback([this] { PlayAnimation(kTapAnimation, false); })
                            ->SetLoops(engine::kInfiniteLoops, LoopType::Restart)
                            ->SetLink(this);
    }
    _pickSequence->Play();
}

void TutorModel::HidePickTutor() {
    if (IsSearchMiniGame && CorrectItem) {
        // The item is forgotten as well as reset, so the next search hint needs a new target.
        CorrectItem->GetTransform().SetLocalScale(Vec3::One());
        CorrectItem.Reset();
        _pickTween.Pause();
        _pickTween.Kill();
        return;
    }
    if (!_pickSequence.IsActive()) return;
    _pickSequence.Pause();
    _pickSequence.Kill();
    _pickSequence = {};
    FadeOutAndHide();
}

engine::SequenceHandle TutorModel::MakeSwipeSequence(Vec3 destination) {
    // One round takes 0.5 + 0.3334 + 1 + 0.1678 + 0.5 = 2.5012 s. The alpha is 0 at both ends,
    // which hides the jump back to the start.
    return Tweens::NewSequence()
        ->Append(AlphaRamp(0.0f, 1.0f, kFadeInSeconds))
        ->AppendCallback([this] { PlayAnimation(kGrabAnimation, false); })
        ->AppendInterval(kAfterGrabSeconds)
        ->Append(Tweens::Move(GetGameObject(), destination, kSlideSeconds))
        ->AppendCallback([this] { PlayAnimation(kReleaseAnimation, false); })
        ->AppendInterval(kAfterReleaseSeconds)
        ->Append(AlphaRamp(1.0f, 0.0f, kFadeOutSeconds))
        ->SetLoops(engine::kInfiniteLoops, LoopType::Restart)
        ->SetLink(this);
}

void TutorModel::PlaySwipeAnimation(GameObject* target, bool isPivotNotCenter) {
    if (!target) return;
    const float b = BoundsForObject;
    // Activate comes before the raise, which is added to the position PlaceAtTarget stores.
    Activate();
    if (isPivotNotCenter) {
        _positionForTutor += Vec3::Up() * (b + kPivotStartRaise);
        GetTransform().SetPosition(_positionForTutor);
    }
    if (!_swipeSequence.IsActive()) {
        // With a bound of 0.5 the hand lets go 2.5 above the target's position for an off-centre
        // pivot, otherwise 0.5 above. The destination is fixed when the sequence is built, so a
        // new target needs StopOldTutor first.
        const float up = isPivotNotCenter ? b + kPivotEndRaise : b;
        const Vec3 destination = target->GetTransform().Position() + Vec3::Right() * b + Vec3::Up() * up;
        _swipeSequence = MakeSwipeSequence(destination);
    }
    _swipeSequence->Play();
}

void TutorModel::StopOldTutor() {
    if (!_swipeSequence.IsActive()) return;
    _swipeSequence.Pause();
    _swipeSequence.Kill();
    _swipeSequence = {};
    FadeOutAndHide();
}
