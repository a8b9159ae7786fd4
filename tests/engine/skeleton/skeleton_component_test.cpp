/*
 * Runs skeleton figures inside a live runtime and checks how the component ties its player to the
 * engine. The tests cover loading and missing files, the timing of frames, reports to automation,
 * copies of a template, fading, and the pictures that end up in the draw list. Most figures come
 * from MakeFigure, which uses the small fixture skeleton; Frames then moves the game on by whole
 * ticks. Loading from a path is tried with a real character from the assets.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/automation_output.h"
#include "engine/core/game_object.h"
#include "engine/core/log_capture.h"
#include "engine/core/runtime.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/render/draw_info.h"
#include "engine/render/draw_list.h"
#include "engine/render/skeleton/skeleton_animation.h"
#include "engine/render/skeleton/skeleton_graphic.h"
#include "engine/tween/alpha_target.h"
#include "skeleton_fixture.h"

using namespace engine;

namespace {

RuntimeOptions WithAssets() {
    RuntimeOptions options;
    options.app.assetsPath = POLYANKA_ASSETS_DIR;
    return options;
}

// Sets an animation from its own Update, before the skeleton's Update of the same frame.
class AnimationSetter : public Component {
  public:
    SkeletonBehaviour* Target = nullptr;
    bool Armed = false;
    void Update() override {
        if (!Armed) return;
        // Disarmed before the call, so the animation is set in one frame only and later frames
        // don't restart it.
        Armed = false;
        Target->SetAnimation(0, "Wave", false);
    }
};

class SkeletonComponentTest : public ::testing::Test {
  protected:
    // A figure with the fixture's data and no animation set. StartAnimation is cleared before the
    // data arrives, so the data doesn't bring a start animation with it and each test chooses its
    // own.
    SkeletonAnimation* MakeFigure(const std::string& name = "Hero") {
        GameObject* o = GameObject::Create(name);
        auto* s = o->AddComponent<SkeletonAnimation>();
        s->StartAnimation.clear();
        s->SetSkeletonData(skeleton_test::FixtureData());
        return s;
    }
    void Frames(int n, float dt = 1 / 60.f) {
        for (int i = 0; i < n; ++i) runtime.Tick(dt);
    }
    Runtime runtime{WithAssets()};
};

// Reads back what was written to f, one JSON value per line. The flush and rewind come first
// because the file was just being written. A line must fit in the 4096-byte buffer; a longer one
// would be split and fail to parse.
std::vector<nlohmann::json> ReadLines(std::FILE* f) {
    std::fflush(f);
    std::rewind(f);
    std::vector<nlohmann::json> lines;
    char buf[4096];
    while (std::fgets(buf, sizeof buf, f)) lines.push_back(nlohmann::json::parse(buf));
    return lines;
}

}  // namespace

TEST_F(SkeletonComponentTest, LoadsItsFileOnAwakeAndStartsItsFirstAnimation) {
    GameObject* o = GameObject::Create("Bear");
    // The object is inactive while the component is added, so that SkeletonPath is already set
    // when activation wakes it.
    o->SetActive(false);
    auto* s = o->AddComponent<SkeletonAnimation>();
    s->SkeletonPath = "characters/bear/bear.json";
    o->SetActive(true);
    ASSERT_NE(s->Data(), nullptr);
    EXPECT_EQ(s->Data()->Name, "Bear");
    EXPECT_EQ(s->CurrentAnimationName(), "Idle");
    EXPECT_TRUE(s->CurrentLoops());
    EXPECT_FALSE(s->LocalPose().empty());
}

TEST_F(SkeletonComponentTest, MissingFileLeavesAnEmptyFigureAndALogLine) {
    LogCapture log;
    GameObject* o = GameObject::Create("Ghost");
    auto* s = o->AddComponent<SkeletonAnimation>();
    EXPECT_FALSE(s->SetSkeleton("characters/ghost/ghost.json"));
    EXPECT_EQ(log.Count(LogLevel::Error, "Skeleton file not found: characters/ghost/ghost.json"), 1);
    EXPECT_FALSE(s->SetAnimation(0, "Idle", true).Found);
    EXPECT_EQ(log.Count(LogLevel::Error, "Animation not found: Idle in <none>"), 1);
    // A figure without data must also get through ordinary frames.
    Frames(3);
    EXPECT_TRUE(s->WorldPose().empty());
}

TEST_F(SkeletonComponentTest, GameTimeRunsTheAnimationFrameByFrame) {
    auto* s = MakeFigure();
    Frames(1);
    AnimationTrack track = s->SetAnimation(0, "Wave", false);
    EXPECT_FLOAT_EQ(track.Duration, 1.0f);
    // 59 frames are about 0.983 s, just short of the 1 s animation.
    Frames(59);
    EXPECT_FALSE(s->IsCurrentComplete());
    Frames(1);  // the 60th frame of 1/60 s: exactly when a 1 s wait started now would end
    EXPECT_TRUE(s->IsCurrentComplete());
    // A disabled figure stands still.
    s->SetAnimation(0, "Wave", true);
    // "Wave" was restarted just before, so Elapsed has to stay at exactly 0 through the ten
    // frames.
    s->SetEnabled(false);
    Frames(10);
    EXPECT_EQ(s->Player().Elapsed(), 0);
}

TEST_F(SkeletonComponentTest, AnimationSetDuringAFrameDoesNotAdvanceInThatFrame) {
    // The setter is created before the figure so that its Update comes first in the frame. The
    // test depends on this order.
    auto* setter = GameObject::Create("Director")->AddComponent<AnimationSetter>();
    auto* s = MakeFigure();
    setter->Target = s;
    Frames(1);
    setter->Armed = true;
    Frames(1);  // set in the setter's Update; the skeleton's Update follows in the same frame
    EXPECT_EQ(s->CurrentAnimationName(), "Wave");
    // Advancing in the same frame would give 1/60 s here. The animation starts counting with the
    // next frame, so the 30 frames below make 0.5 s.
    EXPECT_EQ(s->Player().Elapsed(), 0);
    Frames(30);
    EXPECT_NEAR(s->Player().Elapsed(), 0.5, 1e-5);
}

TEST_F(SkeletonComponentTest, EverySetAnimationIsReportedToAutomation) {
    std::FILE* out = std::tmpfile();
    ASSERT_NE(out, nullptr);
    AutomationOutput::Enable(out);
    GameObject* parent = GameObject::Create("Scene");
    GameObject* o = GameObject::Create("Cat", parent);
    auto* s = o->AddComponent<SkeletonAnimation>();
    // A start animation could add a report of its own and upset the exact count of two lines
    // below.
    s->StartAnimation.clear();
    s->SetSkeletonData(skeleton_test::FixtureData());
    s->SetAnimation(0, "Wave", true);
    {
        // The unknown name also logs an error, which the capture takes in. The report to
        // automation is still expected.
        LogCapture quiet;
        s->SetAnimation(0, "Nope", false);
    }
    // Reporting stops before the file is read and closed, so nothing more is written to it.
    AutomationOutput::Disable();
    auto lines = ReadLines(out);
    std::fclose(out);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["ev"], "anim");
    EXPECT_EQ(lines[0]["path"], "Scene/Cat");
    EXPECT_EQ(lines[0]["name"], "Wave");
    EXPECT_EQ(lines[0]["loop"], true);
    EXPECT_FALSE(lines[0].contains("missing"));
    EXPECT_EQ(lines[1]["name"], "Nope");
    EXPECT_EQ(lines[1]["missing"], true);
}

TEST_F(SkeletonComponentTest, CopiesOfATemplateShareDataButRunOnTheirOwn) {
    auto* original = MakeFigure("Template");
    original->SetAnimation(0, "Wave", true);
    original->SetAlpha(0.25f);
    original->Advance(0.3f);
    // The copy takes over the animation, its time and the alpha as they are now. After that the
    // two run apart: advancing the copy by 0.2 s must leave the original at 0.3 s.
    GameObject* copyObject = GameObject::Instantiate(*original->GetGameObject(), {1, 2, 0}, Quat::Identity());
    copyObject->SetActive(true);
    auto* copy = copyObject->GetComponent<SkeletonAnimation>();
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy, original);
    // Same pointer: the skeleton data is shared, not duplicated.
    EXPECT_EQ(copy->Data(), original->Data());
    EXPECT_EQ(copy->CurrentAnimationName(), "Wave");
    EXPECT_FLOAT_EQ(copy->Alpha(), 0.25f);
    EXPECT_NEAR(copy->Player().Elapsed(), 0.3, 1e-6);
    copy->Advance(0.2f);
    EXPECT_NEAR(original->Player().Elapsed(), 0.3, 1e-6);
    // Clone returns a base pointer, and the cast shows that the real type survived.
    EXPECT_NE(dynamic_cast<SkeletonAnimation*>(copy->Clone().get()), nullptr);
}

TEST_F(SkeletonComponentTest, AlphaIsAFadeTargetAndReportedForAutomation) {
    auto* s = MakeFigure();
    // Goes through the interface, as code that fades things without knowing their type would.
    IAlphaTarget* target = s;
    target->SetAlpha(0.4f);
    EXPECT_FLOAT_EQ(s->Alpha(), 0.4f);
    DrawInfo info = DescribeDrawing(*s->GetGameObject());
    EXPECT_TRUE(info.draws);
    EXPECT_FLOAT_EQ(info.alpha, 0.4f);
}

TEST_F(SkeletonComponentTest, WorldPoseFollowsTheObjectsTransform) {
    auto* s = MakeFigure();
    Transform& t = s->GetTransform();
    t.SetLocalPosition({100, 50, 0});
    t.SetLocalScale({2, 2, 1});
    t.SetLocalEulerZ(90);
    for (const PartPose& p : s->WorldPose()) {
        if (p.Part != "hand") continue;
        // setup hand at (10, 5): scaled (20, 10), turned a quarter (-10, 20), moved
        EXPECT_NEAR(p.Position().x, 90, 1e-3);
        EXPECT_NEAR(p.Position().y, 70, 1e-3);
        EXPECT_NEAR(p.Rotation(), 90, 1e-3);
        EXPECT_NEAR(p.Scale().x, 2, 1e-4);
    }
}

TEST_F(SkeletonComponentTest, DrawsOnePicturePerVisiblePartInOrder) {
    GameObject* cam = GameObject::Create("Camera");
    cam->GetTransform().SetLocalPosition({0, 0, -10});
    // The size on screen depends on this camera, so the checks below compare proportions and
    // order, not absolute positions.
    cam->AddComponent<Camera>()->OrthographicSize = 20;
    auto* s = MakeFigure();
    DrawList list;
    list.Build(runtime);
    // Build replaces the previous contents: after the second call there are again 3 items, not 6.
    ASSERT_EQ(list.Items().size(), 3u);
    EXPECT_EQ(list.Items()[0].Picture, "fixture/arm.svg");
    EXPECT_EQ(list.Items()[1].Picture, "fixture/badge.svg");
    EXPECT_EQ(list.Items()[2].Picture, "fixture/hand.svg");
    EXPECT_FLOAT_EQ(list.Items()[1].Tint.a, 0.5f);
    EXPECT_EQ(list.Items()[0].Kind, DrawKind::Sprite);
    // The arm's picture is 10 x 2 units; the hand is to the right of the arm's middle.
    EXPECT_NEAR(list.Items()[0].Size.x / list.Items()[0].Size.y, 5, 1e-3);
    EXPECT_GT(list.Items()[2].Position.x, list.Items()[0].Position.x);
    // Mirrored figures (peeking from the right edge) draw mirrored pictures.
    s->GetTransform().SetLocalScale({-1, 1, 1});
    list.Build(runtime);
    ASSERT_EQ(list.Items().size(), 3u);
    EXPECT_LT(list.Items()[2].Position.x, list.Items()[0].Position.x);
    // A mirrored picture can be expressed as a flip in x, or as a flip in y with a half turn.
    // Either will do, but both together would only be a turn.
    EXPECT_NE(list.Items()[2].FlipX, list.Items()[2].FlipY);
    // Fully transparent parts are not drawn at all.
    s->SetAlpha(0);
    list.Build(runtime);
    EXPECT_TRUE(list.Items().empty());
}

// The same skeleton under a Canvas gives the same three pictures, but as UI images where
// SkeletonAnimation gives sprites.
TEST_F(SkeletonComponentTest, CanvasFigureDrawsAsUiImages) {
    GameObject* ui = GameObject::Create("Canvas");
    ui->AddComponent<Canvas>();
    GameObject* o = GameObject::Create("MenuBear", ui);
    auto* g = o->AddComponent<SkeletonGraphic>();
    g->StartAnimation.clear();
    g->SetSkeletonData(skeleton_test::FixtureData());
    EXPECT_TRUE(g->IsCanvasFigure());
    DrawList list;
    list.Build(runtime);
    ASSERT_EQ(list.Items().size(), 3u);
    for (const DrawItem& item : list.Items()) EXPECT_EQ(item.Kind, DrawKind::Image);
}
