#include "engine/platform/sdl/sdl_renderer.h"

#include <gtest/gtest.h>

#include "engine/core/log_capture.h"
#include "engine/platform/sdl/offscreen_renderer.h"
#include "engine/render/camera.h"
#include "engine/render/mask.h"
#include "engine/render/text.h"
#include "tests/platform_sdl/sdl_test_scene.h"

using namespace engine;
using sdltest::Near;
using sdltest::PictureScene;

namespace {

const Color kBlack{0, 0, 0, 1};
const Color kRed{1, 0, 0, 1};
const Color kGreen{0, 1, 0, 1};

// Screen pixels: the canvas centre is (100, 50); canvas y grows upwards.
TEST(SdlRenderer, PlacesTintsAndFadesPictures) {
    PictureScene s;
    s.AddImage("Red", "red_square.svg", {40, 40}, {-50, 0});
    Image* green = s.AddImage("Green", "green_square.svg", {40, 40}, {50, 0});
    green->Color = {1, 1, 1, 0.5f};
    s.Draw();
    EXPECT_TRUE(Near(s.Pixel(50, 50), kRed));
    EXPECT_TRUE(Near(s.Pixel(50, 25), kBlack)) << "outside the 40 x 40 box";
    EXPECT_TRUE(Near(s.Pixel(150, 50), {0, 0.5f, 0, 1})) << "half alpha over black";
    EXPECT_TRUE(Near(s.Pixel(100, 50), kBlack));

    green->Color = {1, 0, 0, 1};  // a tint multiplies: green times red is black
    s.Draw();
    EXPECT_TRUE(Near(s.Pixel(150, 50), kBlack));
}

TEST(SdlRenderer, KeepsTheShapeOnlyWhenAskedTo) {
    PictureScene s;
    // A 2:1 picture in a square box: fitted it is 80 x 40, stretched 80 x 80.
    Image* wide = s.AddImage("Wide", "red_wide.svg", {80, 80});
    wide->PreserveAspect = true;
    s.Draw();
    EXPECT_TRUE(Near(s.Pixel(100, 50), kRed));
    EXPECT_TRUE(Near(s.Pixel(100, 25), kBlack)) << "above the fitted picture";
    EXPECT_TRUE(Near(s.Pixel(100, 75), kBlack)) << "below it";
    wide->PreserveAspect = false;
    s.Draw();
    EXPECT_TRUE(Near(s.Pixel(100, 15), kRed));
    EXPECT_TRUE(Near(s.Pixel(100, 85), kRed));
}

TEST(SdlRenderer, TurnsPicturesAboutTheirCentre) {
    PictureScene s;
    // A 80 x 20 bar turned a quarter is a 20 x 80 bar.
    Image* bar = s.AddImage("Bar", "red_wide.svg", {80, 20});
    s.Draw();
    EXPECT_TRUE(Near(s.Pixel(130, 50), kRed));
    EXPECT_TRUE(Near(s.Pixel(100, 20), kBlack));
    bar->GetTransform().SetLocalEulerZ(90);
    s.Draw();
    EXPECT_TRUE(Near(s.Pixel(130, 50), kBlack));
    EXPECT_TRUE(Near(s.Pixel(100, 20), kRed));
}

// SDL's software drawing (the browser's fallback) turns a picture into a copy
// it keeps while the angle, to the nearest step, holds: a sway that stays
// within a step turns nothing anew, the tint goes on as the copy is drawn, two
// parts sharing a picture at two angles keep a copy each, and copies of
// pictures gone are let go.
TEST(SdlRenderer, TurnedPicturesAreDrawnFromACopyWhileTheirAngleHolds) {
    PictureScene s(OffscreenRenderer::Drawing::Sdl);
    Image* left = s.AddImage("Left", "red_wide.svg", {80, 20}, {-50, 0});
    left->GetTransform().SetLocalEulerZ(90);
    s.Draw();
    SdlRenderer& drawer = *s.Offscreen().Drawer();
    EXPECT_EQ(drawer.Turned().Made, 1u);
    EXPECT_TRUE(Near(s.Pixel(50, 15), kRed)) << "the upright bar reaches from y 10 to 90";
    EXPECT_TRUE(Near(s.Pixel(80, 50), kBlack));

    left->GetTransform().SetLocalEulerZ(90 + SdlRenderer::kTurnStep * 0.4f);
    left->Color = {1, 1, 1, 0.5f};
    s.Draw();
    EXPECT_EQ(drawer.Turned().Made, 1u) << "within the same step";
    EXPECT_EQ(drawer.Turned().Reused, 1u);
    EXPECT_TRUE(Near(s.Pixel(50, 50), {0.5f, 0, 0, 1})) << "half alpha over black, put on the kept copy";

    // The same picture at 45 degrees: its right end up and to the right.
    left->Color = {1, 1, 1, 1};
    Image* right = s.AddImage("Right", "red_wide.svg", {80, 20}, {50, 0});
    right->GetTransform().SetLocalEulerZ(45);
    for (int frame = 0; frame < 3; ++frame) s.Draw();
    EXPECT_EQ(drawer.Turned().Made, 2u) << "each angle turned once, not once a frame";
    EXPECT_EQ(drawer.TurnedCopies(), 2u);
    EXPECT_TRUE(Near(s.Pixel(50, 15), kRed));
    EXPECT_TRUE(Near(s.Pixel(170, 30), kRed));
    EXPECT_TRUE(Near(s.Pixel(170, 70), kBlack));

    // A turn of a step more is a new copy; the old one goes unused.
    right->GetTransform().SetLocalEulerZ(45 + SdlRenderer::kTurnStep);
    s.Draw();
    EXPECT_EQ(drawer.Turned().Made, 3u);
    left->GetGameObject()->SetActive(false);
    right->GetGameObject()->SetActive(false);
    for (uint64_t frame = 0; frame <= SdlRenderer::kTurnedIdleFrames; ++frame) s.Draw();
    EXPECT_EQ(drawer.TurnedCopies(), 0u);
}

TEST(SdlRenderer, MirrorsPicturesByNegativeScale) {
    PictureScene s;
    std::ofstream(s.Dir() / "halves.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">)"
        << R"(<rect width="50" height="100" fill="#FF0000"/>)"
        << R"(<rect x="50" width="50" height="100" fill="#00FF00"/></svg>)";
    Image* halves = s.AddImage("Halves", "halves.svg", {80, 80});
    s.Draw();
    EXPECT_TRUE(Near(s.Pixel(80, 50), kRed));
    EXPECT_TRUE(Near(s.Pixel(120, 50), kGreen));
    halves->GetTransform().SetLocalScale({-1, 1, 1});
    s.Draw();
    EXPECT_TRUE(Near(s.Pixel(80, 50), kGreen));
    EXPECT_TRUE(Near(s.Pixel(120, 50), kRed));
}

TEST(SdlRenderer, TheFirstCameraClearsWithItsBackground) {
    PictureScene s;
    s.Draw();
    EXPECT_TRUE(Near(s.Pixel(5, 5), kBlack)) << "no camera: black";
    GameObject* o = GameObject::Create("Camera");
    o->AddComponent<Camera>()->Background = {0.2f, 0.4f, 0.6f, 1};
    s.Draw();
    EXPECT_TRUE(Near(s.Pixel(5, 5), {0.2f, 0.4f, 0.6f, 1}));
}

TEST(SdlRenderer, FillsAPieClockwiseFromTheTop) {
    PictureScene s;
    Image* pie = s.AddImage("Pie", "red_square.svg", {80, 80});
    pie->Fill = FillMethod::Radial360;
    pie->FillAmount = 0.25f;  // the top-right quarter
    s.Draw();
    EXPECT_TRUE(Near(s.Pixel(120, 30), kRed));
    EXPECT_TRUE(Near(s.Pixel(80, 30), kBlack));
    EXPECT_TRUE(Near(s.Pixel(120, 70), kBlack));
    pie->FillAmount = 0.75f;  // all but the top-left quarter
    s.Draw();
    EXPECT_TRUE(Near(s.Pixel(120, 70), kRed));
    EXPECT_TRUE(Near(s.Pixel(80, 70), kRed));
    EXPECT_TRUE(Near(s.Pixel(80, 30), kBlack));
    pie->FillClockwise = false;  // now the top-right quarter is the one left out
    s.Draw();
    EXPECT_TRUE(Near(s.Pixel(80, 30), kRed));
    EXPECT_TRUE(Near(s.Pixel(120, 30), kBlack));
}

TEST(SdlRenderer, MasksClipTheirChildren) {
    PictureScene s;
    GameObject* masked = GameObject::Create("Window", s.CanvasObject());
    masked->AddComponent<Mask>()->Size = {40, 40};
    s.AddImage("Big", "red_square.svg", {160, 90}, {0, 0}, masked);
    s.Draw();
    EXPECT_TRUE(Near(s.Pixel(100, 50), kRed));
    EXPECT_TRUE(Near(s.Pixel(100 + 25, 50), kBlack)) << "right of the mask";
    EXPECT_TRUE(Near(s.Pixel(100, 50 - 25), kBlack)) << "above the mask";
}

TEST(SdlRenderer, DrawsCyrillicTextInItsColour) {
    PictureScene s;
    GameObject* o = GameObject::Create("Label", s.CanvasObject());
    auto* label = o->AddComponent<Text>();
    label->Value = "Полянка";
    label->FontSize = 40;
    label->Box = {200, 100};
    label->Color = {0, 1, 0, 1};
    s.Draw();
    int green = 0, other = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x) {
            Color c = s.Pixel(x, y);
            if (Near(c, kGreen, 0.1f))
                ++green;
            else if (!Near(c, kBlack, 0.02f) && (c.r > 0.1f || c.b > 0.1f))
                ++other;
        }
    EXPECT_GT(green, 300) << "glyphs were drawn";
    EXPECT_EQ(other, 0) << "in the label's colour only";
    // Every glyph lies within the middle band the 40 px line takes.
    for (int x = 0; x < 200; ++x) EXPECT_TRUE(Near(s.Pixel(x, 5), kBlack));
}

TEST(SdlRenderer, AMissingPictureIsReportedOnceAndDrawsNothing) {
    PictureScene s;
    s.AddImage("Ghost", "no/such.svg", {80, 80});
    s.AddImage("Red", "red_square.svg", {20, 20}, {70, 0});
    LogCapture log;
    s.Draw();
    s.Draw();
    EXPECT_EQ(log.CountContaining("no/such.svg"), 1);
    EXPECT_TRUE(Near(s.Pixel(100, 50), kBlack));
    EXPECT_TRUE(Near(s.Pixel(170, 50), kRed)) << "the rest of the frame still draws";
}

}  // namespace
