#pragma once

#include <vector>

#include "engine/core/math.h"

namespace engine {

// The shape of a pie-filled picture: a fan that starts at the top centre and
// sweeps `amount` of a full turn, clockwise or not, out to the picture's edge.
class RadialFill {
  public:
    // The fan's points in the unit square (x right, y down, 0..1): the centre
    // first, then the edge points in sweep order; triangles are (centre, i, i+1).
    // Empty for an amount of 0 or less.
    static std::vector<Vec2> Fan(float amount, bool clockwise);
};

}  // namespace engine
