/*
 * Covers two queries on a single object: what it draws, with its alpha, and where it lands on the
 * screen. The description is a snapshot, so the tests ask again after each change. The position
 * goes through the canvas above the object if there is one, else through the main camera.
 */
#include "engine/render/draw_info.h"

#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/render/image.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text.h"
#include "render_fixture.h"

using namespace engine;
using engine::test::RenderFixture;

namespace {
class DrawInfoTest : public RenderFixture {};
}  // namespace

TEST_F(DrawInfoTest, DescribesPictureAlphaAndText) {
    GameObject* ball = Make("Ball");
    auto* sprite = ball->AddComponent<SpriteRenderer>();
    sprite->Sprite = "pictures/menu/ball.svg";
    sprite->SetAlpha(0.25f);
    DrawInfo info = DescribeDrawing(*ball);
    EXPECT_TRUE(info.draws);
    EXPECT_FLOAT_EQ(info.alpha, 0.25f);
    EXPECT_EQ(info.sprite, "pictures/menu/ball.svg");
    EXPECT_FALSE(info.hasText);

    GameObject* label = Make("Label");
    auto* text = label->AddComponent<Text>();
    text->Value = "Молодец!";
    text->SetAlpha(0.5f);
    info = DescribeDrawing(*label);
    EXPECT_TRUE(info.hasText);
    EXPECT_EQ(info.text, "Молодец!");
    EXPECT_FLOAT_EQ(info.alpha, 0.5f);
    EXPECT_TRUE(info.sprite.empty());

    GameObject* empty = Make("Empty");
    info = DescribeDrawing(*empty);
    EXPECT_FALSE(info.draws);
}

TEST_F(DrawInfoTest, InactiveOrDisabledDoesNotDraw) {
    GameObject* o = Make("Star");
    auto* image = o->AddComponent<Image>();
    image->Sprite = "pictures/star.svg";
    o->SetActive(false);
    DrawInfo info = DescribeDrawing(*o);
    EXPECT_FALSE(info.draws);
    // The description still names the picture of an inactive object, so callers must test draws
    // and not whether sprite is empty.
    EXPECT_EQ(info.sprite, "pictures/star.svg");
    o->SetActive(true);
    image->SetEnabled(false);
    EXPECT_FALSE(DescribeDrawing(*o).draws);
    image->SetEnabled(true);
    EXPECT_TRUE(DescribeDrawing(*o).draws);
}

TEST_F(DrawInfoTest, ScreenPositionGoesThroughTheCanvasOrTheMainCamera) {
    Screen::SetSize(1280, 720);
    GameObject* thing = Make("Thing", {1, 1, 4});
    // Without a camera the answer is (0, 0), which is also the top left pixel, so the result alone
    // cannot tell the two apart.
    EXPECT_EQ(ScreenPositionOf(*thing), (Vec2{0, 0}));  // no camera yet
    auto* cam = Make("Cam", {1, 0, -10})->AddComponent<Camera>();
    cam->OrthographicSize = 2;  // 180 px per unit
    Vec2 p = ScreenPositionOf(*thing);
    EXPECT_NEAR(p.x, 640, 1e-3);
    // The thing shares its x with the camera and sits one unit higher, which is 720 / (2 * 2) =
    // 180 pixels.
    EXPECT_NEAR(p.y, 360 - 180, 1e-3);

    GameObject* ui = Make("UI");
    ui->AddComponent<Canvas>();
    GameObject* button = Make("Button", {-960, 540, 0}, ui);
    p = ScreenPositionOf(*button);
    // At 2/3 pixel per unit, -960 and 540 become 640 left of and 360 above the centre.
    EXPECT_NEAR(p.x, 0, 1e-3);
    EXPECT_NEAR(p.y, 0, 1e-3);
}
