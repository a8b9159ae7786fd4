/*
 * Checks the geometry behind pointer hits: whether a point lies in a box or circle after the
 * object's transform, whether two shapes overlap, and where a collider's centre falls on the
 * screen. Point tests go through real objects in the fixture's scene. The overlap table fills
 * ColliderShape by hand and needs no objects. Screen positions rest on the fixture's camera for
 * world objects and on a canvas for UI.
 */
#include <gtest/gtest.h>

#include "engine/input/box_collider2d.h"
#include "engine/input/circle_collider2d.h"
#include "engine/input/collider_queries.h"
#include "engine/render/canvas.h"
#include "input_fixture.h"

using namespace engine;
using engine::test::InputFixture;

namespace {

class ColliderTest : public InputFixture {};

struct PointCase {
    Vec2 point;
    bool inside;
};

}  // namespace

TEST_F(ColliderTest, BoxFollowsOffsetScaleAndRotation) {
    GameObject* parent = Make("Parent", {10, 0, 0});
    parent->GetTransform().SetLocalScale({2, 1, 1});
    GameObject* o = Make("Plank", {1, 0, 0}, parent);  // world (12, 0)
    o->GetTransform().SetLocalEulerZ(90);
    auto* box = o->AddComponent<BoxCollider2D>();
    box->Size = {4, 1};
    box->Offset = {1, 0};
    // Turned a quarter, the 4-long side runs along world y, where the parent
    // does not stretch; the 1-wide side runs along x and is stretched to 2.
    // The offset points up by 1 from (12, 0).
    EXPECT_NEAR(box->WorldCenter().x, 12, 1e-4);
    EXPECT_NEAR(box->WorldCenter().y, 1, 1e-4);
    // The box covers x from 11 to 13 and y from -1 to 3. So (12, 3.2) is past its top and (13.1,
    // 1) past its right side.
    const PointCase cases[] = {
        {{12, 1}, true},     {{12, 2.9f}, true},  {{12, -0.9f}, true}, {{12.45f, 1}, true},
        {{12.95f, 1}, true}, {{12, 3.2f}, false}, {{13.1f, 1}, false}, {{10, 1}, false},
    };
    for (const PointCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "(" << c.point.x << ", " << c.point.y << ")");
        EXPECT_EQ(box->OverlapPoint(c.point), c.inside);
    }
}

TEST_F(ColliderTest, CircleStaysRoundWithTheLargerScale) {
    GameObject* o = Make("Ball", {0, 0, 0});
    o->GetTransform().SetLocalScale({3, 1, 1});
    auto* circle = o->AddComponent<CircleCollider2D>();
    // The larger scale, 3, applies in both directions and makes the radius 1.5. The point (0, 1.4)
    // is inside although y is not stretched, while (1.1, 1.1) is about 1.56 away and misses.
    circle->Radius = 0.5f;
    EXPECT_TRUE(circle->OverlapPoint({0, 1.4f}));
    EXPECT_TRUE(circle->OverlapPoint({-1.4f, 0}));
    EXPECT_FALSE(circle->OverlapPoint({1.1f, 1.1f}));
}

TEST_F(ColliderTest, ShapesSquashedToNothingAreNeverHit) {
    GameObject* o = Make("Hidden", {0, 0, 0});
    o->GetTransform().SetLocalScale({0, 0, 0});
    auto* box = o->AddComponent<BoxCollider2D>();
    // Even the box's own centre misses, where a plain comparison of distance 0 with half size 0
    // would count as a hit.
    EXPECT_FALSE(box->OverlapPoint({0, 0}));
    EXPECT_FALSE(box->OverlapPoint({5, 5}));
}

TEST_F(ColliderTest, ShapeOverlapTable) {
    auto box = [](Vec2 c, Vec2 half, float deg = 0) {
        ColliderShape s;
        s.Center = c;
        float r = deg * kDeg2Rad;
        // The half sides are vectors, so the turn is stored in them: at 45 degrees a half size of
        // 1 becomes about (0.71, 0.71), and the corners lie 1.41 from the centre along the axes.
        s.HalfX = Vec2{std::cos(r), std::sin(r)} * half.x;
        s.HalfY = Vec2{-std::sin(r), std::cos(r)} * half.y;
        return s;
    };
    auto circle = [](Vec2 c, float r) {
        ColliderShape s;
        s.Type = ColliderShape::Kind::Circle;
        s.Center = c;
        s.Radius = r;
        return s;
    };
    // Touching edges count as overlap, while a box with no width overlaps nothing, even inside
    // another. The turned box reaches x = 1.41, past the other's edge at 1.3. The circle at (1.8,
    // 1.8) is about 1.13 from the corner (1, 1), more than its radius.
    struct Case {
        const char* name;
        ColliderShape a, b;
        bool overlap;
    } cases[] = {
        {"boxes apart", box({0, 0}, {1, 1}), box({2.5f, 0}, {1, 1}), false},
        {"boxes touching", box({0, 0}, {1, 1}), box({2, 0}, {1, 1}), true},
        {"turned box reaches by its corner", box({0, 0}, {1, 1}, 45), box({2.3f, 0}, {1, 1}), true},
        {"turned box misses on the diagonal", box({0, 0}, {1, 1}, 45), box({2.5f, 2.5f}, {1, 1}), false},
        {"circles apart", circle({0, 0}, 1), circle({2.1f, 0}, 1), false},
        {"circles crossing", circle({0, 0}, 1), circle({1.9f, 0}, 1), true},
        {"circle at a box corner misses", box({0, 0}, {1, 1}), circle({1.8f, 1.8f}, 1), false},
        {"circle at a box side", circle({0, 1.9f}, 1), box({0, 0}, {1, 1}), true},
        {"empty box", box({0, 0}, {0, 1}), box({0, 0}, {1, 1}), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ColliderShape::Overlap(c.a, c.b), c.overlap);
        // The answer must not depend on which shape comes first, so the mixed box and circle pairs
        // are run both ways too.
        EXPECT_EQ(ColliderShape::Overlap(c.b, c.a), c.overlap);
    }
}

TEST_F(ColliderTest, AutomationSeesTheFirstEnabledColliderOnTheScreen) {
    GameObject* o = Make("Cup", {1, 2, 0});
    EXPECT_FALSE(HasCollider(*o));
    EXPECT_FALSE(ColliderScreenCenter(*o).has_value());
    auto* off = o->AddComponent<BoxCollider2D>();
    off->SetEnabled(false);
    auto* on = o->AddComponent<CircleCollider2D>();
    on->Offset = {1, 0};
    EXPECT_TRUE(HasCollider(*o));
    std::optional<Vec2> px = ColliderScreenCenter(*o);
    ASSERT_TRUE(px.has_value());
    // The circle's centre is world (2, 2), which gives pixel (1176, 324), as screen y grows
    // downwards. The disabled box would have given x = 1068.
    EXPECT_NEAR(px->x, 960 + 2 * 108, 1e-3);
    EXPECT_NEAR(px->y, 540 - 2 * 108, 1e-3);

    GameObject* ui = Make("UI");
    ui->AddComponent<Canvas>();
    // Under a canvas of this screen size one unit is one pixel from the centre: 960 + 100 and 540
    // + 100.
    GameObject* button = Make("Play", {100, -100, 0}, ui);
    button->AddComponent<BoxCollider2D>()->Size = {200, 80};
    px = ColliderScreenCenter(*button);
    ASSERT_TRUE(px.has_value());
    EXPECT_NEAR(px->x, 1060, 1e-3);
    EXPECT_NEAR(px->y, 640, 1e-3);
}
