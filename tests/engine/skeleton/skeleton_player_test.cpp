/*
 * Drives a SkeletonPlayer through time and checks the poses it yields. A test picks an animation
 * with SetAnimation, moves the clock with Advance and reads the posed parts from Pose(), mostly
 * through FindPart and HandAt. The fixture's round numbers let positions be worked out by hand:
 * the hand lies 10 units along an arm that starts at (0, 5). One test runs a player that was given
 * no data.
 */
#include "engine/render/skeleton/skeleton_player.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/log_capture.h"
#include "skeleton_fixture.h"

using namespace engine;
using engine::skeleton_test::FixtureData;

namespace {

// Returns a pointer into the given vector, valid only while that vector lives unchanged. Null
// means the part isn't in the pose, which is how a hidden part shows up.
const PartPose* FindPart(const std::vector<PartPose>& parts, std::string_view name) {
    for (const auto& p : parts)
        if (p.Part == name) return &p;
    return nullptr;
}

Vec2 HandAt(SkeletonPlayer& player) {
    const PartPose* hand = FindPart(player.Pose(), "hand");
    // ASSERT macros can't be used in a function that returns a value, so a missing hand is
    // recorded as a failure here and a default position is returned.
    EXPECT_NE(hand, nullptr);
    return hand ? hand->Position() : Vec2{};
}

class SkeletonPlayerTest : public ::testing::Test {
  protected:
    // No animation is set, so a test that sets none sees the setup pose.
    void SetUp() override { player.SetData(FixtureData()); }
    SkeletonPlayer player;
};

}  // namespace

TEST_F(SkeletonPlayerTest, SetupPoseComposesBonesThroughTheHierarchy) {
    Vec2 hand = HandAt(player);
    // The offsets add up along the chain: root (0, 0), arm (0, 5), hand (10, 0) give (10, 5).
    EXPECT_NEAR(hand.x, 10, 1e-4);
    EXPECT_NEAR(hand.y, 5, 1e-4);
    // Draw order by "order", ties in file order.
    const auto& parts = player.Pose();
    ASSERT_EQ(parts.size(), 3u);
    // Arm and badge both have order 1 and the arm comes first in the file. The hand is first in
    // the file but has order 2, so it is drawn last.
    EXPECT_EQ(parts[0].Part, "arm");
    EXPECT_EQ(parts[1].Part, "badge");
    EXPECT_EQ(parts[2].Part, "hand");
    EXPECT_FLOAT_EQ(parts[1].Alpha, 0.5f);
    // The arm's pivot is its left edge, so the picture's middle lies 5 units along the arm.
    EXPECT_NEAR(parts[0].Centre().x, 5, 1e-4);
    EXPECT_NEAR(parts[0].Centre().y, 5, 1e-4);
}

TEST_F(SkeletonPlayerTest, ChildFollowsItsTurningParent) {
    player.SetAnimation(0, "Wave", false);
    player.Advance(0.5f);
    Vec2 hand = HandAt(player);  // arm at 45 degrees
    // The hand's offset of 10 is turned with the arm, then the arm's own offset is added: about
    // (7.07, 12.07).
    EXPECT_NEAR(hand.x, 10 * std::cos(45 * kDeg2Rad), 1e-3);
    EXPECT_NEAR(hand.y, 5 + 10 * std::sin(45 * kDeg2Rad), 1e-3);
    // The hand has no rotation of its own; all 45 degrees come from the arm.
    EXPECT_NEAR(FindPart(player.Pose(), "hand")->Rotation(), 45, 1e-3);
}

TEST_F(SkeletonPlayerTest, OnceAnimationHoldsItsLastPoseAndReportsComplete) {
    AnimationTrack track = player.SetAnimation(0, "Wave", false);
    EXPECT_TRUE(track.Found);
    EXPECT_FLOAT_EQ(track.Duration, 1.0f);
    // 59 frames make about 0.983 s, just short of the duration of 1 s.
    for (int i = 0; i < 59; ++i) player.Advance(1 / 60.f);
    EXPECT_FALSE(player.IsCurrentComplete());
    player.Advance(1 / 60.f);  // 60 frame times summed in float reach the end too
    EXPECT_TRUE(player.IsCurrentComplete());
    player.Advance(3.0f);
    EXPECT_TRUE(player.IsCurrentComplete());
    Vec2 hand = HandAt(player);  // arm straight up, held
    // At 90 degrees the 10 units point along +y, so the hand is at (0, 5 + 10). Turning on past
    // the end would move it away from there.
    EXPECT_NEAR(hand.x, 0, 1e-3);
    EXPECT_NEAR(hand.y, 15, 1e-3);
    // About 4 s have been advanced, but the pose time stops at the duration.
    EXPECT_FLOAT_EQ(player.PoseTime(), 1.0f);
}

TEST_F(SkeletonPlayerTest, LoopWrapsAndNeverCompletes) {
    player.SetAnimation(0, "Wave", true);
    player.Advance(0.25f);
    Vec2 first = HandAt(player);
    player.Advance(2.0f);  // 2.25 s: the same moment of the third cycle
    EXPECT_FALSE(player.IsCurrentComplete());
    // Two whole cycles of 1 s are taken off 2.25 s.
    EXPECT_NEAR(player.PoseTime(), 0.25f, 1e-4);
    Vec2 again = HandAt(player);
    EXPECT_NEAR(again.x, first.x, 1e-3);
    EXPECT_NEAR(again.y, first.y, 1e-3);
}

TEST_F(SkeletonPlayerTest, NewAnimationReplacesTheCurrentOneAtOnce) {
    player.SetAnimation(0, "Wave", false);
    // Leaves the arm at 63 degrees. Fade has no bone timelines, so a rotation left over from Wave
    // would show in the hand's position below.
    player.Advance(0.7f);
    player.SetAnimation(0, "Fade", false);
    EXPECT_EQ(player.CurrentAnimationName(), "Fade");
    EXPECT_FLOAT_EQ(player.CurrentDuration(), 0.5f);
    EXPECT_DOUBLE_EQ(player.Elapsed(), 0.0);
    Vec2 hand = HandAt(player);  // no trace of the wave: the arm is back in its setup pose
    EXPECT_NEAR(hand.x, 10, 1e-4);
    EXPECT_NEAR(hand.y, 5, 1e-4);
    // Setting the same animation again starts it over.
    player.Advance(0.3f);
    player.SetAnimation(0, "Fade", false);
    EXPECT_DOUBLE_EQ(player.Elapsed(), 0.0);
}

TEST_F(SkeletonPlayerTest, UnknownAnimationIsLoggedAndTheCurrentOneKeepsRunning) {
    player.SetAnimation(0, "Wave", true);
    player.Advance(0.4f);
    LogCapture log;
    AnimationTrack track = player.SetAnimation(0, "Dance", false);
    EXPECT_FALSE(track.Found);
    EXPECT_EQ(track.Duration, 0);
    EXPECT_EQ(log.Count(LogLevel::Error, "Animation not found: Dance in Fixture"), 1);
    EXPECT_EQ(player.CurrentAnimationName(), "Wave");
    // The refused call asked for no looping, so this shows that its arguments didn't reach the
    // running animation.
    EXPECT_TRUE(player.CurrentLoops());
    EXPECT_NEAR(player.Elapsed(), 0.4, 1e-6);
    // Only track 0 exists; another track is refused the same way.
    EXPECT_FALSE(player.SetAnimation(1, "Wave", false).Found);
    EXPECT_EQ(log.CountContaining("track 1"), 1);
}

TEST(SkeletonPlayerNoData, EveryCallIsSafeWithoutData) {
    SkeletonPlayer player;
    LogCapture log;
    EXPECT_FALSE(player.SetAnimation(0, "Idle", true).Found);
    EXPECT_EQ(log.Count("Animation not found: Idle in <none>"), 1);
    player.Advance(1);
    EXPECT_TRUE(player.Pose().empty());
    EXPECT_EQ(player.Duration("Idle"), 0);
    EXPECT_FALSE(player.HasAnimation("Idle"));
    EXPECT_FALSE(player.IsCurrentComplete());
}

TEST_F(SkeletonPlayerTest, PartTimelinesFadeAndSwitchPictures) {
    player.SetAnimation(0, "Fade", false);
    struct Moment {
        float time;
        const char* picture;  // null: hidden
        float alpha;
    };
    // Alpha falls from 1 to 0 over 0.5 s, so 0.1 s gives 1 - 0.1 / 0.5 = 0.8. The "fist" key at
    // 0.2 s is in force at 0.25 s, and the "none" key at 0.4 s has hidden the part by 0.45 s.
    const Moment moments[] = {
        {0.0f, "fixture/hand.svg", 1.0f},
        {0.1f, "fixture/hand.svg", 0.8f},
        {0.25f, "fixture/fist.svg", 0.5f},
        {0.45f, nullptr, 0},
    };
    float at = 0;
    for (const Moment& m : moments) {
        // The table holds absolute times but Advance takes a step, so the difference is passed.
        // The moments must therefore be in ascending order.
        player.Advance(m.time - at);
        at = m.time;
        const PartPose* hand = FindPart(player.Pose(), "hand");
        // A hidden part is left out of the pose altogether and isn't listed with alpha 0.
        if (!m.picture) {
            EXPECT_EQ(hand, nullptr) << "at " << m.time;
            continue;
        }
        ASSERT_NE(hand, nullptr) << "at " << m.time;
        EXPECT_EQ(hand->Picture, m.picture) << "at " << m.time;
        EXPECT_NEAR(hand->Alpha, m.alpha, 1e-4) << "at " << m.time;
    }
}

TEST_F(SkeletonPlayerTest, SkeletonAlphaMultipliesEveryPart) {
    player.SetAlpha(0.5f);
    EXPECT_FLOAT_EQ(player.Alpha(), 0.5f);
    EXPECT_FLOAT_EQ(FindPart(player.Pose(), "hand")->Alpha, 0.5f);
    // The badge has an alpha of 0.5 itself, so 0.5 * 0.5 remains. Values outside 0 to 1 are
    // clamped, as the next calls show.
    EXPECT_FLOAT_EQ(FindPart(player.Pose(), "badge")->Alpha, 0.25f);
    player.SetAlpha(3);
    EXPECT_FLOAT_EQ(player.Alpha(), 1);
    player.SetAlpha(-1);
    EXPECT_FLOAT_EQ(player.Alpha(), 0);
    // Alpha 0 from the skeleton keeps the part in the pose, unlike the attachment "none".
    EXPECT_FLOAT_EQ(FindPart(player.Pose(), "hand")->Alpha, 0);
    player.SetAlpha(std::nanf(""));
    EXPECT_FLOAT_EQ(player.Alpha(), 0);  // a bad value changes nothing
}

TEST_F(SkeletonPlayerTest, CurvesShapeTheWayBetweenKeys) {
    player.SetAnimation(0, "Curves", false);
    auto rootX = [&](float t) {
        // Starts the animation over, so t is the time since its start and not a step from the
        // previous case.
        player.SetAnimation(0, "Curves", false);
        player.Advance(t);
        // The badge sits on the root without an offset, so its x is the root's x.
        return FindPart(player.Pose(), "badge")->Position().x;
    };
    struct Case {
        float time, x;
    };
    // A key's curve shapes the way to the next key. Keys are 1 s and 10 units apart, so x is the
    // key's x plus 10 times the curve's value: easeIn at half time gives 0.25 and 22.5, easeOut
    // gives 0.75 and 37.5.
    const Case cases[] = {
        {0.5f, 0},  // stepped: holds the key
        {0.999f, 0},
        {1.25f, 10 + 10 * (0.5f - 0.5f * std::cos(kPi * 0.25f))},  // eased
        {1.5f, 15},
        {2.5f, 20 + 10 * 0.25f},  // easeIn: slow start
        {3.5f, 30 + 10 * 0.75f},  // easeOut: fast start
        {4.0f, 40},
    };
    for (const Case& c : cases) EXPECT_NEAR(rootX(c.time), c.x, 1e-3) << "at " << c.time;
}
