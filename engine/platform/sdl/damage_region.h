#pragma once

#include <vector>

namespace engine {

// A rectangle of whole pixels, top-left corner.
struct PixelRect {
    int X = 0, Y = 0, W = 0, H = 0;

    bool Empty() const { return W <= 0 || H <= 0; }
    long long Area() const { return Empty() ? 0 : static_cast<long long>(W) * H; }
    bool Overlaps(const PixelRect& o) const {
        return !Empty() && !o.Empty() && X < o.X + o.W && o.X < X + W && Y < o.Y + o.H && o.Y < Y + H;
    }
    bool Contains(const PixelRect& o) const {
        return o.X >= X && o.Y >= Y && o.X + o.W <= X + W && o.Y + o.H <= Y + H;
    }
    PixelRect Intersect(const PixelRect& o) const;
    // The smallest rectangle holding both; an empty one adds nothing.
    PixelRect Union(const PixelRect& o) const;
    bool operator==(const PixelRect&) const = default;
};

// The parts of the screen that must be drawn again: a few rectangles that do
// not overlap each other. Rectangles that meet are merged into their bounding
// box, and past kMaxRects the closest pair is merged too, so that a frame is
// drawn in a handful of passes, never one pass per moving piece.
class DamageRegion {
  public:
    static constexpr int kMaxRects = 8;

    void Clear() { _rects.clear(); }
    // Adds `r` clipped to the screen of `bounds`.
    void Add(const PixelRect& r, const PixelRect& bounds);
    const std::vector<PixelRect>& Rects() const { return _rects; }
    bool Empty() const { return _rects.empty(); }
    long long Area() const;

  private:
    void MergeClosest();
    std::vector<PixelRect> _rects;
};

}  // namespace engine
