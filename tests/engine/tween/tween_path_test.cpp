#include "engine/tween/tween_path.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "tests/engine/tween/tween_test_support.h"

namespace engine::tween_test {
namespace {

TEST(TweenPathShape, StraightSegmentsAreMeasuredByLength) {
    // Lengths 1 and 3: a quarter of the way is the corner.
    TweenPath path({{0, 0, 0}, {1, 0, 0}, {1, 3, 0}}, PathType::Linear, 1);
    EXPECT_NEAR(path.Length(), 4.0f, 1e-5f);
    ExpectNear(path.PointAt(0.25f), {1, 0, 0});
    ExpectNear(path.PointAt(0.625f), {1, 1.5f, 0});
    ExpectNear(path.PointAt(0), {0, 0, 0});
    ExpectNear(path.PointAt(1), {1, 3, 0});
    ExpectNear(path.PointAt(1.3f), {1, 3, 0});  // overshoot stays on the end
    ExpectNear(path.PointAt(-0.2f), {0, 0, 0});
}

TEST(TweenPathShape, CatmullRomPassesThroughEveryPointIn3D) {
    std::vector<Vec3> points = {{0, 0, 0}, {2, 1, -1}, {3, 4, 2}, {-1, 5, 0}};
    TweenPath path(points, PathType::CatmullRom, 10);
    for (size_t i = 0; i < points.size(); ++i) ExpectNear(path.Evaluate(static_cast<float>(i)), points[i]);
    // Curved: longer than the straight line through the points.
    TweenPath straight(points, PathType::Linear, 10);
    EXPECT_GT(path.Length(), straight.Length());
}

TEST(TweenPathShape, EqualFractionsAreEqualLengthsAlongTheCurve) {
    // Very uneven segments: the raw curve parameter would run 10x faster on the long one.
    TweenPath path({{0, 0, 0}, {1, 1, 0}, {11, 1, 5}}, PathType::CatmullRom, 20);
    std::vector<float> steps;
    Vec3 prev = path.PointAt(0);
    for (int i = 1; i <= 50; ++i) {
        Vec3 p = path.PointAt(i / 50.0f);
        steps.push_back((p - prev).Length());
        prev = p;
    }
    auto [lo, hi] = std::minmax_element(steps.begin(), steps.end());
    // Within a sample span the speed still follows the curve's own parameter;
    // the raw parameter would give about 10x here.
    EXPECT_LT(*hi / *lo, 1.1f);
}

TEST(TweenPathShape, DegeneratePathsStayPut) {
    ExpectNear(TweenPath({{1, 2, 3}}, PathType::CatmullRom, 10).PointAt(0.5f), {1, 2, 3});
    ExpectNear(TweenPath({{1, 2, 3}, {1, 2, 3}}, PathType::CatmullRom, 10).PointAt(0.5f), {1, 2, 3});
    EXPECT_EQ(TweenPath({}, PathType::Linear, 0).Length(), 0.0f);
}

TEST_F(TweenTest, TheBubblePathStartsWhereTheBubbleIsAndEndsOnTheLastWayPoint) {
    GameObject* bubble = MakeObject("bubble", {0, -1, 0});
    std::vector<Vec3> way = {{0.5f, 0, 0}, {-0.5f, 1, 0.5f}, {0, 2, 0}};
    bubble->GetTransform().SetLocalPosition({0, -2, 0});  // moved before the first update
    std::vector<Vec3> seen;
    auto h =
        Tweens::LocalPath(bubble, way, 0.7f, PathType::CatmullRom, 10)->SetEase(Ease::Linear)->OnUpdate([&] {
            seen.push_back(bubble->GetTransform().LocalPosition());
        });
    runtime.Tick(0.0f);
    ExpectNear(seen.front(), {0, -2, 0});
    Frames(7, 0.1f);
    ExpectNear(bubble->GetTransform().LocalPosition(), {0, 2, 0});
    EXPECT_FALSE(h.IsActive());
    // It passes close by every way point.
    TweenPath reference({{0, -2, 0}, way[0], way[1], way[2]}, PathType::CatmullRom, 10);
    for (Vec3 w : way) {
        float nearest = 1e9f;
        for (int i = 0; i <= 700; ++i)
            nearest = std::min(nearest, (reference.PointAt(i / 700.0f) - w).Length());
        EXPECT_LT(nearest, 0.02f);
    }
}

TEST_F(TweenTest, ALinearPathMovesAtConstantSpeed) {
    GameObject* o = MakeObject();
    Tweens::LocalPath(o, {{1, 0, 0}, {1, 3, 0}}, 1.0f, PathType::Linear, 1)->SetEase(Ease::Linear);
    runtime.Tick(0.25f);
    ExpectNear(o->GetTransform().LocalPosition(), {1, 0, 0});
    runtime.Tick(0.5f);
    ExpectNear(o->GetTransform().LocalPosition(), {1, 2, 0});
}

TEST_F(TweenTest, APathWithNoWayPointsOnlyTakesTime) {
    GameObject* o = MakeObject("o", {3, 3, 3});
    int completions = 0;
    Tweens::LocalPath(o, {}, 0.2f)->OnComplete([&] { ++completions; });
    Frames(2, 0.1f);
    ExpectNear(o->GetTransform().LocalPosition(), {3, 3, 3});
    EXPECT_EQ(completions, 1);
}

}  // namespace
}  // namespace engine::tween_test
