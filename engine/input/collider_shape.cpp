/*
 * Tests points and pairs of shapes for contact, with boxes treated as parallelograms given by two
 * half-edge vectors. Overlap rejects empty shapes first and then picks the test for the pair of
 * kinds. Shapes that just touch count as overlapping.
 */
#include "engine/input/collider_shape.h"

#include <array>
#include <cmath>

namespace engine {

namespace {

float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}
Vec2 Perp(Vec2 v) {
    return {-v.y, v.x};
}

// Half the box's extent along an axis (any length), in units of that length.
float ExtentAlong(const ColliderShape& box, Vec2 axis) {
    return std::abs(Dot(box.HalfX, axis)) + std::abs(Dot(box.HalfY, axis));
}

// The axes are not normalised: an axis of length 3 makes the distance and both extents 3 times as
// large, so the comparison is unchanged.
bool BoxBox(const ColliderShape& a, const ColliderShape& b) {
    // Separating axes: the normals of both boxes' edges.
    const std::array<Vec2, 4> axes{Perp(a.HalfX), Perp(a.HalfY), Perp(b.HalfX), Perp(b.HalfY)};
    Vec2 d = b.Center - a.Center;
    for (Vec2 axis : axes)
        if (std::abs(Dot(d, axis)) > ExtentAlong(a, axis) + ExtentAlong(b, axis)) return false;
    return true;
}

float SegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
    Vec2 ab = b - a;
    float len2 = Dot(ab, ab);
    // An edge of no length is treated as its start point, which avoids dividing by zero.
    float t = len2 > 0 ? Dot(p - a, ab) / len2 : 0;
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    return (p - (a + ab * t)).Length();
}

bool BoxCircle(const ColliderShape& box, const ColliderShape& circle) {
    // Needed for a small circle deep inside the box, which reaches none of the edges tested below.
    if (box.Contains(circle.Center)) return true;
    Vec2 c = box.Center;
    // Listed in order around the box, so that each corner and the next, wrapping at the end, form
    // an edge.
    const std::array<Vec2, 4> corners{c - box.HalfX - box.HalfY, c + box.HalfX - box.HalfY,
                                      c + box.HalfX + box.HalfY, c - box.HalfX + box.HalfY};
    for (size_t i = 0; i < corners.size(); ++i)
        if (SegmentDistance(circle.Center, corners[i], corners[(i + 1) % corners.size()]) <= circle.Radius)
            return true;
    return false;
}

}  // namespace

bool ColliderShape::IsEmpty() const {
    // The negated comparison makes a NaN radius count as empty too.
    if (Type == Kind::Circle) return !(Radius > 0);
    return !(std::abs(Cross(HalfX, HalfY)) > 0);
}

bool ColliderShape::Contains(Vec2 p) const {
    if (IsEmpty()) return false;
    Vec2 d = p - Center;
    if (Type == Kind::Circle) return d.Length() <= Radius;
    // d = u * HalfX + v * HalfY; inside when both |u| and |v| are at most 1.
    float det = Cross(HalfX, HalfY);
    // IsEmpty has ruled out a zero det. With HalfX (2, 0), HalfY (0, 1) and d (1, 0.5), det is 2
    // and both u and v are 0.5, so the point is inside.
    float u = Cross(d, HalfY) / det;
    float v = Cross(HalfX, d) / det;
    // A little slack keeps points on the edge inside despite float rounding.
    constexpr float kEdge = 1 + 1e-5f;
    return std::abs(u) <= kEdge && std::abs(v) <= kEdge;
}

bool ColliderShape::Overlap(const ColliderShape& a, const ColliderShape& b) {
    if (a.IsEmpty() || b.IsEmpty()) return false;
    if (a.Type == Kind::Circle && b.Type == Kind::Circle)
        return (a.Center - b.Center).Length() <= a.Radius + b.Radius;
    if (a.Type == Kind::Box && b.Type == Kind::Box) return BoxBox(a, b);
    return a.Type == Kind::Box ? BoxCircle(a, b) : BoxCircle(b, a);
}

}  // namespace engine
