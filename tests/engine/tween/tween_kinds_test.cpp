/*
 * Drives one tween of each kind on a live runtime and checks the object or value it writes, at
 * points where the right answer can be worked out by hand. Each case builds its objects, creates
 * the tweens, ticks in steps that land on a midpoint or an end, then reads the transform, alpha or
 * recorded values. Tweens move only when the runtime ticks, so the checks must follow a tick.
 * Midway checks use a linear ease, because only then does half the time mean half the change.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tests/engine/tween/tween_test_support.h"

namespace engine::tween_test {
namespace {

// The target is in world space, so the local position has to undo the parent's offset and scale: x
// is (0 - 5) / 2 = -2.5, while z is 3 because the parent has z 0 and z scale 1. A tween that wrote
// local values would land at world (5, 5, 3) instead.
TEST_F(TweenTest, WorldMoveReachesTheWorldTargetUnderAMovedParent) {
    GameObject* parent = MakeObject("parent", {5, 5, 0});
    parent->GetTransform().SetLocalScale({2, 2, 1});
    GameObject* child = MakeObject("child", {1, 0, 0}, parent);
    Tweens::Move(child, {0, 0, 3}, 0.5f);
    Frames(2, 0.25f);
    ExpectNear(child->GetTransform().Position(), {0, 0, 3});
    ExpectNear(child->GetTransform().LocalPosition(), {-2.5f, -2.5f, 3});
}

TEST_F(TweenTest, LocalMoveAndScaleReachTheirTargets) {
    GameObject* parent = MakeObject("parent", {5, 0, 0});
    GameObject* child = MakeObject("child", {}, parent);
    Tweens::LocalMove(child, {1, 2, 3}, 0.5f);
    Tweens::Scale(child, {2, 3, 4}, 0.5f);
    // The single-number form scales all three axes. It shrinks the parent while the child is
    // tweened, and the child's local values must not notice.
    Tweens::Scale(parent, 0.5f, 0.25f);
    Frames(2, 0.25f);
    ExpectNear(child->GetTransform().LocalPosition(), {1, 2, 3});
    ExpectNear(child->GetTransform().LocalScale(), {2, 3, 4});
    ExpectNear(parent->GetTransform().LocalScale(), {0.5f, 0.5f, 0.5f});
}

// Two tweens share one position, so each may write only its own axis. After 0.5 s x is halfway
// from 1 to 10, at 5.5, and y has finished at -10. If the x tween wrote the whole vector back from
// its captured start, it would pull y back to 1 in the second half.
TEST_F(TweenTest, SingleAxisMovesLeaveTheOtherAxesToOtherTweens) {
    GameObject* o = MakeObject("o", {1, 1, 7});
    Tweens::LocalMoveX(o, 10, 1.0f)->SetEase(Ease::Linear);
    Tweens::LocalMoveY(o, -10, 0.5f)->SetEase(Ease::Linear);
    runtime.Tick(0.5f);
    ExpectNear(o->GetTransform().LocalPosition(), {5.5f, -10, 7});
    runtime.Tick(0.5f);
    ExpectNear(o->GetTransform().LocalPosition(), {10, -10, 7});
    GameObject* w = MakeObject("w", {0, 0, 0});
    Tweens::MoveY(w, 4, 0.1f);
    runtime.Tick(0.1f);
    ExpectNear(w->GetTransform().Position(), {0, 4, 0});
}

// The halfway angle is what tells the modes apart: a turn of +270 and one of -90 end in the same
// orientation but pass through 135 and -45.
struct RotateCase {
    std::string name;
    float startDegrees;
    float degrees;
    RotateMode mode;
    float halfwayDegrees;  // linear ease, half the duration
    float endDegrees;      // as ZDegrees reads it, in (-180, 180]
};

class RotateZTest : public TweenTest, public ::testing::WithParamInterface<RotateCase> {};

TEST_P(RotateZTest, TurnsTheWayItsModeSays) {
    const RotateCase& c = GetParam();
    GameObject* o = MakeObject();
    o->GetTransform().SetLocalEulerZ(c.startDegrees);
    Tweens::RotateZ(o, c.degrees, 1.0f, c.mode)->SetEase(Ease::Linear);
    runtime.Tick(0.5f);
    Quat expectedHalf = Quat::EulerZ(c.halfwayDegrees);
    // A quaternion and its negation describe the same rotation, so the absolute dot product is
    // compared with 1. Comparing angles would trip over the jump between 180 and -180.
    EXPECT_NEAR(std::fabs(Quat::Dot(o->GetTransform().Rotation(), expectedHalf)), 1.0f, 1e-5f)
        << "halfway at " << o->GetTransform().EulerZ();
    runtime.Tick(0.5f);
    EXPECT_NEAR(o->GetTransform().EulerZ(), c.endDegrees, 1e-3f);
}

// Fast takes the shorter arc: from 350 to 10 is +20, so halfway is 360, read as 0. FastBeyond360
// turns by the full difference, so 0 to 270 is at 135 halfway and ends at 270, read as -90.
// LocalAxisAdd treats the number as an offset: 30 with -90 is at -15 halfway and ends at -60.
INSTANTIATE_TEST_SUITE_P(
    Tweens, RotateZTest,
    ::testing::Values(RotateCase{"FastTakesTheShortWayUp", 350, 10, RotateMode::Fast, 0, 10},
                      RotateCase{"FastTakesTheShortWayDown", 10, 350, RotateMode::Fast, 0, -10},
                      RotateCase{"FastBeyond360GoesTheLongWay", 0, 270, RotateMode::FastBeyond360, 135, -90},
                      RotateCase{"FastFor270TurnsBack90", 0, 270, RotateMode::Fast, -45, -90},
                      RotateCase{"FullTurnsBeyond360", 0, 720, RotateMode::FastBeyond360, 0, 0},
                      RotateCase{"LocalAxisAddIsRelative", 30, -90, RotateMode::LocalAxisAdd, -15, -60},
                      RotateCase{"LocalAxisAddBeyondHalfATurn", 0, -270, RotateMode::LocalAxisAdd, -135, 90}),
    [](const auto& info) { return info.param.name; });

// Two whole turns end where they began, so a check at the end, or at half time, could not tell
// them from no turn at all. At 0.125 s the angle is 720 * 0.125 = 90, and at 0.375 s it is 270,
// read as -90.
TEST_F(TweenTest, FullTurnsBeyond360PassThroughEveryQuarter) {
    GameObject* o = MakeObject();
    Tweens::RotateZ(o, 720, 1.0f, RotateMode::FastBeyond360)->SetEase(Ease::Linear);
    runtime.Tick(0.125f);  // 90 degrees in
    EXPECT_NEAR(o->GetTransform().EulerZ(), 90, 1e-3f);
    runtime.Tick(0.25f);  // 270
    EXPECT_NEAR(o->GetTransform().EulerZ(), -90, 1e-3f);
}

TEST_F(TweenTest, QuarterTurnsAddUpWhenChained) {
    GameObject* o = MakeObject();
    for (int q = 0; q < 3; ++q) {
        Tweens::LocalRotateZ(o, -90, 0.2f, RotateMode::LocalAxisAdd);
        // Two frames finish the 0.2 s turn before the next is made, so each one adds to a settled
        // angle: -90, -180, then -270, which reads as 90.
        Frames(2, 0.1f);
    }
    EXPECT_NEAR(o->GetTransform().LocalEulerZ(), 90, 1e-3f);  // -270
}

TEST_F(TweenTest, LocalRotateZWorksInTheParentsFrame) {
    GameObject* parent = MakeObject("parent");
    parent->GetTransform().SetLocalEulerZ(40);
    GameObject* child = MakeObject("child", {}, parent);
    Tweens::LocalRotateZ(child, 20, 0.2f);
    // The parent turns from 40 to 50 during the child's own turn. The child must still end at 20
    // locally, which makes 50 + 20 = 70 in the world.
    Tweens::RotateZ(parent, 50, 0.2f);
    Frames(2, 0.1f);
    EXPECT_NEAR(child->GetTransform().LocalEulerZ(), 20, 1e-3f);
    EXPECT_NEAR(child->GetTransform().EulerZ(), 70, 1e-3f);
}

TEST_F(TweenTest, ZRotationKeepsATiltAboutOtherAxes) {
    GameObject* o = MakeObject();
    Quat tilt = Quat::AngleAxis(30, {1, 0, 0});
    o->GetTransform().SetLocalRotation(tilt);
    Tweens::RotateZ(o, 90, 0.1f);
    runtime.Tick(0.1f);
    // The turn about z multiplies on the left, so it is applied after the tilt. Building the
    // result from the z angle alone would lose the 30 degrees about x.
    Quat expected = Quat::EulerZ(90) * tilt;
    EXPECT_NEAR(std::fabs(Quat::Dot(o->GetTransform().Rotation(), expected)), 1.0f, 1e-5f);
}

// Each appended turn starts where the one before it ended, and two frames of 0.05 s cover one step
// of 0.1 s, so the samples fall exactly on the step ends. The fifth sample is also the end of the
// sequence, which is why its handle is inactive afterwards.
TEST_F(TweenTest, TheShakeEndsOnItsLastAngle) {
    GameObject* o = MakeObject();
    auto seq = Tweens::NewSequence();
    for (float a : {45.0f, -45.0f, 25.0f, -25.0f, 1.0f}) seq->Append(Tweens::RotateZ(o, a, 0.1f));
    EXPECT_NEAR(seq.Duration(), 0.5f, 1e-6f);
    std::vector<float> angles;
    for (int i = 0; i < 5; ++i) {
        Frames(2, 0.05f);
        angles.push_back(o->GetTransform().EulerZ());
    }
    std::vector<float> expected = {45, -45, 25, -25, 1};
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(angles[i], expected[i], 1e-3f) << i;
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweenTest, FullRotationReachesA3DOrientation) {
    GameObject* o = MakeObject();
    Quat target = Quat::Euler({90, 45, 0});
    Tweens::Rotate(o, target, 0.4f)->SetEase(Ease::Linear);
    runtime.Tick(0.2f);
    Quat half = Quat::Slerp(Quat::Identity(), target, 0.5f);
    EXPECT_NEAR(std::fabs(Quat::Dot(o->GetTransform().Rotation(), half)), 1.0f, 1e-4f);
    runtime.Tick(0.2f);
    // Comparing where the forward axis points checks the tilt in world terms, without depending on
    // the quaternion's sign.
    ExpectNear(o->GetTransform().Rotation().Rotate({0, 0, 1}), target.Rotate({0, 0, 1}));
    // The parent is already turned in 3D here, so a local rotation that leaked into world space
    // would miss its 30 degrees.
    GameObject* child = MakeObject("child", {}, o);
    Tweens::LocalRotate(child, Quat::EulerZ(30), 0.1f);
    runtime.Tick(0.1f);
    EXPECT_NEAR(std::fabs(Quat::Dot(child->GetTransform().LocalRotation(), Quat::EulerZ(30))), 1.0f, 1e-5f);
}

TEST_F(TweenTest, FadeDrivesAlphaAndKeepsItInRange) {
    GameObject* o = MakeObject();
    auto* sprite = o->AddComponent<FakeSprite>();
    Tweens::Fade(sprite, 0.0f, 1.0f)->SetEase(Ease::Linear);
    runtime.Tick(0.5f);
    EXPECT_NEAR(sprite->alpha, 0.5f, 1e-5f);
    runtime.Tick(0.5f);
    EXPECT_EQ(sprite->alpha, 0.0f);
    // An overshooting ease would pass 1: alpha is clamped.
    float highest = 0;
    Tweens::Fade(sprite, 1.0f, 1.0f)->SetEase(Ease::OutBack)->OnUpdate([&] {
        highest = std::max(highest, sprite->alpha);
    });
    Frames(10, 0.1f);
    EXPECT_EQ(highest, 1.0f);
}

// The tween is tied to an object passed separately from the sprite. Here that object also owns the
// sprite, so when the guard dies the sprite pointer dangles, and the tween has to check the guard
// before writing.
TEST_F(TweenTest, FadeWithAGuardObjectEndsQuietlyWhenTheGuardGoes) {
    GameObject* owner = MakeObject("owner");
    FakeSprite* sprite = owner->AddComponent<FakeSprite>();
    int completions = 0;
    auto h = Tweens::Fade(sprite, Ref<Object>(owner), 0.0f, 1.0f)->OnComplete([&] { ++completions; });
    runtime.Tick(0.25f);
    // Shows that the fade was really running before the destroy; otherwise a tween that did
    // nothing would pass. The sprite may not be read after its owner is gone.
    int writes = sprite->writes;
    EXPECT_GT(writes, 0);
    GameObject::Destroy(owner);
    Frames(8, 0.25f);  // sprite is freed now: the tween must not touch it
    EXPECT_FALSE(h.IsActive());
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, ValueTweenHandsEachStepsValue) {
    std::vector<float> values;
    auto h = Tweens::Value(10, 20, 1.0f, [&](float v) { values.push_back(v); })->SetEase(Ease::Linear);
    // Four steps of 0.25 s complete the tween, and the fifth frame shows that a finished tween
    // hands out no further value.
    Frames(5, 0.25f);
    EXPECT_EQ(values, (std::vector<float>{12.5f, 15, 17.5f, 20}));
    EXPECT_FALSE(h.IsActive());
}

TEST_F(TweenTest, DelayIsAPureTimer) {
    int frame = 0, firedAt = -1;
    auto h = Tweens::Delay(0.3f)->OnComplete([&] { firedAt = frame; });
    EXPECT_EQ(h.Get()->GetEase(), Ease::Linear);
    // The loop counts in the variable the callback captures, so the callback records the frame it
    // fires in: 3 * 0.1 s reaches the 0.3 s delay in frame 3.
    for (frame = 1; frame <= 5; ++frame) runtime.Tick(0.1f);
    EXPECT_EQ(firedAt, 3);
}

}  // namespace
}  // namespace engine::tween_test
