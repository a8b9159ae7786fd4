/*
 * Pins the contract of the seeded generator: an int range leaves out its upper bound, a float
 * range may return either end, and the seed fixes the draws that follow.
 */
#include "engine/core/random.h"

#include <gtest/gtest.h>

#include <set>

using engine::Random;

TEST(RandomTest, IntegerBoundsIncludeLowerExcludeUpper) {
    Random::InitState(7);
    std::set<int> seen;
    // With 2000 draws over six values, a missing one means a wrong bound, not bad luck.
    for (int i = 0; i < 2000; ++i) seen.insert(Random::Range(9, 15));
    EXPECT_EQ(seen, (std::set<int>{9, 10, 11, 12, 13, 14}));
    EXPECT_EQ(Random::Range(4, 4), 4);
    // An empty or reversed range gives the first argument.
    EXPECT_EQ(Random::Range(4, 3), 4);
    EXPECT_EQ(Random::Range(-3, -2), -3);
}

TEST(RandomTest, FloatBoundsIncludeBothEnds) {
    Random::InitState(1);
    for (int i = 0; i < 10000; ++i) {
        float v = Random::Range(1.75f, 2.25f);
        ASSERT_GE(v, 1.75f);
        ASSERT_LE(v, 2.25f);
    }
    EXPECT_EQ(Random::Range(2.0f, 2.0f), 2.0f);
}

TEST(RandomTest, SeedReplaysTheSameDraws) {
    auto draw = [] {
        std::vector<int> v;
        for (int i = 0; i < 20; ++i) v.push_back(Random::Range(0, 1000));
        return v;
    };
    Random::InitState(42);
    auto a = draw();
    Random::InitState(42);
    EXPECT_EQ(a, draw());
}
