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

// The parts of the screen that must be drawn again, as a few rectangles.
//
// Merged (for drawing through an SDL renderer, where every part costs a pass
// of draw calls): rectangles that meet are merged into their bounding box, and
// past kMaxRects the closest pair is merged too, so that they never overlap
// and a frame is drawn in a handful of passes.
//
// Tight (for pixel drawing, where a part costs little more than its pixels):
// each rectangle stays as it is unless merging it with another costs fewer
// pixels than the two apart, counting kRectCost pixels for every rectangle
// drawn; rectangles may overlap (their common pixels are drawn twice, which
// comes out the same). Past kMaxTightRects the pair whose merging adds the
// fewest pixels is merged.
class DamageRegion {
  public:
    enum class Policy { Merged, Tight };
    static constexpr int kMaxRects = 8;
    static constexpr int kMaxTightRects = 64;
    // What drawing one more rectangle costs, in pixels drawn: the walk of the
    // draw list for it, the set-up of each picture's run of rows, its present.
    static constexpr long long kRectCost = 512;

    explicit DamageRegion(Policy policy = Policy::Merged) : _policy(policy) {}
    void SetPolicy(Policy policy) { _policy = policy; }
    Policy GetPolicy() const { return _policy; }

    void Clear() { _rects.clear(); }
    // Adds `r` clipped to the screen of `bounds`.
    void Add(const PixelRect& r, const PixelRect& bounds);
    const std::vector<PixelRect>& Rects() const { return _rects; }
    bool Empty() const { return _rects.empty(); }
    // The pixels the rectangles hold, those in two of them counted twice.
    long long Area() const;

  private:
    void AddMerged(PixelRect next);
    void AddTight(PixelRect next);
    void MergeClosest();
    Policy _policy;
    std::vector<PixelRect> _rects;
};

}  // namespace engine
