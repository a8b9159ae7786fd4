/*
 * Blends from the rotation read at capture to a normalized target in the chosen space.
 */
#include "engine/tween/rotate_tween.h"

namespace engine {

RotateTween::RotateTween(GameObject* target, RotationSpace space, Quat to, double duration)
    : TransformTween(target, duration), _space(space), _to(to.Normalized()) {}

bool RotateTween::Capture() {
    Transform* t = TargetTransform();
    if (!t) return false;
    _from = ReadRotation(*t, _space);
    return true;
}

void RotateTween::Apply(float eased) {
    Transform* t = TargetTransform();
    if (!t) return;
    // At exactly 1 the stored target is written, free of interpolation rounding.
    WriteRotation(*t, _space, eased == 1.0f ? _to : Quat::Slerp(_from, _to, eased).Normalized());
}

}  // namespace engine
