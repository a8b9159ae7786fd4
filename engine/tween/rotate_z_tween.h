#pragma once

#include "engine/tween/rotation_space.h"
#include "engine/tween/transform_tween.h"

namespace engine {

// A turn about Z (the view axis), in degrees. Any tilt about X/Y the object
// has is kept: the turn is composed with the rotation captured at the start.
class RotateZTween : public TransformTween {
  public:
    RotateZTween(GameObject* target, RotationSpace space, float degrees, double duration, RotateMode mode);

    // The turn the tween makes, known once it has started.
    float TurnDegrees() const { return _turn; }

  protected:
    bool Capture() override;
    void Apply(float eased) override;

  private:
    RotationSpace _space;
    float _degrees;
    RotateMode _mode;
    Quat _start{};
    float _turn = 0;
};

}  // namespace engine
