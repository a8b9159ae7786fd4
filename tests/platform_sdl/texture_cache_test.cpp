#include "engine/platform/sdl/texture_cache.h"

#include <gtest/gtest.h>

#include "engine/core/log_capture.h"
#include "engine/platform/sdl/picture_loader.h"
#include "engine/platform/sdl/sdl_renderer.h"
#include "tests/platform_sdl/sdl_test_scene.h"

using namespace engine;
using sdltest::PictureScene;

namespace {

// A texture cache of the offscreen renderer, with the given budget in bytes.
struct CacheFixture {
    PictureScene scene;
    std::unique_ptr<TextureCache> cache;

    explicit CacheFixture(size_t budget) {
        scene.Draw();  // brings the offscreen renderer up
        cache = std::make_unique<TextureCache>(RendererOf(scene), budget);
    }
    static SDL_Renderer* RendererOf(PictureScene& s) { return s.Offscreen().Drawer()->Renderer(); }
};

TEST(TextureCache, RastersAtTheDrawnSizeAndAgainOnlyWhenItChangesALot) {
    CacheFixture f(64 << 20);
    TextureCache& c = *f.cache;
    const auto* e = c.Get("red_square.svg", 100, 100);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->Width, 112) << "rounded up to a bucket";
    EXPECT_EQ(c.LoadCount(), 1);
    // Within a quarter either way: the same raster.
    for (float size : {110.f, 120.f, 92.f}) c.Get("red_square.svg", size, size);
    EXPECT_EQ(c.LoadCount(), 1);
    // Twice as big: a new raster, and the old one stays for the old size.
    EXPECT_EQ(c.Get("red_square.svg", 200, 200)->Width, 208);
    EXPECT_EQ(c.LoadCount(), 2);
    c.Get("red_square.svg", 100, 100);
    EXPECT_EQ(c.LoadCount(), 2);
    EXPECT_EQ(c.Count(), 2u);
    // A box of another shape is covered, not fitted: 2:1 picture in a tall box.
    const auto* tall = c.Get("red_wide.svg", 50, 100);
    EXPECT_GE(tall->Height, 100);
    EXPECT_GE(tall->Width, 200);
}

TEST(TextureCache, AfterAResizeRastersAreRemadeAtTheNewSize) {
    CacheFixture f(64 << 20);
    TextureCache& c = *f.cache;
    c.Get("red_square.svg", 100, 100);
    c.MarkResized();
    // Just the bucket it already has: kept.
    c.Get("red_square.svg", 110, 110);
    EXPECT_EQ(c.LoadCount(), 1);
    c.MarkResized();
    // 10 % bigger would have been reused before; after a resize it is made anew, replacing the old.
    EXPECT_EQ(c.Get("red_square.svg", 125, 125)->Width, 128);
    EXPECT_EQ(c.LoadCount(), 2);
    EXPECT_EQ(c.Count(), 1u);
}

TEST(TextureCache, StaysWithinItsBudgetDroppingTheLeastRecentlyUsed) {
    size_t oneSquare = 112 * 112 * 4;
    CacheFixture f(2 * oneSquare);
    TextureCache& c = *f.cache;
    c.Get("red_square.svg", 100, 100);
    c.Get("green_square.svg", 100, 100);
    c.Get("blue_square.svg", 100, 100);  // red goes
    EXPECT_EQ(c.Count(), 2u);
    EXPECT_LE(c.Bytes(), 2 * oneSquare);
    EXPECT_EQ(c.LoadCount(), 3);
    c.Get("green_square.svg", 100, 100);  // green is now the most recent
    EXPECT_EQ(c.LoadCount(), 3);
    c.Get("red_square.svg", 100, 100);  // made again; blue goes
    EXPECT_EQ(c.LoadCount(), 4);
    c.Get("green_square.svg", 100, 100);
    EXPECT_EQ(c.LoadCount(), 4);
    c.Get("blue_square.svg", 100, 100);
    EXPECT_EQ(c.LoadCount(), 5);
}

TEST(TextureCache, PicturesLeftUnusedGiveTheirMemoryBackAndComeBackWhenAskedFor) {
    CacheFixture f(64 << 20);
    TextureCache& c = *f.cache;
    c.SetFrame(1);
    c.Get("red_square.svg", 100, 100);    // drawn from every frame
    c.Get("green_square.svg", 100, 100);  // on the screen, never drawn again
    c.Get("blue_square.svg", 100, 100);   // gone from the screen
    const size_t one = c.Bytes() / 3;
    for (uint64_t frame = 2; frame <= 10; ++frame) {
        c.SetFrame(frame);
        c.Get("red_square.svg", 100, 100);
        if (frame == 6) c.Get("green_square.svg", 100, 100);
    }
    EXPECT_EQ(c.ReleaseIdle(10), 0u) << "nothing has been idle that long yet";
    c.SetFrame(11);
    EXPECT_EQ(c.ReleaseIdle(10), one) << "the blue square, unused since frame 1";
    EXPECT_EQ(c.Count(), 2u);
    EXPECT_EQ(c.Bytes(), 2 * one);
    const int loads = c.LoadCount();
    c.Get("green_square.svg", 100, 100);
    EXPECT_EQ(c.LoadCount(), loads) << "used five frames ago: kept";
    c.Get("blue_square.svg", 100, 100);
    EXPECT_EQ(c.LoadCount(), loads + 1) << "made again when it comes back";
}

TEST(TextureCache, BitmapsHaveOneTextureAtTheirOwnSize) {
    CacheFixture f(64 << 20);
    // A PNG of 40 x 30 made by the offscreen renderer itself.
    std::string error;
    DrawList empty;
    OffscreenRenderer shot;
    ASSERT_TRUE(shot.Render(empty, 40, 30, error)) << error;
    ASSERT_TRUE(shot.SavePng((f.scene.Dir() / "shot.png").string(), error)) << error;
    TextureCache& c = *f.cache;
    EXPECT_FLOAT_EQ(c.Aspect("shot.png"), 40.f / 30.f);
    const auto* small = c.Get("shot.png", 10, 10);
    const auto* big = c.Get("shot.png", 400, 300);
    ASSERT_NE(small, nullptr);
    EXPECT_EQ(small, big);
    EXPECT_EQ(big->Width, 40);
    EXPECT_EQ(c.LoadCount(), 1);
}

TEST(TextureCache, RastersAskedForAheadAreMadeMeanwhileAndGetWaitsOnlyForItsOwn) {
    sdltest::PictureScene scene;
    scene.Draw();
    // No workers, as in the browser: what is made when shows plainly.
    TextureCache c(CacheFixture::RendererOf(scene), 64 << 20, 1, nullptr, 0);
    c.Request({{"red_square.svg", 100, 100}, {"green_square.svg", 50, 50}, {"blue_square.svg", 30, 30}});
    c.Request({{"red_square.svg", 101, 101}});  // within the reuse factor: the same raster
    EXPECT_EQ(c.Pending(), 3u);
    EXPECT_EQ(c.LoadCount(), 0) << "asking makes nothing yet";
    const auto* green = c.Get("green_square.svg", 50, 50);
    ASSERT_NE(green, nullptr);
    EXPECT_EQ(green->Width, 50);
    EXPECT_EQ(c.LoadCount(), 1) << "only the one asked for";
    EXPECT_EQ(c.Pending(), 2u);
    // Between frames the rest is made, one at a time.
    c.Collect();
    EXPECT_EQ(c.LoadCount(), 2);
    c.Collect();
    EXPECT_EQ(c.Pending(), 0u);
    c.Get("red_square.svg", 100, 100);
    c.Get("blue_square.svg", 30, 30);
    EXPECT_EQ(c.LoadCount(), 3) << "Get found them made";

    // With workers the result is the same rasters, however the work was shared.
    TextureCache w(CacheFixture::RendererOf(scene), 64 << 20, 1, nullptr, 4);
    w.Request({{"red_square.svg", 100, 100}, {"green_square.svg", 50, 50}, {"blue_square.svg", 30, 30}});
    EXPECT_EQ(w.Get("blue_square.svg", 30, 30)->Height, w.Get("blue_square.svg", 30, 30)->Width);
    w.Prefetch({});
    EXPECT_EQ(w.Pending(), 0u);
    EXPECT_EQ(w.Get("red_square.svg", 100, 100)->Width, 100);
    EXPECT_EQ(w.LoadCount(), 3);
}

TEST(TextureCache, UnreadablePicturesAreLoggedOnce) {
    CacheFixture f(64 << 20);
    std::ofstream(f.scene.Dir() / "broken.svg") << "<svg xmlns=\"http://www.w3.org/2000/svg\"><rect/></svg>";
    LogCapture log;
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(f.cache->Get("missing.svg", 50, 50), nullptr);
        EXPECT_EQ(f.cache->Get("broken.svg", 50, 50), nullptr);
        EXPECT_EQ(f.cache->Get("missing.png", 50, 50), nullptr);
    }
    EXPECT_EQ(log.CountContaining("missing.svg"), 1);
    EXPECT_EQ(log.CountContaining("broken.svg"), 1);
    EXPECT_EQ(log.CountContaining("missing.png"), 1);
}

TEST(PictureLoader, ReadsTheSizeAnSvgDeclares) {
    struct Case {
        const char* svg;
        float w, h;
    } cases[] = {
        {R"(<svg width="300" height="150">)", 300, 150},
        {R"(<?xml version="1.0"?><svg xmlns="x" height='20px' width='10px'>)", 10, 20},
        {R"(<svg width="100%" height="100%" viewBox="0 0 64 32">)", 64, 32},
        {R"(<svg viewBox="-5,-5, 40, 10">)", 40, 10},
        {R"(<svg xmlns="x">)", 0, 0},
        {R"(not a drawing)", 0, 0},
    };
    for (const Case& c : cases) {
        auto size = PictureLoader::SvgNaturalSizeOfText(c.svg);
        EXPECT_FLOAT_EQ(size.Width, c.w) << c.svg;
        EXPECT_FLOAT_EQ(size.Height, c.h) << c.svg;
    }
}

}  // namespace

namespace {

// Pictures made side by side on worker threads are exactly those Get would
// make one by one: the frame after finds every one made, at the same sizes.
TEST(TextureCache, PicturesPrefetchedTogetherAreTheOnesGetWouldMake) {
    CacheFixture one(64 << 20), together(64 << 20);
    // The runtime made last holds the assets both caches read.
    std::ofstream(together.scene.Dir() / "broken.svg")
        << "<svg xmlns=\"http://www.w3.org/2000/svg\"><rect/></svg>";
    std::vector<TextureCache::Want> wants = {
        {"red_square.svg", 100, 100}, {"red_square.svg", 110, 110},  // one raster serves both
        {"red_square.svg", 300, 300}, {"green_square.svg", 40, 40}, {"red_wide.svg", 50, 100},
        {"blue_square.svg", 64, 64},  {"broken.svg", 10, 10},       {"missing.svg", 10, 10},
    };
    LogCapture log;
    together.cache->Prefetch(wants);
    int made = together.cache->LoadCount();
    EXPECT_EQ(made, 5) << "nothing made twice, nothing made that cannot be read";
    for (const auto& w : wants) {
        const auto* a = one.cache->Get(w.Picture, w.DrawnW, w.DrawnH);
        const auto* b = together.cache->Get(w.Picture, w.DrawnW, w.DrawnH);
        ASSERT_EQ(a == nullptr, b == nullptr) << w.Picture;
        if (!a) continue;
        EXPECT_EQ(a->Width, b->Width) << w.Picture;
        EXPECT_EQ(a->Height, b->Height) << w.Picture;
        EXPECT_EQ(a->Opaque, b->Opaque) << w.Picture;
    }
    EXPECT_EQ(together.cache->LoadCount(), made) << "the frame found every picture made";
    EXPECT_EQ(one.cache->LoadCount(), made);
}

}  // namespace
