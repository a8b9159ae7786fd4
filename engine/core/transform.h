#pragma once

#include "engine/core/math.h"

namespace engine {

class GameObject;

// Position, rotation and scale of an object relative to its parent. World values
// are composed through the parent chain: world = parent ∘ (T · R · S).
class Transform {
  public:
    explicit Transform(GameObject* owner) : _owner(owner) {}

    GameObject* GetGameObject() const { return _owner; }
    Transform* Parent() const;

    Vec3 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(Vec3 p) { _localPosition = p; }
    Quat LocalRotation() const { return _localRotation; }
    void SetLocalRotation(Quat q) { _localRotation = q.Normalized(); }
    Vec3 LocalScale() const { return _localScale; }
    void SetLocalScale(Vec3 s) { _localScale = s; }

    Vec3 Position() const;
    void SetPosition(Vec3 world);
    Quat Rotation() const;
    void SetRotation(Quat world);
    // Accumulated scale (ignores the shear a rotated non-uniform parent would add).
    Vec3 LossyScale() const;

    // Local rotation about the view axis in degrees, and world.
    float LocalEulerZ() const { return _localRotation.ZDegrees(); }
    void SetLocalEulerZ(float degrees) { SetLocalRotation(Quat::EulerZ(degrees)); }
    float EulerZ() const { return Rotation().ZDegrees(); }

    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;
    Vec3 Up() const { return Rotation().Rotate(Vec3::Up()); }
    Vec3 Right() const { return Rotation().Rotate(Vec3::Right()); }

  private:
    GameObject* _owner;
    Vec3 _localPosition{};
    Quat _localRotation{};
    Vec3 _localScale{1, 1, 1};
};

}  // namespace engine
