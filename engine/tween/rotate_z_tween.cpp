/*
 * Captures a starting rotation, works out a signed turn for the mode, and composes a share of that
 * turn with the start on each step.
 */
#include "engine/tween/rotate_z_tween.h"

#include <array>
#include <cmath>

namespace engine {

namespace {

// Into (-180, 180].
float WrapDegrees(float d) {
    // fmod leaves a value within (-360, 360), so one correction is enough: 270 becomes -90, and
    // -180 becomes 180.
    d = std::fmod(d, 360.0f);
    if (d > 180) d -= 360;
    if (d <= -180) d += 360;
    return d;
}

using TurnFn = float (*)(float startDegrees, float degrees);
// Indexed by RotateMode.
constexpr std::array<TurnFn, 3> kTurn = {
    [](float start, float to) { return WrapDegrees(to - start); },
    [](float start, float to) { return to - start; },
    [](float, float by) { return by; },
};

}  // namespace

RotateZTween::RotateZTween(GameObject* target, RotationSpace space, float degrees, double duration,
                           RotateMode mode)
    : TransformTween(target, duration), _space(space), _degrees(degrees), _mode(mode) {}

bool RotateZTween::Capture() {
    Transform* t = TargetTransform();
    if (!t) return false;
    _start = ReadRotation(*t, _space);
    // From 170 to -170 the first table entry turns by 20, the second by -340.
    _turn = kTurn[static_cast<size_t>(_mode)](_start.ZDegrees(), _degrees);
    return true;
}

void RotateZTween::Apply(float eased) {
    Transform* t = TargetTransform();
    if (!t) return;
    // Each step is built from the captured start, so rounding does not accumulate.
    Quat step = Quat::EulerZ(_turn * eased);
    // Absolute modes turn about the space's Z axis; the relative mode about the object's own.
    Quat q = _mode == RotateMode::LocalAxisAdd ? _start * step : step * _start;
    WriteRotation(*t, _space, q);
}

}  // namespace engine
