/*
 * Draws each skeleton of the cast off screen in each animation listed for its kind and counts the
 * pixels that differ from the plain background. One figure in one scene is reused: it gets a new
 * skeleton, then one animation after another, and is rendered twice for each. A figure that draws
 * too little fails with its skeleton and animation named.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/platform/sdl/offscreen_renderer.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/skeleton/cast_sheet.h"
#include "engine/render/skeleton/skeleton_animation.h"

namespace {

// Each name has to exist in every skeleton that is not a hand, because a track that is not found
// ends the test.
const std::vector<std::string> kCharacterAnimations = {"Idle",      "Happy",  "No", "Ugol_1",
                                                       "Ugol_Idle", "Ugol_2", "Eat"};
const std::vector<std::string> kHandAnimations = {"One Click2", "Idle", "Click_1", "Click_2"};

// Pixels of the frame that differ clearly from the camera's plain background.
int DrawnPixels(const engine::OffscreenRenderer& r, engine::Color background) {
    // Looks at every second pixel in both directions, so the result is about a quarter of the real
    // count. A limit of 300 means some 1200 pixels.
    int n = 0;
    for (int y = 0; y < r.Height(); y += 2)
        for (int x = 0; x < r.Width(); x += 2) {
            engine::Color c = r.PixelAt(x, y);
            // Adds up the differences of the three colour channels and leaves alpha out. 0.04 in
            // each gives 0.12 and counts; 0.03 gives 0.09 and does not.
            float d =
                std::abs(c.r - background.r) + std::abs(c.g - background.g) + std::abs(c.b - background.b);
            n += d > 0.1f;
        }
    return n;
}

}  // namespace

// Every figure of the cast draws something in every one of its animations,
// where it stands in view and halfway through.
TEST(CastPixels, EveryFigureDrawsInEveryAnimation) {
    engine::RuntimeOptions options;
    options.app.assetsPath = POLYANKA_ASSETS_DIR;
    engine::Runtime rt(options);
    engine::Screen::SetSize(240, 240);
    const engine::Color background{0.2f, 0.6f, 0.9f, 1};
    // Filled in by the scene builder, so it is null until the scene has loaded.
    engine::SkeletonAnimation* figure = nullptr;
    rt.SetBuildList({{"figure", [&](engine::Scene&) {
                          auto* cam = engine::GameObject::Create("Camera");
                          cam->GetTransform().SetPosition({0, 0.8f, -10});
                          auto* c = cam->AddComponent<engine::Camera>();
                          c->OrthographicSize = 1.2f;
                          c->Background = background;
                          auto* o = engine::GameObject::Create("Figure");
                          o->GetTransform().SetLocalScale({0.01f, 0.01f, 1});
                          figure = o->AddComponent<engine::SkeletonAnimation>();
                      }}});
    rt.LoadSceneNow(0);
    engine::OffscreenRenderer offscreen;
    for (const std::string& skeleton : engine::CastSheet::Skeletons()) {
        SCOPED_TRACE(skeleton);
        ASSERT_TRUE(figure->SetSkeleton(skeleton));
        // The kind is told by the skeleton's name alone; it decides both the list of animations
        // and the pixel limit.
        bool hand = skeleton.find("hand") != std::string::npos;
        for (const std::string& animation : hand ? kHandAnimations : kCharacterAnimations) {
            SCOPED_TRACE(animation);
            auto track = figure->SetAnimation(0, animation, false);
            ASSERT_TRUE(track.Found);
            // Coming into view starts below or beside the frame, so look at its end.
            float settled = animation == "Ugol_1" ? track.Duration : 0.0f;
            // The track is not restarted between the two passes, so the second goes on from the
            // pose the first left.
            for (float at : {settled, track.Duration / 2}) {
                // A tick of zero length runs the frame without passing time, so the pose moves by
                // the Advance below alone.
                rt.Tick(0);
                figure->Advance(at);
                std::string error;
                ASSERT_TRUE(offscreen.Render(rt, error)) << error;
                EXPECT_GT(DrawnPixels(offscreen, background), hand ? 60 : 300) << "at " << at;
            }
        }
    }
}
