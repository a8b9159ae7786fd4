#pragma once

#include "engine/tween/rotation_space.h"
#include "engine/tween/transform_tween.h"

namespace engine {

// A full 3D rotation to a target orientation, the short way (spherical).
class RotateTween : public TransformTween {
  public:
    RotateTween(GameObject* target, RotationSpace space, Quat to, double duration);

  protected:
    bool Capture() override;
    void Apply(float eased) override;

  private:
    RotationSpace _space;
    Quat _from{};
    Quat _to;
};

}  // namespace engine
