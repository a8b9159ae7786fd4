#pragma once

#include "engine/core/math.h"

namespace engine {

// A collider as it stands in transform space: a box mapped by the transform
// (a parallelogram when a turned child sits under an unevenly scaled parent)
// or a circle. Shapes squashed to nothing touch nothing.
struct ColliderShape {
    enum class Kind { Box, Circle };
    Kind Type = Kind::Box;
    Vec2 Center;
    // Box: from the centre to the middle of its right edge and of its top edge.
    Vec2 HalfX{0.5f, 0}, HalfY{0, 0.5f};
    float Radius = 0;  // circle

    bool IsEmpty() const;
    bool Contains(Vec2 p) const;
    static bool Overlap(const ColliderShape& a, const ColliderShape& b);
};

}  // namespace engine
