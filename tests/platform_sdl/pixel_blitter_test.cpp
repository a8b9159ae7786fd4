#include "engine/platform/sdl/pixel_blitter.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "engine/platform/sdl/offscreen_renderer.h"
#include "engine/platform/sdl/sdl_renderer.h"
#include "engine/render/mask.h"
#include "tests/platform_sdl/sdl_test_scene.h"

using namespace engine;

namespace {

// A picture with something to filter everywhere: bands of colour, a round
// patch half see-through and a clear margin, as drawn parts have.
void WriteDetailed(const sdltest::PictureScene& scene) {
    std::ofstream(scene.Dir() / "detailed.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="48" viewBox="0 0 64 48">)"
        << R"(<rect x="4" y="4" width="56" height="40" fill="#2060C0"/>)"
        << R"(<rect x="4" y="4" width="14" height="40" fill="#E04020"/>)"
        << R"(<rect x="32" y="4" width="8" height="40" fill="#30C050"/>)"
        << R"(<circle cx="46" cy="24" r="12" fill="#FFE020" fill-opacity="0.5"/></svg>)";
}

struct Difference {
    double mean = 0;  // over the pixels either drawing touched, per channel, of 255
    double far = 0;   // share of those where a channel differs by more than 64
    int touched = 0;
};

Difference Compare(const OffscreenRenderer& a, const OffscreenRenderer& b) {
    Difference d;
    const SDL_Surface* sa = a.Surface();
    const SDL_Surface* sb = b.Surface();
    long long sum = 0, far = 0;
    for (int y = 0; y < sa->h; ++y) {
        const auto* pa = static_cast<const Uint8*>(sa->pixels) + static_cast<size_t>(y) * sa->pitch;
        const auto* pb = static_cast<const Uint8*>(sb->pixels) + static_cast<size_t>(y) * sb->pitch;
        for (int x = 0; x < sa->w; ++x, pa += 4, pb += 4) {
            // The background is black: a pixel either drawing coloured counts.
            if ((pa[0] | pa[1] | pa[2] | pb[0] | pb[1] | pb[2]) == 0) continue;
            ++d.touched;
            int most = 0;
            for (int c = 0; c < 3; ++c) {
                const int diff = std::abs(int(pa[c]) - int(pb[c]));
                sum += diff;
                most = std::max(most, diff);
            }
            far += most > 64;
        }
    }
    if (d.touched > 0) {
        d.mean = static_cast<double>(sum) / (3.0 * d.touched);
        d.far = static_cast<double>(far) / d.touched;
    }
    return d;
}

// The blitter draws what SDL's own software renderer draws, within a small
// tolerance: its bilinear filtering is premultiplied and its turned edges
// smooth, where SDL's are not; both put pictures on whole pixels and whole
// degrees of a turn.
TEST(PixelBlitter, DrawsAsSdlDoesScaledTurnedMirroredTintedAndClipped) {
    // Pictures are rasterised at the size they are first drawn; drawn again
    // at `then` (within a quarter of it) the same raster is scaled.
    struct Case {
        const char* name;
        Vec2 size;
        Vec2 then;
        Vec2 at;
        float degrees;
        Vec2 scale;  // negative mirrors
        Color tint;
        bool preserve;
        bool masked;
    } cases[] = {
        {"own size", {64, 48}, {0, 0}, {0, 0}, 0, {1, 1}, {1, 1, 1, 1}, true, false},
        {"own size, off the whole pixel",
         {64, 48},
         {0, 0},
         {10.4f, -5.3f},
         0,
         {1, 1},
         {1, 1, 1, 1},
         true,
         false},
        {"scaled up", {64, 48}, {76, 57}, {0, 0}, 0, {1, 1}, {1, 1, 1, 1}, true, false},
        {"scaled down", {64, 48}, {54, 40}, {0, 0}, 0, {1, 1}, {1, 1, 1, 1}, true, false},
        {"stretched out of shape", {120, 40}, {0, 0}, {0, 0}, 0, {1, 1}, {1, 1, 1, 1}, false, false},
        {"mirrored", {64, 48}, {0, 0}, {0, 0}, 0, {-1, 1}, {1, 1, 1, 1}, true, false},
        {"upside down", {80, 60}, {0, 0}, {0, 0}, 0, {1, -1}, {1, 1, 1, 1}, true, false},
        {"turned a little", {64, 48}, {0, 0}, {0, 0}, 7, {1, 1}, {1, 1, 1, 1}, true, false},
        {"turned and scaled", {64, 48}, {77, 58}, {0, 0}, 33, {1, 1}, {1, 1, 1, 1}, true, false},
        {"turned a quarter", {64, 48}, {0, 0}, {0, 0}, 90, {1, 1}, {1, 1, 1, 1}, true, false},
        {"turned half, mirrored", {64, 48}, {0, 0}, {0, 0}, 180, {-1, 1}, {1, 1, 1, 1}, true, false},
        {"half faded", {64, 48}, {0, 0}, {0, 0}, 0, {1, 1}, {1, 1, 1, 0.5f}, true, false},
        {"tinted and faded, turned",
         {64, 48},
         {0, 0},
         {0, 0},
         -20,
         {1, 1},
         {1, 0.5f, 0.2f, 0.7f},
         true,
         false},
        {"scaled, clipped by a mask", {80, 60}, {96, 72}, {12, 8}, 0, {1, 1}, {1, 1, 1, 1}, true, true},
        {"turned, clipped by a mask", {96, 72}, {0, 0}, {12, 8}, 25, {1, 1}, {1, 1, 1, 1}, true, true},
        {"off the left edge", {64, 48}, {0, 0}, {-95, 10}, 0, {1, 1}, {1, 1, 1, 1}, true, false},
        {"turned, off the top edge", {64, 48}, {0, 0}, {30, 45}, 40, {1, 1}, {1, 1, 1, 1}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sdltest::PictureScene scene;
        WriteDetailed(scene);
        GameObject* parent = nullptr;
        if (c.masked) {
            parent = GameObject::Create("Window", scene.CanvasObject());
            parent->AddComponent<Mask>()->Size = {50, 40};
        }
        Image* image = scene.AddImage("Picture", "detailed.svg", c.size, c.at, parent);
        image->PreserveAspect = c.preserve;
        image->Color = c.tint;
        image->GetTransform().SetLocalEulerZ(c.degrees);
        image->GetTransform().SetLocalScale({c.scale.x, c.scale.y, 1});
        OffscreenRenderer ours(OffscreenRenderer::Drawing::Pixels), sdl(OffscreenRenderer::Drawing::Sdl);
        std::string error;
        ASSERT_TRUE(ours.Render(scene.Rt(), error)) << error;
        ASSERT_TRUE(sdl.Render(scene.Rt(), error)) << error;
        if (c.then.x > 0) {
            image->Size = c.then;
            ASSERT_TRUE(ours.Render(scene.Rt(), error)) << error;
            ASSERT_TRUE(sdl.Render(scene.Rt(), error)) << error;
            EXPECT_EQ(ours.Drawer()->Textures().LoadCount(), 1) << "the first raster, scaled";
        }
        ASSERT_TRUE(ours.Drawer()->DrawsPixels());
        ASSERT_FALSE(sdl.Drawer()->DrawsPixels());
        const Difference d = Compare(ours, sdl);
        RecordProperty(std::string(c.name) + " mean", std::to_string(d.mean));
        EXPECT_GT(d.touched, 300) << "the picture was drawn";
        EXPECT_LT(d.mean, 2.0) << "far " << d.far;
        EXPECT_LT(d.far, 0.01) << "mean " << d.mean;
    }
}

}  // namespace
