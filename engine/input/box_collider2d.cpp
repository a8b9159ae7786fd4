#include "engine/input/box_collider2d.h"

#include "engine/core/game_object.h"

namespace engine {

ColliderShape BoxCollider2D::Shape() const {
    // Mapping the edge midpoints through the transform keeps every scale and
    // turn of the parents, including the slant a turned child of an unevenly
    // scaled parent gets.
    const Transform& t = GetTransform();
    Vec3 centre = t.TransformPoint(Vec3(Offset, 0));
    ColliderShape shape;
    shape.Type = ColliderShape::Kind::Box;
    shape.Center = centre.XY();
    shape.HalfX = (t.TransformPoint(Vec3(Offset + Vec2{Size.x * 0.5f, 0}, 0)) - centre).XY();
    shape.HalfY = (t.TransformPoint(Vec3(Offset + Vec2{0, Size.y * 0.5f}, 0)) - centre).XY();
    return shape;
}

}  // namespace engine
