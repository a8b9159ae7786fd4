#include "engine/platform/sdl/damage_region.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;

namespace {

const PixelRect kScreen{0, 0, 1000, 800};

bool Disjoint(const DamageRegion& d) {
    const auto& r = d.Rects();
    for (size_t a = 0; a < r.size(); ++a)
        for (size_t b = a + 1; b < r.size(); ++b)
            if (r[a].Overlaps(r[b])) return false;
    return true;
}

// A single box has to hold the whole part; one spread over two neighbouring boxes counts as not
// covered.
bool Covered(const DamageRegion& d, const PixelRect& p) {
    for (const PixelRect& r : d.Rects())
        if (r.Contains(p)) return true;
    return false;
}

TEST(DamageRegion, PartsThatMeetBecomeOneAndEveryPartStaysCovered) {
    DamageRegion d;
    d.Add({10, 10, 20, 20}, kScreen);
    d.Add({100, 100, 10, 10}, kScreen);
    EXPECT_EQ(d.Rects().size(), 2u);
    // Touches neither: edges that only meet are not an overlap.
    d.Add({30, 10, 5, 5}, kScreen);
    EXPECT_EQ(d.Rects().size(), 3u);
    // Bridges the first and the third; the merged box then reaches nothing more.
    d.Add({25, 12, 8, 2}, kScreen);
    EXPECT_EQ(d.Rects().size(), 2u);
    EXPECT_TRUE(Covered(d, {10, 10, 25, 20}));
    EXPECT_TRUE(Disjoint(d));
    // A box that grows over another one by merging takes it in too.
    d.Add({20, 20, 85, 85}, kScreen);
    // The new box spans 20 to 105 both ways and meets both others, so the union runs from 10 to
    // 110.
    EXPECT_EQ(d.Rects().size(), 1u);
    EXPECT_EQ(d.Rects()[0], (PixelRect{10, 10, 100, 100}));
}

TEST(DamageRegion, OffScreenAndEmptyPartsAddNothing) {
    DamageRegion d;
    d.Add({-50, -50, 40, 40}, kScreen);
    d.Add({10, 10, 0, 5}, kScreen);
    d.Add({1000, 0, 10, 10}, kScreen);
    EXPECT_TRUE(d.Empty());
    d.Add({-5, 790, 20, 20}, kScreen);
    ASSERT_EQ(d.Rects().size(), 1u);
    // Clipping leaves x from 0 to 15 and y from 790 to 800.
    EXPECT_EQ(d.Rects()[0], (PixelRect{0, 790, 15, 10}));
    EXPECT_EQ(d.Area(), 150);
}

TEST(DamageRegion, ManyScatteredPartsAreKeptToAFewThatCoverThemAll) {
    DamageRegion d;
    std::vector<PixelRect> parts;
    // No part reaches past 961 across or 768 down, so none is clipped and each can be looked up
    // just as it was added.
    for (int i = 0; i < 40; ++i) parts.push_back({(i * 137) % 950, (i * 71) % 760, 12, 9});
    for (const PixelRect& p : parts) d.Add(p, kScreen);
    EXPECT_LE(d.Rects().size(), static_cast<size_t>(DamageRegion::kMaxRects));
    EXPECT_TRUE(Disjoint(d));
    for (const PixelRect& p : parts) EXPECT_TRUE(Covered(d, p)) << p.X << "," << p.Y;
}

// Tight: parts stay apart unless one rectangle round two costs fewer pixels
// than the two, counting kRectCost a rectangle.
TEST(DamageRegion, TightPartsMergeOnlyWhereThatCostsFewerPixels) {
    constexpr long long k = DamageRegion::kRectCost;
    struct Case {
        const char* name;
        std::vector<PixelRect> parts;
        size_t rects;  // rectangles left
    } cases[] = {
        {"far apart", {{10, 10, 20, 20}, {500, 400, 20, 20}}, 2},
        {"side by side, alike", {{10, 10, 20, 20}, {30, 10, 20, 20}}, 1},
        {"overlapping", {{10, 10, 40, 40}, {30, 30, 40, 40}}, 1},
        {"one inside the other", {{10, 10, 100, 100}, {40, 40, 10, 10}}, 1},
        {"the bigger one after the smaller", {{40, 40, 10, 10}, {10, 10, 100, 100}}, 1},
        // Two bands of a slanting part: merging adds fewer pixels than a rectangle costs.
        {"a slanting pair, close", {{100, 100, 30, 16}, {110, 116, 30, 16}}, 1},
        // Big parts diagonally apart: their bounding box would add far more.
        {"a diagonal pair of big parts", {{0, 0, 200, 200}, {210, 210, 200, 200}}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DamageRegion d(DamageRegion::Policy::Tight);
        long long apart = 0;
        for (const PixelRect& p : c.parts) d.Add(p, kScreen), apart += p.Area() + k;
        EXPECT_EQ(d.Rects().size(), c.rects);
        for (const PixelRect& p : c.parts) EXPECT_TRUE(Covered(d, p));
        EXPECT_LE(d.Area() + k * static_cast<long long>(d.Rects().size()), apart)
            << "never dearer than apart";
    }
}

TEST(DamageRegion, TightManyPartsAreKeptToItsMostAndStillCovered) {
    DamageRegion d(DamageRegion::Policy::Tight);
    std::vector<PixelRect> parts;
    for (int i = 0; i < 200; ++i) parts.push_back({(i * 137) % 950, (i * 71) % 760, 12, 9});
    for (const PixelRect& p : parts) d.Add(p, kScreen);
    EXPECT_LE(d.Rects().size(), static_cast<size_t>(DamageRegion::kMaxTightRects));
    for (const PixelRect& p : parts) EXPECT_TRUE(Covered(d, p)) << p.X << "," << p.Y;
    EXPECT_LT(d.Area(), kScreen.Area() / 2) << "not one box round them all";
}

}  // namespace
