#pragma once

#include "engine/tween/tween.h"

namespace engine {

// A tween of one property: its state at any moment is the start and end values
// mixed by the eased progress of the cycle.
class EasedTween : public Tween {
  protected:
    using Tween::Tween;

    // eased: 0 at the start values, 1 at the end values (may overshoot).
    virtual void Apply(float eased) = 0;

    void Seek(double p) final {
        double d = Duration();
        float u = d > 0 ? static_cast<float>(p / d) : 1.0f;
        Apply(EaseValue(GetEase(), u));
    }
    void Rewind() final { Apply(0); }
};

}  // namespace engine
