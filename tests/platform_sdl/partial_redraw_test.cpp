#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>

#include "app/command_line.h"
#include "app/game_app.h"
#include "engine/core/game_object.h"
#include "engine/input/pointer_router.h"
#include "engine/platform/sdl/offscreen_renderer.h"
#include "engine/platform/sdl/sdl_renderer.h"
#include "engine/render/draw_info.h"
#include "engine/render/draw_list.h"
#include "engine/render/image.h"
#include "tests/platform_sdl/sdl_test_scene.h"
#include "tests/support/temp_dir.h"

using namespace engine;

namespace {

// The first pixel where two frames differ, or {-1, -1}.
std::pair<int, int> FirstDifference(const SDL_Surface* a, const SDL_Surface* b) {
    // A missing surface or another size is reported as a difference at the first pixel, so it
    // can't pass for equal frames.
    if (!a || !b || a->w != b->w || a->h != b->h) return {0, 0};
    for (int y = 0; y < a->h; ++y) {
        // Rows are found by pitch, which may be more than four bytes times the width; the padding
        // after the last pixel isn't compared.
        const auto* ra = static_cast<const Uint8*>(a->pixels) + static_cast<size_t>(y) * a->pitch;
        const auto* rb = static_cast<const Uint8*>(b->pixels) + static_cast<size_t>(y) * b->pitch;
        if (std::memcmp(ra, rb, static_cast<size_t>(a->w) * 4) == 0) continue;
        for (int x = 0; x < a->w; ++x)
            if (std::memcmp(ra + x * 4, rb + x * 4, 4) != 0) return {x, y};
    }
    return {-1, -1};
}

// Pixels in two rectangles would count twice, so the sum is the redrawn area only while the
// rectangles are disjoint.
long long Area(const std::vector<PixelRect>& rects) {
    long long sum = 0;
    for (const PixelRect& r : rects) sum += r.Area();
    return sum;
}

// Every frame drawn twice: whole on one target, only its changes over the last
// frame on the other.
struct SideBySide {
    OffscreenRenderer whole, changes;
    DrawList list;
    int partialFrames = 0, stillFrames = 0, wholeFrames = 0, frames = 0;
    long long redrawnPixels = 0;

    void Frame(Runtime& runtime, int w, int h) {
        std::string error;
        list.Build(runtime);
        ASSERT_TRUE(whole.Render(list, w, h, error)) << error;
        ASSERT_TRUE(changes.RenderChanges(list, w, h, error)) << error;
        SdlRenderer& d = *changes.Drawer();
        ++frames;
        if (d.Damage().empty())
            ++stillFrames;
        else if (!d.DamageIsWhole())
            ++partialFrames;
        else
            ++wholeFrames;
        redrawnPixels += Area(d.Damage());
        auto [x, y] = FirstDifference(whole.Surface(), changes.Surface());
        ASSERT_EQ(x, -1) << "frame " << frames << " differs at " << x << "," << y;
    }
};

// The real game on a fresh data folder, headless at 1280 x 800: first the
// consent panel over the animated menu (its panel and shade stretched, the
// menu moving beside and under it), then, consent given, the menu as a child
// sits in front of it: buttons in and moving. Each frame drawn in parts over
// the last is the whole frame, pixel for pixel.
TEST(PartialRedraw, TheConsentScreenAndTheAnimatedMenuLookTheSameDrawnInPartsAsDrawnWhole) {
    testsupport::TempDir data{"sdl_partial_menu"};
    const char* argv[] = {"polyanka",   "--headless",        "--size",      "1280x800", "--seed", "5",
                          "--data-dir", data.Path().c_str(), "--cache-dir", "none"};
    app::CommandLine cl = app::ParseCommandLine(10, argv);
    cl.assetsDir = POLYANKA_ASSETS_DIR;
    app::GameApp game;
    ASSERT_TRUE(game.Init(cl));
    // Past the splash and the film (behind the panel), the characters come in.
    for (int i = 0; i < 12 * 60; ++i) game.Step();
    // Three seconds of the consent screen.
    SideBySide consent;
    for (int i = 0; i < 180; ++i) {
        game.Step();
        consent.Frame(game.Runtime(), 1280, 800);
        if (HasFatalFailure()) return;
    }
    // The panel and shade over the menu do not make a frame whole: drawn in
    // parts as the characters beside and under them move.
    EXPECT_EQ(consent.wholeFrames, 1) << "the first";
    EXPECT_GT(consent.partialFrames, consent.frames / 2);
    EXPECT_LT(consent.redrawnPixels, 1280 * 800 + static_cast<long long>(consent.frames) * 1280 * 800 / 20);
    engine::GameObject* yes = game.Runtime().FindObject("Menu/Privacy/Block/Panel/Yes");
    ASSERT_NE(yes, nullptr);
    auto& router = game.Runtime().Service<engine::PointerRouter>();
    router.InjectPress(engine::ScreenPositionOf(*yes));
    game.Step();
    router.InjectRelease(engine::ScreenPositionOf(*yes));
    // Past the buttons coming in.
    for (int i = 0; i < 4 * 60; ++i) game.Step();
    SideBySide s;
    // Four seconds of the menu's animation at 60 frames a second.
    for (int i = 0; i < 240; ++i) {
        game.Step();
        s.Frame(game.Runtime(), 1280, 800);
        if (HasFatalFailure()) return;
    }
    RecordProperty("partial_frames", s.partialFrames);
    RecordProperty("redrawn_share_percent", static_cast<int>(100 * s.redrawnPixels / (240LL * 1280 * 800)));
    // The menu moves all the time, yet most frames are drawn in small parts.
    EXPECT_GT(s.partialFrames, s.frames * 3 / 4);
    EXPECT_LT(s.redrawnPixels, static_cast<long long>(s.frames) * 1280 * 800 / 8);
}

TEST(PartialRedraw, MovedTurnedClippedAndRemovedItemsLeaveNothingBehind) {
    sdltest::PictureScene scene;
    Image* red = scene.AddImage("Red", "red_square.svg", {40, 40});
    Image* blue = scene.AddImage("Blue", "blue_square.svg", {30, 30});
    Image* green = scene.AddImage("Green", "green_square.svg", {20, 60});
    SideBySide s;
    // Turns a failure inside Frame into a result, so that ASSERT_TRUE around the call ends the
    // test.
    auto frame = [&] {
        s.Frame(scene.Rt(), 200, 100);
        return !::testing::Test::HasFatalFailure();
    };
    // Gives the second target a frame to build on; without it the first change would be drawn
    // whole and prove nothing about parts.
    ASSERT_TRUE(frame());
    // Table of changes, each drawn against the frame before it.
    std::vector<std::function<void()>> changes = {
        [&] {
            // Fractions put the edges between pixels, so the damage has to take in pixels that are
            // touched only in part.
            red->GetTransform().SetLocalPosition({30.5f, 10.25f, 0});
        },
        [&] { blue->GetTransform().SetLocalEulerZ(33); },
        [&] {
            blue->GetTransform().SetLocalPosition({-60, -20, 0});
        },
        [&] {
            green->Color = {1, 1, 1, 0.5f};
        },
        [&] {
            // The minus sign mirrors the picture and 1.5 widens it from 40 to 60, so its bounds
            // must come out right from a negative scale.
            red->GetTransform().SetLocalScale({-1.5f, 1, 1});
        },
        [&] { blue->GetGameObject()->SetActive(false); },
        [&] { blue->GetGameObject()->SetActive(true); },
        [&] {
            // Nothing is drawn at the new place, yet the old one still has to be cleared.
            green->GetTransform().SetLocalPosition({400, 0, 0});
        },  // off the screen
        [&] { red->SetEnabled(false); },
    };
    for (auto& change : changes) {
        change();
        ASSERT_TRUE(frame());
    }
    EXPECT_GT(s.partialFrames, 0);
    ASSERT_TRUE(frame());
    EXPECT_TRUE(s.changes.Drawer()->Damage().empty()) << "a frame like the last draws nothing";
}

TEST(PartialRedraw, WhatAnOpaquePictureCoversIsNotDrawnAndShowsWholeOnceUncovered) {
    sdltest::PictureScene scene;
    Image* red = scene.AddImage("Red", "red_square.svg", {40, 40}, {-30, 0});
    Image* blue = scene.AddImage("Blue", "blue_square.svg", {30, 30}, {40, 10});
    // Last, so on top: the screen and more, like the menu's splash.
    Image* cover = scene.AddImage("Cover", "green_square.svg", {300, 300});
    SideBySide s;
    auto frame = [&] {
        s.Frame(scene.Rt(), 200, 100);
        return !::testing::Test::HasFatalFailure();
    };
    ASSERT_TRUE(frame());
    // The red square's middle is at 100 - 30 = 70, so this pixel would be red if the cover didn't
    // hide it.
    EXPECT_TRUE(sdltest::Near(s.changes.PixelAt(70, 50), {0, 1, 0, 1})) << "the cover";
    // Changes under the cover are no change to the frame.
    red->GetTransform().SetLocalPosition({10, -20, 0});
    blue->Color = {1, 1, 1, 0.5f};
    ASSERT_TRUE(frame());
    // Both items under the cover differ from the last frame, so empty damage means that hidden
    // items don't count in the comparison.
    EXPECT_TRUE(s.changes.Drawer()->Damage().empty()) << "nothing visible changed";
    // Each uncovering shows everything under it as it is now.
    std::vector<std::function<void()>> changes = {
        [&] {
            // Alpha just below 1 is enough to let the items below show through, so they have to be
            // drawn again, with the changes made while they were hidden.
            cover->Color = {1, 1, 1, 0.99f};
        },  // no longer opaque
        [&] {
            cover->Color = {1, 1, 1, 1};
        },  // covering again
        [&] {
            // The cover is 300 wide and now centred on x = 220, so it starts at 70 and leaves the
            // 70 columns to its left open.
            cover->GetTransform().SetLocalPosition({120, 0, 0});
        },  // half the screen now
        [&] {
            // Puts the square at x from 20 to 60, inside the open strip, out of a place that is
            // still covered.
            red->GetTransform().SetLocalPosition({-60, 0, 0});
        },
        [&] { cover->GetGameObject()->SetActive(false); },
    };
    for (auto& change : changes) {
        change();
        ASSERT_TRUE(frame());
    }
    EXPECT_TRUE(sdltest::Near(s.changes.PixelAt(40, 50), {1, 0, 0, 1})) << "red, where it moved meanwhile";
}

TEST(PartialRedraw, ANewOutputOrAForgottenFrameIsDrawnWhole) {
    sdltest::PictureScene scene;
    scene.AddImage("Red", "red_square.svg", {40, 40});
    OffscreenRenderer target;
    DrawList list;
    std::string error;
    list.Build(scene.Rt());
    ASSERT_TRUE(target.RenderChanges(list, 200, 100, error)) << error;
    EXPECT_TRUE(target.Drawer()->DamageIsWhole()) << "nothing kept yet";
    ASSERT_TRUE(target.RenderChanges(list, 200, 100, error));
    EXPECT_TRUE(target.Drawer()->Damage().empty());
    // The list and the size stay the same through all three calls, so only this call can make the
    // last one whole.
    target.Drawer()->ForgetFrame();
    ASSERT_TRUE(target.RenderChanges(list, 200, 100, error));
    EXPECT_TRUE(target.Drawer()->DamageIsWhole());
}

}  // namespace

TEST(PartialRedraw, PicturesGoneFromTheScreenGiveTheirMemoryBackAndStillOnesStay) {
    sdltest::PictureScene scene;
    Image* red = scene.AddImage("Red", "red_square.svg", {40, 40});
    Image* green = scene.AddImage("Green", "green_square.svg", {30, 30});
    Image* blue = scene.AddImage("Blue", "blue_square.svg", {30, 30});
    green->GetTransform().SetLocalPosition({70, 0, 0});
    blue->GetTransform().SetLocalPosition({-70, 0, 0});
    SideBySide s;
    s.Frame(scene.Rt(), 200, 100);
    ASSERT_FALSE(HasFatalFailure());
    TextureCache& textures = s.changes.Drawer()->Textures();
    ASSERT_EQ(textures.Count(), 3u);
    // Leaves the raster without a user, while green stays in the draw list although its pixels
    // don't change. The test tells these two apart.
    blue->GetGameObject()->SetActive(false);
    // The red square wobbles in the middle; the green one is never drawn again.
    const int frames = static_cast<int>(SdlRenderer::kIdleFrames + 2 * SdlRenderer::kReleaseEvery);
    for (int i = 0; i < frames; ++i) {
        // Red spans 80 to 124 at most and green starts at 155, so the wobble never damages green.
        red->GetTransform().SetLocalPosition({static_cast<float>(i % 5), 0, 0});
        s.Frame(scene.Rt(), 200, 100);
        ASSERT_FALSE(HasFatalFailure());
    }
    EXPECT_EQ(textures.Count(), 2u) << "the switched-off square's raster is freed";
    const int loads = textures.LoadCount();
    // Red now spans 140 to 180 and overlaps green, which has to be drawn again from its kept
    // raster.
    red->GetTransform().SetLocalPosition({60, 0, 0});  // over the green square
    s.Frame(scene.Rt(), 200, 100);
    EXPECT_EQ(textures.LoadCount(), loads) << "the still square was kept though not drawn";
    blue->GetGameObject()->SetActive(true);
    s.Frame(scene.Rt(), 200, 100);  // pixel for pixel as the whole frame, so made again
    EXPECT_EQ(textures.LoadCount(), loads + 1);
}

// Stretched pictures over a moving piece, see-through: a one-colour screen
// cover and a striped panel, both stretched out of their square shape over the
// whole screen. Each is rasterised at its box's own size, so it is drawn in
// parts like any other picture, still pixel for pixel as drawn whole.
TEST(PartialRedraw, StretchedPicturesAreRasterisedAtTheirBoxAndDrawnInParts) {
    sdltest::PictureScene scene;
    scene.Svg("dots.svg", 4, 4, "#336699");
    std::ofstream(scene.Dir() / "striped.svg")
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"4\" height=\"4\" viewBox=\"0 0 4 4\">"
           "<rect width=\"4\" height=\"2\" fill=\"#000\"/><rect y=\"2\" width=\"4\" height=\"2\" "
           "fill=\"#fff\"/></svg>";
    Image* piece = scene.AddImage("Piece", "red_square.svg", {30, 30});
    for (const char* picture : {"dots.svg", "striped.svg"}) {
        SCOPED_TRACE(picture);
        Image* cover = scene.AddImage("Cover", picture, {200, 100});
        cover->PreserveAspect = false;
        cover->Color = {1, 1, 1, 0.5f};
        SideBySide s;
        constexpr int kFrames = 10;
        for (int i = 0; i < kFrames; ++i) {
            piece->GetTransform().SetLocalPosition({static_cast<float>(i * 3), 0, 0});
            s.Frame(scene.Rt(), 200, 100);
            ASSERT_FALSE(HasFatalFailure());
        }
        EXPECT_EQ(s.partialFrames, kFrames - 1) << "all but the first frame in parts";
        EXPECT_LT(s.redrawnPixels, 200 * 100 + (kFrames - 1) * 40 * 40) << "around the piece only";
        const TextureCache::Entry* raster = s.changes.Drawer()->Textures().Get(picture, 200, 100);
        ASSERT_NE(raster, nullptr);
        EXPECT_EQ(raster->Width, 200);
        EXPECT_EQ(raster->Height, 100);
        GameObject::Destroy(cover->GetGameObject());
        scene.Rt().Tick(1 / 60.f);
    }
}

namespace {

// The pixels some picture covers in a frame drawn whole over black.
std::vector<char> CoverageOf(Runtime& runtime) {
    OffscreenRenderer shot;
    std::string error;
    EXPECT_TRUE(shot.Render(runtime, error)) << error;
    std::vector<char> covered(static_cast<size_t>(shot.Width()) * shot.Height(), 0);
    for (int y = 0; y < shot.Height(); ++y)
        for (int x = 0; x < shot.Width(); ++x) {
            Color c = shot.PixelAt(x, y);
            covered[static_cast<size_t>(y) * shot.Width() + x] = c.r + c.g + c.b > 0;
        }
    return covered;
}

}  // namespace

// What a frame draws again lies close round what moved. For each moving part
// the pixels drawn again hold every pixel that changed, and are within a small
// multiple of those the part covers in the two frames, its old picture and
// its new: far fewer than the rectangle round them, or round two parts far
// apart.
TEST(PartialRedraw, DamageLiesCloseRoundEachMovingPart) {
    struct Case {
        const char* name;
        double most;     // drawn again, at most, as a multiple of what the parts cover
        double mostBox;  // and of the rectangle round what they cover
        std::function<std::vector<Image*>(sdltest::PictureScene&)> make;
        std::function<void(const std::vector<Image*>&)> move;
    } cases[] = {
        // Bands of rows along the slant, a few merged where one costs less than two.
        {"a long part turning at a slant", 2.6, 0.6,
         [](sdltest::PictureScene& s) {
             Image* bar = s.AddImage("Bar", "red_wide.svg", {120, 14});
             bar->PreserveAspect = false;
             bar->GetTransform().SetLocalEulerZ(40);
             return std::vector<Image*>{bar};
         },
         [](const std::vector<Image*>& parts) { parts[0]->GetTransform().SetLocalEulerZ(43); }},
        {"a round piece turning", 1.45, 1.1,
         [](sdltest::PictureScene& s) {
             Image* disc = s.AddImage("Disc", "disc.svg", {50, 50});
             disc->GetTransform().SetLocalEulerZ(10);
             return std::vector<Image*>{disc};
         },
         [](const std::vector<Image*>& parts) { parts[0]->GetTransform().SetLocalEulerZ(16); }},
        {"a breathing button", 1.35, 1.05,
         [](sdltest::PictureScene& s) {
             return std::vector<Image*>{s.AddImage("Button", "disc.svg", {60, 60})};
         },
         [](const std::vector<Image*>& parts) {
             parts[0]->Size = {63, 63};
         }},
        {"a piece moving a little", 1.15, 1.1,
         [](sdltest::PictureScene& s) {
             return std::vector<Image*>{s.AddImage("Piece", "blue_square.svg", {30, 30}, {10, 5})};
         },
         [](const std::vector<Image*>& parts) {
             parts[0]->GetTransform().SetLocalPosition({14, 5, 0});
         }},
        {"two parts far apart", 1.1, 0.1,
         [](sdltest::PictureScene& s) {
             return std::vector<Image*>{s.AddImage("Left", "blue_square.svg", {20, 20}, {-80, -35}),
                                        s.AddImage("Right", "blue_square.svg", {20, 20}, {80, 35})};
         },
         [](const std::vector<Image*>& parts) {
             parts[0]->GetTransform().SetLocalPosition({-77, -35, 0});
             parts[1]->GetTransform().SetLocalPosition({80, 32, 0});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sdltest::PictureScene scene;
        std::ofstream(scene.Dir() / "disc.svg")
            << R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">)"
            << R"(<circle cx="50" cy="50" r="48" fill="#E04020"/><rect x="20" y="44" width="60" height="12" )"
            << R"(fill="#FFFFFF"/></svg>)";
        Image* ground = scene.AddImage("Ground", "green_square.svg", {200, 100});
        ground->PreserveAspect = false;
        std::vector<Image*> parts = c.make(scene);
        // What the parts cover, before and after, over nothing else.
        ground->GetGameObject()->SetActive(false);
        std::vector<char> covered = CoverageOf(scene.Rt());
        ground->GetGameObject()->SetActive(true);
        SideBySide s;
        s.Frame(scene.Rt(), 200, 100);
        ASSERT_FALSE(HasFatalFailure());
        s.changes.Drawer()->CountChangedPixels(true);
        c.move(parts);
        ground->GetGameObject()->SetActive(false);
        std::vector<char> after = CoverageOf(scene.Rt());
        ground->GetGameObject()->SetActive(true);
        long long coveredPixels = 0, boxArea = 0;
        PixelRect box;
        for (size_t i = 0; i < covered.size(); ++i)
            if (covered[i] || after[i]) {
                ++coveredPixels;
                box = box.Union({static_cast<int>(i % 200), static_cast<int>(i / 200), 1, 1});
            }
        boxArea = box.Area();
        s.Frame(scene.Rt(), 200, 100);  // also checks the parts drawn match the whole
        ASSERT_FALSE(HasFatalFailure());
        SdlRenderer& d = *s.changes.Drawer();
        ASSERT_FALSE(d.DamageIsWhole());
        const long long redrawn = Area(d.Damage());
        EXPECT_GE(redrawn, d.ChangedPixels());
        EXPECT_GT(d.ChangedPixels(), 0);
        EXPECT_LE(redrawn, static_cast<long long>(c.most * static_cast<double>(coveredPixels)))
            << "covered " << coveredPixels << ", rectangle round them " << boxArea;
        EXPECT_LE(redrawn, static_cast<long long>(c.mostBox * static_cast<double>(boxArea)))
            << "covered " << coveredPixels << ", rectangle round them " << boxArea;
    }
}
