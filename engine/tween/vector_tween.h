#pragma once

#include "engine/tween/transform_tween.h"

namespace engine {

// Which transform vector a VectorTween drives.
enum class VectorProperty { LocalPosition, Position, LocalScale };

// Axis masks: a single-axis move leaves the other axes free for other tweens.
constexpr unsigned kAxisX = 1, kAxisY = 2, kAxisZ = 4, kAllAxes = kAxisX | kAxisY | kAxisZ;

// Moves (local or world) and scales to a target vector.
class VectorTween : public TransformTween {
  public:
    VectorTween(GameObject* target, VectorProperty property, Vec3 to, double duration,
                unsigned axes = kAllAxes);

    Vec3 From() const { return _from; }
    Vec3 To() const { return _to; }

  protected:
    bool Capture() override;
    void Apply(float eased) override;

  private:
    VectorProperty _property;
    Vec3 _from{};
    Vec3 _to;
    unsigned _axes;
};

}  // namespace engine
