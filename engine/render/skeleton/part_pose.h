#pragma once

#include <string_view>

#include "engine/render/skeleton/affine2.h"

namespace engine {

// One part of a posed skeleton, ready to draw. Transform maps the part's own
// space (origin at the picture's pivot, x right, y up, skeleton units) into the
// space asked for: the skeleton's, or the world / canvas. A picture pixel at
// (u, v) from its top-left corner, with (u, v) scaled to Size, lies at
// Transform.Apply({u - Pivot.x * Size.x, Pivot.y * Size.y - v}).
struct PartPose {
    // Both point into the skeleton's data, which outlives every pose made from it.
    std::string_view Part;
    std::string_view Picture;  // path under assets/
    Affine2 Transform;
    Vec2 Size;
    Vec2 Pivot;
    float Alpha = 1;
    int Order = 0;

    Vec2 Position() const { return Transform.Translation(); }
    float Rotation() const { return Transform.RotationDegrees(); }
    Vec2 Scale() const { return Transform.Scale(); }
    // Where the middle of the picture is.
    Vec2 Centre() const { return Transform.Apply({(0.5f - Pivot.x) * Size.x, (Pivot.y - 0.5f) * Size.y}); }
};

}  // namespace engine
