/*
 * Changes a button's scale by a fixed step per frame, either endlessly between two limits or once
 * for a gesture. Start turns the speeds into fractions and records the rest scale from which the
 * steps and limits are worked out. The routines add their steps to the same local scale. A motion
 * asked for while the button is inactive is remembered in a flag and started by OnEnable.
 */
#include "presentation/pointer_button_base.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"

using engine::NextFrame;

void PointerButtonBase::OnEnable() {
    // The flag is spent here, so a later activation starts nothing unless it is set again.
    if (_playOnEnable) StartRoutine(ReScaling());
    _playOnEnable = false;
}

void PointerButtonBase::Start() {
    // Hundredths become a share of the rest width per second: 10 turns into 0.1, which at a rest
    // width of 1.2 gives 0.12 per second, or 0.002 for a frame of 1/60 s.
    _animationSpeed /= 100;
    _infiniteAnimationSpeed /= 100;
    _startScale = GetTransform().LocalScale();
    if (_playOnStart && _infiniteAnimationState != ButtonInfiniteAnimationState::disable)
        PlayInfiniteAnimation(_infiniteAnimationState);
}

bool PointerButtonBase::IsActive() const {
    return GetGameObject() && GetGameObject()->ActiveInHierarchy();
}

void PointerButtonBase::PlayInfiniteAnimation() {
    PlayInfiniteAnimation(_infiniteAnimationState);
}

void PointerButtonBase::PlayInfiniteAnimation(ButtonInfiniteAnimationState state) {
    // Gestures are stopped as well as the endless motion; with the disable state the scale then
    // stays wherever it was.
    StopAllRoutines();
    if (state != ButtonInfiniteAnimationState::rescaling) return;
    if (IsActive())
        StartRoutine(ReScaling());
    else
        _playOnEnable = true;
}

void PointerButtonBase::PlayInfiniteAnimationOnEnable() {
    _playOnEnable = true;
}

void PointerButtonBase::PlaySelectedAnimation() {
    if (!IsActive()) return;
    switch (_animationState) {
        case ButtonAnimationState::rescalingDownUp:
            StartRoutine(ReScalingDownUp());
            break;
        case ButtonAnimationState::rescalingUpDown:
            StartRoutine(ReScalingUpDown());
            break;
        case ButtonAnimationState::scalingUp:
            // Both one-way gestures share this flag because they leave the button scaled; further
            // presses change nothing until SetDefaultScale clears it.
            if (_isScaled) break;
            _isScaled = true;
            StartRoutine(ScalingUp());
            break;
        case ButtonAnimationState::scalingDown:
            if (_isScaled) break;
            _isScaled = true;
            StartRoutine(ScalingDown());
            break;
        case ButtonAnimationState::disable:
            break;
    }
}

void PointerButtonBase::SetDefaultScale() {
    // The routines must stop first, or their next step would move the scale away from the restored
    // one.
    StopAllRoutines();
    _isScaled = false;
    GetTransform().SetLocalScale(_startScale);
}

void PointerButtonBase::PlayAnimationScalingUp() {
    if (IsActive())
        StartRoutine(ScalingUp());
    else
        _playOnEnable = true;
}

float PointerButtonBase::StepFor(float speed) const {
    return _startScale.x * speed * engine::Time::DeltaTime();
}

float PointerButtonBase::ScaleX() const {
    return GetTransform().LocalScale().x;
}

void PointerButtonBase::Grow(float step) {
    engine::Vec3 s = GetTransform().LocalScale();
    // The same amount goes on x and y, so proportions hold only when the two are equal; z is left
    // alone, and the limits are tested on x.
    GetTransform().SetLocalScale({s.x + step, s.y + step, s.z});
}

void PointerButtonBase::Shrink(float step) {
    Grow(-step);
}

// At a rest width of 1.2 and a range of 0.95 to 1.05 it turns at 1.14 and 1.26. The test follows
// the step, so the width can pass a limit slightly before it turns.
engine::Routine PointerButtonBase::ReScaling() {
    const float step = StepFor(_infiniteAnimationSpeed);
    bool shrinking = true;
    Shrink(step);
    for (;;) {
        co_await NextFrame{};
        if (shrinking) {
            Shrink(step);
            if (ScaleX() <= _startScale.x * _infiniteScaleRange.x) shrinking = false;
        } else {
            Grow(step);
            if (ScaleX() >= _startScale.x * _infiniteScaleRange.y) shrinking = true;
        }
    }
}

// Shrinks to the lower limit, then grows until the rest width is reached or just passed. The end
// is tested before the wait, so the routine finishes in the frame of its last step.
engine::Routine PointerButtonBase::ReScalingDownUp() {
    const float step = StepFor(_animationSpeed);
    bool shrinking = true;
    for (;;) {
        if (shrinking) {
            Shrink(step);
            if (ScaleX() <= _startScale.x * _scaleRange.x) shrinking = false;
        } else {
            Grow(step);
            if (ScaleX() >= _startScale.x) co_return;
        }
        co_await NextFrame{};
    }
}

engine::Routine PointerButtonBase::ReScalingUpDown() {
    const float step = StepFor(_animationSpeed);
    bool growing = true;
    for (;;) {
        if (growing) {
            Grow(step);
            if (ScaleX() >= _startScale.x * _scaleRange.y) growing = false;
        } else {
            Shrink(step);
            if (ScaleX() <= _startScale.x) co_return;
        }
        co_await NextFrame{};
    }
}

// Leaves the button enlarged: a rest width of 1.2 and an upper range of 1.05 end at 1.26 or just
// above.
engine::Routine PointerButtonBase::ScalingUp() {
    const float step = StepFor(_animationSpeed);
    for (;;) {
        Grow(step);
        if (ScaleX() >= _startScale.x * _scaleRange.y) co_return;
        co_await NextFrame{};
    }
}

engine::Routine PointerButtonBase::ScalingDown() {
    const float step = StepFor(_animationSpeed);
    for (;;) {
        Shrink(step);
        if (ScaleX() <= _startScale.x * _scaleRange.x) co_return;
        co_await NextFrame{};
    }
}
