/*
 * Finds a mask's clip rectangle by mapping the corners of its Size through the transform and
 * boxing them, with one shared routine for transform space and screen space.
 */
#include "engine/render/mask.h"

#include <algorithm>
#include <array>

#include "engine/core/game_object.h"
#include "engine/render/canvas.h"

namespace engine {

namespace {

template <class Map>
Rect BoundsOf(const Transform& t, Vec2 size, Map&& map) {
    float hx = size.x * 0.5f, hy = size.y * 0.5f;
    const std::array<Vec3, 4> corners{Vec3{-hx, -hy, 0}, Vec3{hx, -hy, 0}, Vec3{hx, hy, 0}, Vec3{-hx, hy, 0}};
    // Both bounds start at a mapped corner; starting at zero would pull the origin into the box. A
    // 100 x 100 mask turned 45 degrees at scale 1 gives a box about 141 wide.
    Vec2 lo = map(t.TransformPoint(corners[0])), hi = lo;
    for (size_t i = 1; i < corners.size(); ++i) {
        Vec2 p = map(t.TransformPoint(corners[i]));
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return Rect::FromCorners(lo, hi);
}

}  // namespace

Rect Mask::TransformSpaceBounds() const {
    return BoundsOf(GetTransform(), Size, [](Vec3 p) { return p.XY(); });
}

Rect Mask::ScreenBounds(const Canvas& canvas) const {
    return BoundsOf(GetTransform(), Size, [&](Vec3 p) { return canvas.WorldToScreen(p); });
}

bool Mask::Contains(Vec3 point) const {
    // The box around the mask, as drawing clips to it; a mask squashed to
    // nothing holds nothing.
    Rect r = TransformSpaceBounds();
    return r.W > 0 && r.H > 0 && r.Contains(point.XY());
}

}  // namespace engine
