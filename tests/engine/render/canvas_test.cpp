/*
 * Checks the canvas coordinate system and the lookup of canvases up the hierarchy. A canvas is
 * 1080 units high on each screen tested, with its origin in the centre and y upwards, so one unit
 * is screen height / 1080 pixels and only the visible width varies. Objects below a canvas hold
 * their world position in these units, which links the transform test to the point conversions.
 */
#include "engine/render/canvas.h"

#include <gtest/gtest.h>

#include "render_fixture.h"

using namespace engine;
using engine::test::RenderFixture;

namespace {

// One screen size with the same point twice: in canvas units from the centre, y up, and in pixels
// from the top left, y down. At 1280x720, (-300, 150) shrinks by 2/3 to (-200, 100) and lands at
// 640 - 200, 360 - 100.
struct CanvasCase {
    int w, h;
    Vec2 canvasPoint;
    Vec2 expectedPx;
};

class CanvasTest : public RenderFixture {};

}  // namespace

TEST_F(CanvasTest, CanvasUnitsMatchTheScreenHeightFromTheCentre) {
    const CanvasCase cases[] = {
        {1920, 1080, {0, 0}, {960, 540}},      {1920, 1080, {960, 540}, {1920, 0}},
        {1280, 720, {960, -540}, {1280, 720}}, {1280, 720, {-300, 150}, {440, 260}},
        {2400, 1080, {1200, 0}, {2400, 540}},  // a wider screen shows more canvas units
        {1080, 2160, {100, 100}, {740, 880}},  // k = 2
    };
    for (const CanvasCase& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.w << "x" << c.h << " (" << c.canvasPoint.x << ", " << c.canvasPoint.y << ")");
        Screen::SetSize(c.w, c.h);
        auto* canvas = Make("UI")->AddComponent<Canvas>();
        Vec2 px = canvas->CanvasToScreen(c.canvasPoint);
        EXPECT_NEAR(px.x, c.expectedPx.x, 1e-3);
        EXPECT_NEAR(px.y, c.expectedPx.y, 1e-3);
        Vec2 back = canvas->ScreenToCanvas(px);
        EXPECT_NEAR(back.x, c.canvasPoint.x, 1e-3);
        EXPECT_NEAR(back.y, c.canvasPoint.y, 1e-3);
        EXPECT_NEAR(canvas->VisibleSize().y, 1080, 1e-3);
        EXPECT_NEAR(canvas->VisibleSize().x, 1080.0f * c.w / c.h, 1e-2);
    }
}

TEST_F(CanvasTest, ObjectsBelowUseCanvasUnitsThroughTheCanvasTransform) {
    Screen::SetSize(1280, 720);
    GameObject* root = Make("UI");
    auto* canvas = root->AddComponent<Canvas>();
    GameObject* panel = Make("Panel", {200, 100, 0}, root);
    GameObject* icon = Make("Icon", {10, 0, 0}, panel);
    panel->GetTransform().SetLocalScale({2, 2, 1});
    // The panel's scale doubles the icon's offset: 200 + 2 * 10 = 220 units, which 2/3 turns into
    // 146.67 pixels right of the centre.
    Vec2 px = canvas->WorldToScreen(icon->GetTransform().Position());
    EXPECT_NEAR(px.x, 640 + (200 + 20) * 2.0f / 3, 1e-3);
    EXPECT_NEAR(px.y, 360 - 100 * 2.0f / 3, 1e-3);
    Vec3 w = canvas->ScreenToWorld(px);
    EXPECT_NEAR(w.x, 220, 1e-3);
    EXPECT_NEAR(w.y, 100, 1e-3);
    EXPECT_NEAR(canvas->ScaleOnScreen({2, 2}).x, 4.0f / 3, 1e-5);
}

TEST_F(CanvasTest, CanvasOfFindsTheNearestAndRootCanvasOfTheOutermost) {
    GameObject* world = Make("World");
    GameObject* outer = Make("UI");
    auto* outerCanvas = outer->AddComponent<Canvas>();
    GameObject* popup = Make("Popup", {}, outer);
    auto* innerCanvas = popup->AddComponent<Canvas>();
    GameObject* label = Make("Label", {}, popup);
    GameObject* plain = Make("Plain", {}, outer);
    EXPECT_EQ(CanvasOf(*world), nullptr);
    EXPECT_EQ(CanvasOf(*label), innerCanvas);
    EXPECT_EQ(CanvasOf(*plain), outerCanvas);
    EXPECT_EQ(CanvasOf(*outer), outerCanvas);
    EXPECT_EQ(RootCanvasOf(*label), outerCanvas);
    EXPECT_TRUE(CanvasChainEnabled(*label));
    innerCanvas->SetEnabled(false);
    EXPECT_FALSE(CanvasChainEnabled(*label));
    EXPECT_TRUE(CanvasChainEnabled(*plain));
    // An object with no canvas at all gives false, not true by default.
    EXPECT_FALSE(CanvasChainEnabled(*world));
}
