/*
 * Finds the circle's size by mapping a point on each local axis and measuring its distance from
 * the mapped centre.
 */
#include "engine/input/circle_collider2d.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"

namespace engine {

ColliderShape CircleCollider2D::Shape() const {
    const Transform& t = GetTransform();
    Vec3 centre = t.TransformPoint(Vec3(Offset, 0));
    float r = std::abs(Radius);
    float sx = (t.TransformPoint(Vec3(Offset + Vec2{r, 0}, 0)) - centre).XY().Length();
    float sy = (t.TransformPoint(Vec3(Offset + Vec2{0, r}, 0)) - centre).XY().Length();
    ColliderShape shape;
    shape.Type = ColliderShape::Kind::Circle;
    shape.Center = centre.XY();
    // Radius 0.5 under scale (2, 1) gives sx = 1 and sy = 0.5, so 1 is used.
    shape.Radius = std::max(sx, sy);
    return shape;
}

}  // namespace engine
