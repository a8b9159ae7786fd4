#include "engine/platform/sdl/radial_fill.h"

#include <gtest/gtest.h>

#include <cmath>

using engine::RadialFill;
using engine::Vec2;

namespace {

float FanArea(const std::vector<Vec2>& fan) {
    float area = 0;
    for (size_t i = 1; i + 1 < fan.size(); ++i) {
        Vec2 a = fan[i] - fan[0], b = fan[i + 1] - fan[0];
        area += 0.5f * std::abs(a.x * b.y - a.y * b.x);
    }
    return area;
}

TEST(RadialFill, TheFanCoversTheAmountOfTheSquare) {
    // On a square, equal angles from the centre do not cover equal areas, but
    // the quarter turns do; and a full turn covers it all.
    struct Case {
        float amount;
        float area;
    } cases[] = {{0.125f, 0.125f}, {0.25f, 0.25f}, {0.5f, 0.5f}, {0.75f, 0.75f}, {1, 1}, {1.5f, 1}};
    for (bool clockwise : {true, false})
        for (const Case& c : cases)
            EXPECT_NEAR(FanArea(RadialFill::Fan(c.amount, clockwise)), c.area, 1e-5f)
                << c.amount << (clockwise ? " clockwise" : " counter-clockwise");
}

TEST(RadialFill, StartsAtTheTopAndTurnsTheAskedWay) {
    auto cw = RadialFill::Fan(0.25f, true);
    auto ccw = RadialFill::Fan(0.25f, false);
    ASSERT_GE(cw.size(), 3u);
    EXPECT_EQ(cw[0], Vec2(0.5f, 0.5f));
    EXPECT_EQ(cw[1], Vec2(0.5f, 0));
    EXPECT_NEAR(cw.back().x, 1, 1e-6f);  // a quarter clockwise ends at the right edge
    EXPECT_NEAR(cw.back().y, 0.5f, 1e-6f);
    EXPECT_NEAR(ccw.back().x, 0, 1e-6f);  // counter-clockwise at the left
    EXPECT_TRUE(RadialFill::Fan(0, true).empty());
    EXPECT_TRUE(RadialFill::Fan(-1, true).empty());
    EXPECT_TRUE(RadialFill::Fan(NAN, true).empty());
}

}  // namespace
