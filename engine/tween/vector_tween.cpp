/*
 * Blends one transform vector from the value read in Capture to the target. A table of getter and
 * setter pairs lets the same code serve local position, world position and scale. Capture must
 * succeed before Apply has a meaningful start value.
 */
#include "engine/tween/vector_tween.h"

#include <array>

namespace engine {

namespace {

struct VectorAccess {
    Vec3 (*get)(const Transform&);
    void (*set)(Transform&, Vec3);
};

// Indexed by VectorProperty.
const std::array<VectorAccess, 3> kAccess = {{
    {[](const Transform& t) { return t.LocalPosition(); },
     [](Transform& t, Vec3 v) { t.SetLocalPosition(v); }},
    {[](const Transform& t) { return t.Position(); }, [](Transform& t, Vec3 v) { t.SetPosition(v); }},
    {[](const Transform& t) { return t.LocalScale(); }, [](Transform& t, Vec3 v) { t.SetLocalScale(v); }},
}};

// The index is not range checked, so a new VectorProperty needs its table entry at the same
// position.
const VectorAccess& AccessOf(VectorProperty p) {
    return kAccess[static_cast<size_t>(p)];
}

}  // namespace

// Masking drops stray bits, so that 15 becomes 7 and still equals kAllAxes in Apply.
VectorTween::VectorTween(GameObject* target, VectorProperty property, Vec3 to, double duration, unsigned axes)
    : TransformTween(target, duration), _property(property), _to(to), _axes(axes & kAllAxes) {}

bool VectorTween::Capture() {
    Transform* t = TargetTransform();
    if (!t) return false;
    _from = AccessOf(_property).get(*t);
    return true;
}

void VectorTween::Apply(float eased) {
    Transform* t = TargetTransform();
    if (!t) return;
    const VectorAccess& access = AccessOf(_property);
    Vec3 mixed = Vec3::Lerp(_from, _to, eased);
    if (_axes == kAllAxes) {
        access.set(*t, mixed);
        return;
    }
    // Only the masked axes; the others keep whatever they are now.
    Vec3 v = access.get(*t);
    // Halfway through a linear x move from 0 to 4, an object now at (0, 3, 1) is set to (2, 3, 1).
    if (_axes & kAxisX) v.x = mixed.x;
    if (_axes & kAxisY) v.y = mixed.y;
    if (_axes & kAxisZ) v.z = mixed.z;
    access.set(*t, v);
}

}  // namespace engine
