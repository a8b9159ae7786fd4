#pragma once

#include "engine/core/math.h"

namespace engine {

class Transform;

// Where a drawable puts an item, in the transform space of the object being
// drawn (world units, or canvas units below a canvas).
struct DrawPlacement {
    Vec3 Position;
    float Rotation = 0;  // degrees, counter-clockwise
    Vec2 Scale{1, 1};    // signed: negative mirrors
    // World items only: order among items at the same depth, and the camera
    // layer (a bit of Camera::CullingMask).
    int SortingOrder = 0;
    int Layer = 0;

    static DrawPlacement Of(const Transform& transform);
};

}  // namespace engine
