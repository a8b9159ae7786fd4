/*
 * Maps linear progress to eased progress through a table of plain functions indexed by the enum.
 * EaseValue clamps the input and settles both ends itself, so the curves are called only for
 * values strictly between 0 and 1.
 */
#include "engine/tween/ease.h"

#include <array>
#include <cmath>

#include "engine/core/math.h"

namespace engine {

namespace {

constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;

float Linear(float u) {
    return u;
}
float InQuad(float u) {
    return u * u;
}
float OutQuad(float u) {
    return 1 - (1 - u) * (1 - u);
}
float InOutQuad(float u) {
    return u < 0.5f ? 2 * u * u : 1 - 2 * (1 - u) * (1 - u);
}
float InCubic(float u) {
    return u * u * u;
}
float OutCubic(float u) {
    return 1 - (1 - u) * (1 - u) * (1 - u);
}
float InOutCubic(float u) {
    return u < 0.5f ? 4 * u * u * u : 1 - 4 * (1 - u) * (1 - u) * (1 - u);
}
float InSine(float u) {
    return 1 - std::cos(u * kPi / 2);
}
float OutSine(float u) {
    return std::sin(u * kPi / 2);
}
float InOutSine(float u) {
    return (1 - std::cos(u * kPi)) / 2;
}
float InBack(float u) {
    // Negative while u is below kBack / (kBack + 1), about 0.63: at u = 0.5 it gives about -0.088,
    // the pull back before the move.
    return u * u * ((kBack + 1) * u - kBack);
}
float OutBack(float u) {
    return 1 - InBack(1 - u);
}
float InOutBack(float u) {
    if (u < 0.5f) {
        float v = 2 * u;
        return v * v * ((kBackInOut + 1) * v - kBackInOut) / 2;
    }
    // v runs from -1 to 0 here, mirroring the first half; both halves give 0.5 at u = 0.5.
    float v = 2 * u - 2;
    return (v * v * ((kBackInOut + 1) * v + kBackInOut) + 2) / 2;
}
float OutBounce(float u) {
    constexpr float n = 7.5625f, d = 2.75f;
    // Four arcs, each a parabola centred on its own point of the curve.
    struct Arc {
        float end, centre, floor;
    };
    // Neighbouring arcs meet at height 1: at u = 1 / 2.75 the first gives 7.5625 / 2.75² = 1 and
    // the second 0.25 + 0.75 = 1.
    constexpr Arc kArcs[] = {
        {1 / d, 0, 0}, {2 / d, 1.5f / d, 0.75f}, {2.5f / d, 2.25f / d, 0.9375f}, {1, 2.625f / d, 0.984375f}};
    for (const Arc& a : kArcs)
        if (u < a.end || a.end == 1) {
            float v = u - a.centre;
            return n * v * v + a.floor;
        }
    return 1;
}

using EaseFn = float (*)(float);
// Indexed by Ease; keep in the enum's order.
constexpr std::array<EaseFn, 14> kEases = {Linear,   InQuad,     OutQuad,   InOutQuad, InCubic,
                                           OutCubic, InOutCubic, InSine,    OutSine,   InOutSine,
                                           InBack,   OutBack,    InOutBack, OutBounce};
static_assert(kEases.size() == static_cast<size_t>(Ease::OutBounce) + 1, "one curve per Ease value");

}  // namespace

float EaseValue(Ease ease, float u) {
    u = Clamp01(u);
    // The ends are exact whatever rounding a curve has, so tweens land on their targets.
    if (u <= 0) return 0;
    if (u >= 1) return 1;
    auto index = static_cast<size_t>(ease);
    // A value outside the table falls back to linear progress.
    return index < kEases.size() ? kEases[index](u) : u;
}

}  // namespace engine
