#include "engine/platform/sdl/radial_fill.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Where a ray from the centre at `degrees` (0 = up, growing clockwise or
// counter-clockwise) leaves the unit square.
Vec2 Edge(float degrees, bool clockwise) {
    float a = degrees * kDeg2Rad;
    float dx = std::sin(a) * (clockwise ? 1.0f : -1.0f);
    float dy = -std::cos(a);
    float m = std::max(std::abs(dx), std::abs(dy));
    return {0.5f + 0.5f * dx / m, 0.5f + 0.5f * dy / m};
}

}  // namespace

std::vector<Vec2> RadialFill::Fan(float amount, bool clockwise) {
    std::vector<Vec2> fan;
    if (!(amount > 0)) return fan;
    float sweep = std::min(amount, 1.0f) * 360.0f;
    fan.push_back({0.5f, 0.5f});
    fan.push_back(Edge(0, clockwise));
    // The square's corners bend the edge; every corner inside the sweep is a point.
    for (float corner = 45; corner < sweep; corner += 90) fan.push_back(Edge(corner, clockwise));
    fan.push_back(Edge(sweep, clockwise));
    return fan;
}

}  // namespace engine
