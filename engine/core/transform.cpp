/*
 * Converts points, rotations and scales between an object's own space and world space by recursing
 * up the parent chain. No world value is cached, so a moved ancestor shows at the next read and
 * the cost grows with depth. World setters first bring the value into the parent's space, then
 * store it as the local one.
 */
#include "engine/core/transform.h"

#include "engine/core/game_object.h"

namespace engine {

Transform* Transform::Parent() const {
    GameObject* p = _owner ? _owner->Parent() : nullptr;
    return p ? &p->GetTransform() : nullptr;
}

Vec3 Transform::TransformPoint(Vec3 local) const {
    Vec3 p = _localPosition + _localRotation.Rotate(Vec3::Scale(_localScale, local));
    const Transform* parent = Parent();
    return parent ? parent->TransformPoint(p) : p;
}

Vec3 Transform::Position() const {
    const Transform* parent = Parent();
    return parent ? parent->TransformPoint(_localPosition) : _localPosition;
}

namespace {
// An axis scaled to 0 cannot be undone; 0 gives a finite coordinate where dividing would give
// infinity or NaN.
float SafeInv(float v) {
    return v == 0 ? 0 : 1 / v;
}
}  // namespace

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    const Transform* parent = Parent();
    // Ancestors are undone first, from the root down, the reverse of TransformPoint.
    Vec3 inParent = parent ? parent->InverseTransformPoint(world) : world;
    Vec3 d = _localRotation.Inverse().Rotate(inParent - _localPosition);
    return {d.x * SafeInv(_localScale.x), d.y * SafeInv(_localScale.y), d.z * SafeInv(_localScale.z)};
}

void Transform::SetPosition(Vec3 world) {
    const Transform* parent = Parent();
    _localPosition = parent ? parent->InverseTransformPoint(world) : world;
}

Quat Transform::Rotation() const {
    const Transform* parent = Parent();
    return parent ? (parent->Rotation() * _localRotation).Normalized() : _localRotation;
}

void Transform::SetRotation(Quat world) {
    const Transform* parent = Parent();
    SetLocalRotation(parent ? parent->Rotation().Inverse() * world : world);
}

Vec3 Transform::LossyScale() const {
    const Transform* parent = Parent();
    return parent ? Vec3::Scale(parent->LossyScale(), _localScale) : _localScale;
}

}  // namespace engine
