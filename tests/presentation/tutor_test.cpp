// The tutorial hand driven through its static events, as the games drive it.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/log_capture.h"
#include "engine/core/runtime.h"
#include "engine/input/box_collider2d.h"
#include "engine/render/skeleton/skeleton_animation.h"
#include "kit/presentation_prefabs.h"
#include "presentation/tutor_controller.h"
#include "presentation/tutor_model.h"

using namespace engine;

namespace {

constexpr float kDt = 1 / 60.f;
// The hand stands this far to the right of and above the object it points at: for the item at (2,
// 1) that is (2.4, 1.4).
constexpr float kBounds = 0.4f;
constexpr Vec3 kItemAt{2, 1, 0};
constexpr Vec3 kTargetAt{-3, -2, 0};

// The default tolerance suits a hand at a fixed point. The loop checks pass 0.01, since they read
// it at moments near the ends of a moving cycle.
void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Fixture with one controller, one item and one target. Load must come first, as it fills the
// pointers. The tests then raise the controller's static events and read the hand after a given
// time.
class TutorTest : public ::testing::Test {
  protected:
    void Load(bool searchGame) {
        // The game is the second entry, behind an empty menu, hence the load of index 1 below.
        rt.SetBuildList(
            {{"Menu", nullptr}, {"Game", [searchGame](Scene&) {
                                     kit::TutorHandSetup hand;
                                     hand.BoundsForObject = kBounds;
                                     kit::MakeTutorController(nullptr, 4.0f, searchGame, hand);
                                     GameObject::Create("Item")->GetTransform().SetPosition(kItemAt);
                                     GameObject::Create("Target")->GetTransform().SetPosition(kTargetAt);
                                 }}});
        rt.LoadSceneNow(1);
        controller = rt.FindObject("TutorController")->GetComponent<TutorController>();
        item = rt.FindObject("Item");
        target = rt.FindObject("Target");
        rt.Tick(kDt);
        // Zero is the end of the first frame. A hint started right after Load therefore begins at
        // clock zero, and AdvanceTo can be given times within the hint.
        _clock = 0;
    }
    // Counts from now and rounds to whole frames, so long chains of calls can drift a little.
    // AdvanceTo aims at a fixed time and does not add up such errors.
    void Advance(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kDt + 0.5f); ++i) Tick();
    }
    // To `seconds` after the end of Load.
    void AdvanceTo(float seconds) {
        while (_clock + kDt / 2 < seconds) Tick();
    }
    // Frames after Load must go through here and not through rt directly, or _clock would fall
    // behind the real time.
    void Tick() {
        rt.Tick(kDt);
        _clock += kDt;
    }
    TutorModel* Hand() const { return controller->Tutor(); }
    GameObject* HandObject() const { return Hand()->GetGameObject(); }
    std::string HandAnimation() const {
        return HandObject()->GetComponent<SkeletonAnimation>()->CurrentAnimationName();
    }
    Vec3 HandAt() const { return HandObject()->GetTransform().Position(); }

    static RuntimeOptions WithAssets() {
        RuntimeOptions options;
        options.app.assetsPath = POLYANKA_ASSETS_DIR;
        return options;
    }

    Runtime rt{WithAssets()};
    TutorController* controller = nullptr;
    GameObject* item = nullptr;
    GameObject* target = nullptr;
    double _clock = 0;
};

}  // namespace

TEST_F(TutorTest, TheHandIsACopyOfTheInactiveTemplateMadeOnceAndStartsTransparent) {
    Load(false);
    ASSERT_NE(Hand(), nullptr);
    GameObject* holder = rt.FindObject("TutorController");
    int hands = 0;
    // Counts inactive children too: the template and the fresh copy are both switched off at this
    // point.
    for (auto& child : holder->Children())
        if (child->GetComponent<TutorModel>()) ++hands;
    EXPECT_EQ(hands, 2) << "the template and one copy";
    EXPECT_FALSE(HandObject()->ActiveSelf());
    EXPECT_EQ(Hand()->Alpha(), 0.0f);

    // Switching off and on runs the activation a second time, where another copy could be made.
    controller->SetEnabled(false);
    controller->SetEnabled(true);
    hands = 0;
    for (auto& child : holder->Children())
        if (child->GetComponent<TutorModel>()) ++hands;
    EXPECT_EQ(hands, 2) << "a second activation keeps the hand it has";
}

TEST_F(TutorTest, MissingTargetsLogTheExactErrorsAndLeaveTheHintAlone) {
    Load(false);
    LogCapture log;
    // A valid target comes first, so there is something that the null target after it could
    // wrongly overwrite.
    TutorController::OnChangeTarget.Raise(item);
    TutorController::OnChangeTarget.Raise(nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error, "Target For Changing is null, show call stack."), 1);
    EXPECT_EQ(Hand()->CorrectItem.Get(), item) << "the previous target is kept";

    TutorController::OnPlaySwipeTutor.Raise(nullptr, false);
    EXPECT_EQ(log.Count(LogLevel::Error, "Target For Swipe Tutor is null, show call stack."), 1);
    // Gives a hint that starts late the time to show itself.
    Advance(1);
    EXPECT_FALSE(HandObject()->ActiveSelf());
    EXPECT_FALSE(Hand()->IsSwipePlaying());
}

TEST_F(TutorTest, SwipeLoopsUntilStoppedThenFadesOutInAThirdOfASecondAndHides) {
    Load(false);
    const Vec3 start = kItemAt + Vec3{kBounds, kBounds, 0};
    const Vec3 end = kTargetAt + Vec3{kBounds, kBounds, 0};
    TutorController::OnChangeTarget.Raise(item);
    TutorController::OnPlaySwipeTutor.Raise(target, false);
    EXPECT_TRUE(HandObject()->ActiveSelf());
    ExpectNear(HandAt(), start);

    Advance(0.5f);
    EXPECT_NEAR(Hand()->Alpha(), 1.0f, 0.02f);
    EXPECT_EQ(HandAnimation(), "Click_1");
    // Click_1 is the grabbing pose, held during the slide; Click_2 follows when the hand lets go
    // at the end.
    Advance(1.4f);  // the slide ends 1.8334 s in
    ExpectNear(HandAt(), end);
    EXPECT_EQ(HandAnimation(), "Click_2");

    // Three more loops of 2.5012 s: each starts again on the object.
    constexpr float kLoop = 2.5012f;
    // Every loop is read at the same two moments, 0.1 s and 1.9 s after its start. For the third
    // loop these are 7.6036 s and 9.4036 s on the clock, so an error in the loop length would grow
    // with each turn and show.
    for (int loop = 1; loop <= 3; ++loop) {
        SCOPED_TRACE(loop);
        AdvanceTo(kLoop * static_cast<float>(loop) + 0.1f);
        ExpectNear(HandAt(), start, 0.01f);
        EXPECT_LT(Hand()->Alpha(), 0.5f) << "fading in again";
        AdvanceTo(kLoop * static_cast<float>(loop) + 1.9f);
        ExpectNear(HandAt(), end, 0.01f);
    }
    EXPECT_TRUE(Hand()->IsSwipePlaying());

    Advance(0.2f);  // mid fade-out of the loop's own last step
    // The loop is already fading the hand out by itself here. The stop must take over from that
    // and still hide the hand at the end of its own fade.
    TutorController::OnStopOldTutor.Raise();
    EXPECT_FALSE(Hand()->IsSwipePlaying());
    // 0.25 s is short of the third of a second that the fade takes, and the further 0.1 s is past
    // it.
    Advance(0.25f);
    EXPECT_TRUE(HandObject()->ActiveSelf()) << "still fading";
    Advance(0.1f);
    EXPECT_FALSE(HandObject()->ActiveSelf());
    EXPECT_EQ(Hand()->Alpha(), 0.0f);

    const Vec3 stoppedAt = HandAt();
    // Longer than a loop of 2.5012 s, so a loop that was still alive would have moved the hand.
    Advance(3);
    ExpectNear(HandAt(), stoppedAt);
    TutorController::OnStopOldTutor.Raise();  // nothing running: nothing happens
    Advance(0.5f);
    EXPECT_FALSE(HandObject()->ActiveSelf());
}

struct PivotCase {
    bool isPivotNotCenter;
    Vec3 start;  // relative to the object to drag
    Vec3 end;    // relative to the target place
};

TEST_F(TutorTest, ThePivotFlagRaisesTheStartByBPlusOneAndTheEndToBPlusTwo) {
    const float b = kBounds;
    // With b = 0.4 the flag gives a start offset of (0.4, 1.8) and an end offset of (0.4, 2.4).
    // For the item at (2, 1) and the target at (-3, -2) the hand goes from (2.4, 2.8) to (-2.6,
    // 0.4).
    const PivotCase cases[] = {
        {false, {b, b, 0}, {b, b, 0}},
        {true, {b, b + b + 1, 0}, {b, b + 2, 0}},
    };
    Load(false);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.isPivotNotCenter ? "pivot not at the centre" : "pivot at the centre");
        TutorController::OnChangeTarget.Raise(item);
        TutorController::OnPlaySwipeTutor.Raise(target, c.isPivotNotCenter);
        ExpectNear(HandAt(), kItemAt + c.start);
        ExpectNear(Hand()->PositionForTutor(), kItemAt + c.start);
        // Just past the end of the slide at 1.8334 s, when the hand rests at the target.
        Advance(1.9f);
        ExpectNear(HandAt(), kTargetAt + c.end);
        TutorController::OnStopOldTutor.Raise();
        Advance(0.5f);
        // Both cases share one scene, so the second must not begin before the first hint is gone.
        ASSERT_FALSE(HandObject()->ActiveSelf());
    }
}

TEST_F(TutorTest, PickHintFadesInTapsRestsAndTapsAgainThenFadesOut) {
    Load(false);
    TutorController::OnChangeTarget.Raise(item);
    TutorController::OnShowPickTutor.Raise();
    ExpectNear(HandAt(), kItemAt + Vec3{kBounds, kBounds, 0});
    EXPECT_EQ(HandAnimation(), "One Click2");
    Advance(0.5f);
    EXPECT_NEAR(Hand()->Alpha(), 1.0f, 0.02f);
    Advance(0.4f);  // the tap lasts 0.8 s
    EXPECT_EQ(HandAnimation(), "Idle");
    // 1.9 s after the start the hand is in its second tap, and 2.8 s after the start it rests
    // again.
    Advance(1.0f);
    EXPECT_EQ(HandAnimation(), "One Click2");
    Advance(0.9f);
    EXPECT_EQ(HandAnimation(), "Idle") << "the loop goes on";

    TutorController::OnHidePickTutor.Raise();
    EXPECT_FALSE(Hand()->IsPickPlaying());
    Advance(0.35f);
    EXPECT_FALSE(HandObject()->ActiveSelf());
    EXPECT_EQ(Hand()->Alpha(), 0.0f);
    // The name is noted and not assumed; what matters is that it stays the same.
    const std::string rested = HandAnimation();
    Advance(2);
    EXPECT_EQ(HandAnimation(), rested) << "no taps after the end";
}

TEST_F(TutorTest, SearchFormPulsesTheItemAndEndingRestoresScaleOneAndForgetsTheTarget) {
    Load(true);
    // A scale other than one makes it visible that starting the hint sets the scale at once,
    // before any frame runs.
    item->GetTransform().SetLocalScale({0.7f, 0.7f, 0.7f});
    TutorController::OnChangeTarget.Raise(item);
    EXPECT_TRUE(Hand()->IsSearchMiniGame);
    TutorController::OnShowPickTutor.Raise();
    EXPECT_EQ(item->GetTransform().LocalScale(), Vec3::One());
    // A point on the way up: clearly larger than one but still below 1.3.
    Advance(0.4f);
    const float mid = item->GetTransform().LocalScale().x;
    EXPECT_GT(mid, 1.05f);
    EXPECT_LT(mid, 1.3f);
    Advance(1.0f);
    EXPECT_LT(item->GetTransform().LocalScale().x, 1.3f) << "on its way back (yoyo)";
    EXPECT_EQ(Hand()->Alpha(), 0.0f) << "no hand is drawn in the search form";

    TutorController::OnHidePickTutor.Raise();
    EXPECT_EQ(item->GetTransform().LocalScale(), Vec3::One());
    EXPECT_EQ(Hand()->CorrectItem.Get(), nullptr);
    Advance(1);
    EXPECT_EQ(item->GetTransform().LocalScale(), Vec3::One()) << "the pulse is over";

    // The scale is changed again so that a target still remembered would give itself away by being
    // set back to one.
    item->GetTransform().SetLocalScale({0.7f, 0.7f, 0.7f});
    TutorController::OnHidePickTutor.Raise();  // target forgotten: nothing to restore
    EXPECT_EQ(item->GetTransform().LocalScale(), Vec3(0.7f, 0.7f, 0.7f));

    // The search form stays on for the next target.
    TutorController::OnChangeTarget.Raise(target);
    TutorController::OnShowPickTutor.Raise();
    Advance(0.4f);
    EXPECT_GT(target->GetTransform().LocalScale().x, 1.05f);
}

TEST_F(TutorTest, ADisabledControllerHearsNothingAndAReenabledOneHearsOnce) {
    Load(false);
    LogCapture log;
    controller->SetEnabled(false);
    TutorController::OnChangeTarget.Raise(nullptr);
    // If this were heard, CorrectItem would hold the item below.
    TutorController::OnChangeTarget.Raise(item);
    TutorController::OnShowPickTutor.Raise();
    EXPECT_EQ(log.Count("Target For Changing is null, show call stack."), 0);
    EXPECT_EQ(Hand()->CorrectItem.Get(), nullptr);
    EXPECT_FALSE(HandObject()->ActiveSelf());

    controller->SetEnabled(true);
    TutorController::OnChangeTarget.Raise(nullptr);
    // One message in all: none from the time the controller was off, and not two from listening
    // twice after it came back.
    EXPECT_EQ(log.Count("Target For Changing is null, show call stack."), 1);
}

TEST_F(TutorTest, AHintStartedDuringTheFadeOutStartsOnTheNewObjectAndStays) {
    Load(false);
    TutorController::OnChangeTarget.Raise(item);
    TutorController::OnPlaySwipeTutor.Raise(target, false);
    Advance(1.0f);
    TutorController::OnStopOldTutor.Raise();
    // Leaves the old fade about a third done, with roughly 0.23 s to go when the new hint begins.
    Advance(0.1f);
    // Item and target change places, so the new start is well away from the old one and a hand
    // left where it was would be noticed.
    TutorController::OnChangeTarget.Raise(target);
    TutorController::OnPlaySwipeTutor.Raise(item, false);
    ExpectNear(HandAt(), kTargetAt + Vec3{kBounds, kBounds, 0});
    // Goes past the moment when the old fade would have switched the hand off.
    Advance(0.5f);
    EXPECT_TRUE(HandObject()->ActiveSelf()) << "the old fade-out no longer hides the new hint";
    EXPECT_TRUE(Hand()->IsSwipePlaying());
}

// The hand as the games have it (its bounds from its own fingertip): the
// fingertip presses on the middle of what the child touches of the object,
// also when the object stands on its foot, and lets go on the target place.
TEST(TutorHand, TheFingertipPressesOnTheTouchAreaAndLetsGoOnThePlace) {
    Runtime rt{[] {
        RuntimeOptions o;
        o.app.assetsPath = POLYANKA_ASSETS_DIR;
        return o;
    }()};
    rt.SetBuildList({{"Game", [](Scene&) {
                          kit::MakeTutorController(nullptr, 4.0f);
                          // A toy standing on its foot: touchable above its position.
                          GameObject* toy = GameObject::Create("Toy");
                          toy->GetTransform().SetPosition({2, -3, 0});
                          auto* box = toy->AddComponent<BoxCollider2D>();
                          // The middle of the touch area lies 0.7 above the foot. With the toy at
                          // y = -3 the box reaches from -3 to -1.6, and its middle is at -2.3.
                          box->Size = {1, 1.4f};
                          box->Offset = {0, 0.7f};
                          GameObject::Create("Place")->GetTransform().SetPosition({-4, 1, 0});
                      }}});
    rt.LoadSceneNow(0);
    rt.Tick(kDt);
    auto* controller = rt.FindObject("TutorController")->GetComponent<TutorController>();
    TutorController::OnChangeTarget.Raise(rt.FindObject("Toy"));
    TutorController::OnPlaySwipeTutor.Raise(rt.FindObject("Place"), false);
    // Reads the bone anew on each call. The hand's own position would not do, as it is set off
    // from the fingertip. A missing bone fails the test, and the fallback value just keeps the
    // call from reading an empty result.
    auto tip = [&] {
        auto at =
            controller->Tutor()->GetGameObject()->GetComponent<SkeletonAnimation>()->BoneWorldPosition("tip");
        EXPECT_TRUE(at.has_value());
        return at.value_or(Vec2{});
    };
    // 40 frames are about 0.67 s.
    for (int i = 0; i < 40; ++i) rt.Tick(kDt);  // faded in, grabbing
    EXPECT_NEAR(tip().x, 2, 0.02f);
    EXPECT_NEAR(tip().y, -3 + 0.7f, 0.02f);
    // 110 frames in all are about 1.833 s, the moment the slide ends. The place has no collider,
    // so the fingertip is expected on its position itself.
    for (int i = 0; i < 70; ++i) rt.Tick(kDt);  // slid over and let go
    EXPECT_NEAR(tip().x, -4, 0.02f);
    EXPECT_NEAR(tip().y, 1, 0.02f);
}
