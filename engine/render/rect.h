#pragma once

#include <algorithm>

#include "engine/core/math.h"

namespace engine {

// An axis-aligned rectangle from its minimum corner: bottom left in world or
// canvas units, top left in screen pixels.
struct Rect {
    float X = 0, Y = 0, W = 0, H = 0;

    static Rect FromCorners(Vec2 a, Vec2 b) {
        float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
        return {x0, y0, std::max(a.x, b.x) - x0, std::max(a.y, b.y) - y0};
    }
    Vec2 Min() const { return {X, Y}; }
    Vec2 Max() const { return {X + W, Y + H}; }
    Vec2 Center() const { return {X + W * 0.5f, Y + H * 0.5f}; }
    bool Contains(Vec2 p) const { return p.x >= X && p.x <= X + W && p.y >= Y && p.y <= Y + H; }
    bool Overlaps(const Rect& o) const {
        return X <= o.X + o.W && o.X <= X + W && Y <= o.Y + o.H && o.Y <= Y + H;
    }
    // The common part; empty (zero size) when they do not meet.
    Rect Intersect(const Rect& o) const {
        float x0 = std::max(X, o.X), y0 = std::max(Y, o.Y);
        float x1 = std::min(X + W, o.X + o.W), y1 = std::min(Y + H, o.Y + o.H);
        return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
    bool operator==(const Rect&) const = default;
};

}  // namespace engine
