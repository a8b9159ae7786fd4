/*
 * Checks the camera's mapping between world units and screen pixels, and which camera counts as
 * the main one. OrthographicSize is half the view height in world units, so the width follows from
 * the screen's shape. Pixel y grows downwards while world y grows upwards, and the expected values
 * include that flip. The screen size is shared state, so a test sets it before asking the camera
 * anything.
 */
#include "engine/render/camera.h"

#include <gtest/gtest.h>

#include "render_fixture.h"

using namespace engine;
using engine::test::RenderFixture;

namespace {

struct ViewCase {
    int w, h;
    Vec3 camPos;
    float ortho;
};

class CameraTest : public RenderFixture {
  protected:
    Camera* MakeCamera(Vec3 pos, float ortho, int depth = 0, const char* name = "Cam") {
        auto* cam = Make(name, pos)->AddComponent<Camera>();
        cam->OrthographicSize = ortho;
        cam->Depth = depth;
        return cam;
    }
};

}  // namespace

TEST_F(CameraTest, ScreenAndWorldRoundTripOnEveryScreenShape) {
    const ViewCase cases[] = {
        {1920, 1080, {0, 0, -10}, 5}, {1080, 1920, {3, -2, -10}, 5},   {2048, 1536, {-7.5f, 4, 0}, 8.2f},
        {800, 600, {0, 0, 0}, 0.5f},  {2960, 1440, {100, 50, -3}, 12},
    };
    for (const ViewCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " ortho " << c.ortho);
        Screen::SetSize(c.w, c.h);
        Camera* cam = MakeCamera(c.camPos, c.ortho);
        // For 1920x1080 and size 5 this is 5 * 1920 / 1080 = 8.89 units to each side of the
        // camera.
        float halfW = c.ortho * c.w / c.h;
        // The corners and the centre land where an orthographic view puts them.
        Vec3 topLeft = cam->ScreenToWorld({0, 0});
        EXPECT_NEAR(topLeft.x, c.camPos.x - halfW, 1e-3);
        EXPECT_NEAR(topLeft.y, c.camPos.y + c.ortho, 1e-3);
        // The point lands on the plane z = 0 whatever the camera's own z is, -10 and -3 alike.
        EXPECT_EQ(topLeft.z, 0);
        Vec3 centre = cam->ScreenToWorld({c.w / 2.0f, c.h / 2.0f});
        EXPECT_NEAR(centre.x, c.camPos.x, 1e-3);
        EXPECT_NEAR(centre.y, c.camPos.y, 1e-3);
        // In the 800x600 case y 903 lies below the screen, so the conversions must carry on past
        // the edges and not clamp.
        for (Vec2 px :
             {Vec2{0, 0}, Vec2{17.5f, 903}, Vec2{static_cast<float>(c.w), static_cast<float>(c.h)}}) {
            Vec2 back = cam->WorldToScreen(cam->ScreenToWorld(px));
            EXPECT_NEAR(back.x, px.x, 1e-2);
            EXPECT_NEAR(back.y, px.y, 1e-2);
        }
        Rect r = cam->WorldRect();
        EXPECT_NEAR(r.W, 2 * halfW, 1e-3);
        EXPECT_NEAR(r.H, 2 * c.ortho, 1e-3);
        EXPECT_NEAR(r.Center().x, c.camPos.x, 1e-3);
        EXPECT_NEAR(cam->Aspect(), static_cast<float>(c.w) / c.h, 1e-5);
        // Removes this case's camera before the next one is made; the Tick lets the destruction
        // run its course.
        GameObject::Destroy(cam->GetGameObject());
        runtime.Tick(1 / 60.f);
    }
}

TEST_F(CameraTest, WorldToScreenIgnoresDepthAndYGoesUp) {
    Camera* cam = MakeCamera({0, 0, -10}, 5);
    Vec2 a = cam->WorldToScreen({1, 1, 0});
    Vec2 b = cam->WorldToScreen({1, 1, -7});
    EXPECT_EQ(a, b);
    EXPECT_LT(a.y, 540.0f);  // up in the world is up on the screen
    // 1080 pixels over 2 * 5 units is 108 per unit.
    EXPECT_NEAR(a.x, 960 + 108, 1e-3);
}

TEST_F(CameraTest, MainPrefersTheTaggedCameraElseTheLowestDepth) {
    EXPECT_EQ(Camera::Main(), nullptr);
    Camera* high = MakeCamera({}, 5, 3, "High");
    Camera* low = MakeCamera({}, 5, -1, "Low");
    EXPECT_EQ(Camera::Main(), low);
    high->GetGameObject()->SetTag("MainCamera");
    EXPECT_EQ(Camera::Main(), high);
    high->GetGameObject()->SetActive(false);
    EXPECT_EQ(Camera::Main(), low);
    low->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), nullptr);
    high->GetGameObject()->SetActive(true);
    EXPECT_EQ(Camera::Main(), high);
}

TEST_F(CameraTest, ZeroSizeIsRefusedAndNoCameraDividesByZero) {
    // One zero side rejects the whole call: the height of 100 is not taken either.
    Screen::SetSize(0, 100);
    EXPECT_EQ(Screen::Width(), 1920);
    EXPECT_EQ(Screen::Height(), 1080);
    Camera* cam = MakeCamera({}, 0);
    Vec2 px = cam->WorldToScreen({0.001f, 0, 0});
    EXPECT_TRUE(std::isfinite(px.x));
}
