/*
 * Keeps the list of rectangles to redraw short. Add clips a new rectangle and hands it to the
 * routine of the current policy, which absorbs stored rectangles into it and then stores the
 * result. When that takes the list past its limit, MergeClosest takes two rectangles out and sends
 * their bounding box through Add again.
 */
#include "engine/platform/sdl/damage_region.h"

#include <algorithm>
#include <limits>

namespace engine {

PixelRect PixelRect::Intersect(const PixelRect& o) const {
    int x0 = std::max(X, o.X), y0 = std::max(Y, o.Y);
    int x1 = std::min(X + W, o.X + o.W), y1 = std::min(Y + H, o.Y + o.H);
    // Rectangles that only share an edge do not meet: {0,0,10,10} and {10,0,5,5} give x0 = x1 =
    // 10, hence the empty rectangle.
    if (x1 <= x0 || y1 <= y0) return {};
    return {x0, y0, x1 - x0, y1 - y0};
}

PixelRect PixelRect::Union(const PixelRect& o) const {
    // The position of an empty rectangle must not count, or a default one would stretch the box to
    // the origin.
    if (Empty()) return o;
    if (o.Empty()) return *this;
    int x0 = std::min(X, o.X), y0 = std::min(Y, o.Y);
    int x1 = std::max(X + W, o.X + o.W), y1 = std::max(Y + H, o.Y + o.H);
    return {x0, y0, x1 - x0, y1 - y0};
}

void DamageRegion::Add(const PixelRect& r, const PixelRect& bounds) {
    PixelRect next = r.Intersect(bounds);
    if (next.Empty()) return;
    if (_policy == Policy::Tight)
        AddTight(next);
    else
        AddMerged(next);
}

void DamageRegion::AddMerged(PixelRect next) {
    // A merged box can reach rectangles it did not meet before: merge until none meets it.
    for (bool merged = true; merged;) {
        merged = false;
        for (size_t i = 0; i < _rects.size(); ++i) {
            if (!_rects[i].Overlaps(next)) continue;
            next = next.Union(_rects[i]);
            _rects.erase(_rects.begin() + static_cast<std::ptrdiff_t>(i));
            merged = true;
            // The box has grown and the indexes have shifted, so the scan starts again from the
            // first rectangle.
            break;
        }
    }
    _rects.push_back(next);
    if (_rects.size() > static_cast<size_t>(kMaxRects)) MergeClosest();
}

void DamageRegion::AddTight(PixelRect next) {
    for (;;) {
        // The rectangle it is cheapest to draw together with: what drawing
        // both apart costs, less what their bounding box costs.
        size_t best = _rects.size();
        long long bestSaving = 0;
        for (size_t i = 0; i < _rects.size(); ++i) {
            const PixelRect& o = _rects[i];
            if (o.Contains(next)) return;
            // For {0,0,10,10} and {20,0,10,10} this is 100 + 100 + 512 - 300 = 412, so they are
            // joined; with the second at x = 100 it is -388 and they stay apart.
            const long long saving = next.Area() + o.Area() + kRectCost - next.Union(o).Area();
            if (saving > bestSaving) best = i, bestSaving = saving;
        }
        if (best == _rects.size()) break;
        next = next.Union(_rects[best]);
        _rects.erase(_rects.begin() + static_cast<std::ptrdiff_t>(best));
    }
    _rects.push_back(next);
    while (_rects.size() > static_cast<size_t>(kMaxTightRects)) MergeClosest();
}

void DamageRegion::MergeClosest() {
    // The pair whose bounding box adds the least area that neither covered.
    size_t bestA = 0, bestB = 1;
    long long bestWaste = std::numeric_limits<long long>::max();
    for (size_t a = 0; a < _rects.size(); ++a)
        for (size_t b = a + 1; b < _rects.size(); ++b) {
            long long waste = _rects[a].Union(_rects[b]).Area() - _rects[a].Area() - _rects[b].Area();
            if (waste < bestWaste) bestWaste = waste, bestA = a, bestB = b;
        }
    PixelRect joined = _rects[bestA].Union(_rects[bestB]);
    // bestB is the larger index, so erasing it first leaves bestA valid.
    _rects.erase(_rects.begin() + static_cast<std::ptrdiff_t>(bestB));
    _rects.erase(_rects.begin() + static_cast<std::ptrdiff_t>(bestA));
    // Halving the minimum keeps X + W within int.
    PixelRect everything{std::numeric_limits<int>::min() / 2, std::numeric_limits<int>::min() / 2,
                         std::numeric_limits<int>::max(), std::numeric_limits<int>::max()};
    // The joined box may now meet others, so it is added like a new one. The recursion ends
    // because the list lost two and gains at most one.
    Add(joined, everything);
}

long long DamageRegion::Area() const {
    long long sum = 0;
    for (const PixelRect& r : _rects) sum += r.Area();
    return sum;
}

}  // namespace engine
