#pragma once

namespace engine {

// Easing curves: map the linear progress u in [0, 1] of a tween to the eased
// progress (0 at the start, 1 at the end; the Back curves overshoot).
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    InBack,
    OutBack,
    InOutBack,
    OutBounce,
};

// Out-quad is what the games' timings were tuned with.
constexpr Ease kDefaultEase = Ease::OutQuad;

// The eased progress for u (clamped to [0, 1]).
float EaseValue(Ease ease, float u);

}  // namespace engine
