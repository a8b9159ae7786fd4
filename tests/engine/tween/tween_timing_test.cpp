/*
 * Pins down when tweens start, advance, loop, complete and die, mostly with a linear move along x
 * whose position doubles as a clock. Creating a tween only registers it; the start value is read
 * in the first tween phase that advances it, which comes after Update and before LateUpdate in a
 * tick. From then on each tick adds its dt, and the handle reports the state until the tween ends
 * or is killed. Handles outlive their tweens, so the later cases also use them after the end.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/engine/tween/tween_test_support.h"

namespace engine::tween_test {
namespace {

TEST_F(TweenTest, CreationDoesNotAdvanceAndTheFirstUpdateAdvancesByItsDt) {
    GameObject* o = MakeObject();
    auto h = Tweens::LocalMove(o, {10, 0, 0}, 1.0f)->SetEase(Ease::Linear);
    EXPECT_EQ(X(o), 0.0f);
    EXPECT_FALSE(h.Get()->HasStarted());
    // The first update already counts its dt: 10 * 0.25 = 2.5. A tween that spent this tick only
    // on starting would still be at 0.
    runtime.Tick(0.25f);
    EXPECT_NEAR(X(o), 2.5f, 1e-5f);
    runtime.Tick(0.25f);
    EXPECT_NEAR(X(o), 5.0f, 1e-5f);
    EXPECT_NEAR(h.Elapsed(), 0.5f, 1e-6f);
}

TEST_F(TweenTest, StartValuesAreCapturedAtTheFirstUpdateNotAtCreation) {
    GameObject* o = MakeObject();
    Tweens::LocalMove(o, {10, 0, 0}, 1.0f)->SetEase(Ease::Linear);
    // Moved between creation and the first tick, so the move runs from 6 to 10 and is at 8
    // halfway. Capturing at creation would give 5.
    o->GetTransform().SetLocalPosition({6, 0, 0});
    runtime.Tick(0.5f);
    EXPECT_NEAR(X(o), 8.0f, 1e-5f);
}

// Makes a tween in its Update; the frame's tween phase comes after Update.
class SpawnsTweenInUpdate : public Component {
  public:
    void Update() override {
        // Update runs every frame, and without this check a new tween would be added each time and
        // compete for the same position.
        if (spawned) return;
        spawned = true;
        handle = Tweens::LocalMove(GetGameObject(), {10, 0, 0}, 1.0f)->SetEase(Ease::Linear);
    }
    bool spawned = false;
    TweenHandle handle;
};

TEST_F(TweenTest, ATweenMadeDuringAFrameStartsInTheNextFramesTweenPhase) {
    GameObject* o = MakeObject();
    auto* spawner = o->AddComponent<SpawnsTweenInUpdate>();
    runtime.Tick(0.1f);  // Start runs, then Update makes the tween
    ASSERT_TRUE(spawner->spawned);
    // The tween was made in this tick's Update, before the tick's own tween phase, yet it must sit
    // that phase out. The next tick then moves it by exactly its own dt, to 2.5.
    EXPECT_EQ(X(o), 0.0f);
    EXPECT_FALSE(spawner->handle.Get()->HasStarted());
    runtime.Tick(0.25f);
    EXPECT_NEAR(X(o), 2.5f, 1e-5f);
}

// Records in Update and LateUpdate whether a flag was already set this frame.
class PhaseProbe : public Component {
  public:
    void Update() override { seenInUpdate.push_back(*flag); }
    void LateUpdate() override { seenInLateUpdate.push_back(*flag); }
    // Must be set before the first tick, since both callbacks read through it without a check.
    const bool* flag = nullptr;
    std::vector<bool> seenInUpdate, seenInLateUpdate;
};

// With a duration of zero the tween is due at once, which makes this the strictest case for a late
// callback: code that follows the creating call can still rely on the completion not having run.
TEST_F(TweenTest, CompletionRunsInTheTweenPhaseNeverInTheCreatingCall) {
    GameObject* o = MakeObject();
    bool completed = false;
    auto* probe = o->AddComponent<PhaseProbe>();
    probe->flag = &completed;
    Tweens::LocalMove(o, {3, 0, 0}, 0.0f)->OnComplete([&] { completed = true; });
    EXPECT_FALSE(completed);
    runtime.Tick(0.016f);
    EXPECT_TRUE(completed);
    EXPECT_EQ(X(o), 3.0f);
    // Between Update and LateUpdate: after routines.
    EXPECT_EQ(probe->seenInUpdate, std::vector<bool>{false});
    // One tick gives one entry in each list. False in Update and true in LateUpdate places the
    // completion between the two.
    EXPECT_EQ(probe->seenInLateUpdate, std::vector<bool>{true});
}

TEST_F(TweenTest, AFinishedTweenLandsOnItsEndIsFreedAndItsHandleReadsInactive) {
    GameObject* o = MakeObject();
    int completions = 0;
    auto h = Tweens::LocalMove(o, {10, 0, 0}, 1.0f)->OnComplete([&] { ++completions; });
    runtime.Tick(0.5f);
    EXPECT_TRUE(h.IsActive());
    EXPECT_TRUE(h.IsPlaying());
    runtime.Tick(0.7f);  // past the end
    // The total of 1.2 s overshoots the 1 s duration, so the end value must be written exactly
    // rather than extrapolated, hence the comparison without tolerance.
    EXPECT_EQ(X(o), 10.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(h.IsActive());
    EXPECT_FALSE(h.IsPlaying());
    EXPECT_EQ(h.Get(), nullptr);
    EXPECT_EQ(ActiveTweens(), 0);
    // Further ticks must not complete it a second time.
    Frames(3, 0.5f);
    EXPECT_EQ(completions, 1);
}

struct LoopCase {
    std::string name;
    int loops;
    LoopType type;
    int steps;  // frames of dt
    float dt;
    float expectedX;
    bool completes;
};

class LoopTest : public TweenTest, public ::testing::WithParamInterface<LoopCase> {};

// A linear move 0 -> 10 of 1 s.
TEST_P(LoopTest, PositionAndCompletionFollowTheLoops) {
    const LoopCase& c = GetParam();
    GameObject* o = MakeObject();
    int completions = 0;
    auto h = Tweens::LocalMove(o, {10, 0, 0}, 1.0f)
                 ->SetEase(Ease::Linear)
                 ->SetLoops(c.loops, c.type)
                 ->OnComplete([&] { ++completions; });
    Frames(c.steps, c.dt);
    EXPECT_NEAR(X(o), c.expectedX, 1e-4f);
    EXPECT_EQ(completions, c.completes ? 1 : 0);
    EXPECT_EQ(h.IsActive(), !c.completes);
}

// Time beyond a cycle carries into the next: 1.5 s with Restart is 0.5 s into the second loop, so
// x is 5. Exactly 1 s with loops left is already the start of the next loop, so x is 0. Yoyo runs
// every second cycle backwards: 3.25 s is a quarter into the fourth cycle, so x is 10 - 2.5 = 7.5.
// An even yoyo count ends at 0 and an odd one at 10. A loop count of 0 plays once.
INSTANTIATE_TEST_SUITE_P(
    Tweens, LoopTest,
    ::testing::Values(LoopCase{"RestartCarriesTheRemainder", 2, LoopType::Restart, 1, 1.5f, 5, false},
                      LoopCase{"RestartAtABoundaryIsAtTheStart", 3, LoopType::Restart, 4, 0.25f, 0, false},
                      LoopCase{"RestartOvershootEndsExactly", 3, LoopType::Restart, 1, 3.5f, 10, true},
                      LoopCase{"YoyoMiddleOfTheWayBack", 2, LoopType::Yoyo, 1, 1.5f, 5, false},
                      LoopCase{"YoyoQuarterBack", 2, LoopType::Yoyo, 5, 0.25f, 7.5f, false},
                      LoopCase{"YoyoEndsAtTheStart", 2, LoopType::Yoyo, 8, 0.25f, 0, true},
                      LoopCase{"YoyoOddLoopsEndAtTheEnd", 3, LoopType::Yoyo, 1, 9.0f, 10, true},
                      LoopCase{"EndlessRestartNeverCompletes", -1, LoopType::Restart, 41, 0.25f, 2.5f, false},
                      LoopCase{"EndlessYoyoNeverCompletes", -1, LoopType::Yoyo, 13, 0.25f, 7.5f, false},
                      LoopCase{"EndlessCarriesAHugeStep", -1, LoopType::Restart, 1, 1000.25f, 2.5f, false},
                      LoopCase{"ZeroLoopsMeansOnce", 0, LoopType::Restart, 1, 1.5f, 10, true}),
    [](const auto& info) { return info.param.name; });

TEST_F(TweenTest, OnCompleteFiresOnlyAfterTheLastLoop) {
    GameObject* o = MakeObject();
    // Recording frames in a list catches both an early call and a repeated one. Three loops of 0.5
    // s take 1.5 s, which is six frames of 0.25 s, so the list must hold just 6.
    std::vector<int> completedAtFrame;
    int frame = 0;
    Tweens::LocalMove(o, {1, 0, 0}, 0.5f)->SetLoops(3)->OnComplete([&] {
        completedAtFrame.push_back(frame);
    });
    for (frame = 1; frame <= 10; ++frame) runtime.Tick(0.25f);
    EXPECT_EQ(completedAtFrame, std::vector<int>{6});
}

struct ZeroCase {
    int loops;
    LoopType type;
};

// A tick of zero seconds is enough to finish it. All the loops collapse into one step, so there is
// one update and one completion whatever the loop count, and the three-loop yoyo, being odd, also
// ends on the target scale of 2.
TEST_F(TweenTest, AZeroLengthTweenCompletesOnItsFirstUpdate) {
    for (ZeroCase c :
         {ZeroCase{1, LoopType::Restart}, ZeroCase{4, LoopType::Restart}, ZeroCase{3, LoopType::Yoyo}}) {
        GameObject* o = MakeObject();
        int completions = 0, updates = 0;
        auto h = Tweens::Scale(o, 2.0f, 0)->SetLoops(c.loops, c.type)->OnComplete([&] { ++completions; });
        h->OnUpdate([&] { ++updates; });
        runtime.Tick(0);
        EXPECT_EQ(completions, 1) << c.loops;
        EXPECT_EQ(updates, 1) << c.loops;
        EXPECT_FALSE(h.IsActive());
        ExpectNear(o->GetTransform().LocalScale(), {2, 2, 2});
    }
}

// Endless loops of no length would never use up the frame's time, so the tween is limited to one
// play per tick: five ticks, five updates. The null setter shows that a value tween may run for
// its callbacks alone.
TEST_F(TweenTest, AnEndlessZeroLengthTweenPlaysOncePerUpdateWithoutCompleting) {
    int updates = 0, completions = 0;
    auto h = Tweens::Value(0, 1, 0, nullptr)->SetLoops(-1)->OnUpdate([&] { ++updates; })->OnComplete([&] {
        ++completions;
    });
    Frames(5, 0.1f);
    EXPECT_EQ(updates, 5);
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(h.IsActive());
}

TEST_F(TweenTest, OnUpdateFiresOncePerStep) {
    GameObject* o = MakeObject();
    std::vector<float> xs;
    Tweens::LocalMove(o, {4, 0, 0}, 1.0f)->SetEase(Ease::Linear)->OnUpdate([&] { xs.push_back(X(o)); });
    Frames(6, 0.25f);
    // Six frames but only four updates, since the move is over after 1 s. The check is fatal
    // because the lines below index into the list.
    ASSERT_EQ(xs.size(), 4u);
    EXPECT_NEAR(xs[0], 1, 1e-5f);
    EXPECT_NEAR(xs[3], 4, 1e-5f);
}

TEST_F(TweenTest, PauseStopsAdvancingAndPlayResumes) {
    GameObject* o = MakeObject();
    auto h = Tweens::LocalMove(o, {10, 0, 0}, 1.0f)->SetEase(Ease::Linear);
    runtime.Tick(0.25f);
    h->Pause();
    EXPECT_FALSE(h.IsPlaying());
    // A full second passes while paused, enough to have finished the move. Time spent paused is
    // not made up later: play goes on from 2.5 to 5.
    Frames(4, 0.25f);
    EXPECT_NEAR(X(o), 2.5f, 1e-5f);
    h->Play();
    EXPECT_TRUE(h.IsPlaying());
    runtime.Tick(0.25f);
    EXPECT_NEAR(X(o), 5.0f, 1e-5f);
}

// A paused tween does not start, so it has no start value yet. The position set before Play
// becomes that value: from 2 to 10, halfway is 6.
TEST_F(TweenTest, ATweenPausedBeforeItsFirstUpdateCapturesWhenPlayed) {
    GameObject* o = MakeObject();
    auto h = Tweens::LocalMove(o, {10, 0, 0}, 1.0f)->SetEase(Ease::Linear)->Pause();
    Frames(2, 0.25f);
    EXPECT_FALSE(h.Get()->HasStarted());
    o->GetTransform().SetLocalPosition({2, 0, 0});
    h->Play();
    runtime.Tick(0.5f);
    EXPECT_NEAR(X(o), 6.0f, 1e-5f);
}

// Restart does not capture again. The object stands at 6 when it is called, but the move starts
// over from 1, so 0.25 s later it is at 1 + 10 * 0.25 = 3.5.
TEST_F(TweenTest, RestartReplaysFromTheValuesCapturedAtTheFirstStart) {
    GameObject* o = MakeObject("obj", {1, 0, 0});
    auto h = Tweens::LocalMove(o, {11, 0, 0}, 1.0f)->SetEase(Ease::Linear);
    runtime.Tick(0.5f);
    EXPECT_NEAR(X(o), 6.0f, 1e-5f);
    h->Restart();
    EXPECT_NEAR(X(o), 1.0f, 1e-5f);  // back to the start at once
    EXPECT_NEAR(h.ElapsedTotal(), 0.0f, 1e-6f);
    runtime.Tick(0.25f);
    EXPECT_NEAR(X(o), 3.5f, 1e-5f);
}

TEST_F(TweenTest, WithoutAutoKillAFinishedTweenStaysAndCanBeRestarted) {
    GameObject* o = MakeObject();
    int completions = 0;
    auto h = Tweens::LocalMove(o, {10, 0, 0}, 0.5f)->SetAutoKill(false)->OnComplete([&] { ++completions; });
    // The tween ends in the second frame; the third checks that a finished tween kept alive does
    // not complete again. The restart accounts for the second completion counted below.
    Frames(3, 0.25f);
    EXPECT_TRUE(h.IsActive());
    EXPECT_TRUE(h.IsComplete());
    EXPECT_FALSE(h.IsPlaying());
    h->Restart();
    EXPECT_EQ(X(o), 0.0f);
    Frames(2, 0.25f);
    EXPECT_EQ(X(o), 10.0f);
    EXPECT_EQ(completions, 2);
}

// A plain Kill leaves the object where it is, at 2.5. Kill(true) moves it to the end and fires the
// completion, even for an endless tween that would not complete by itself. Both take effect inside
// the call, so the handles read inactive before the next tick.
TEST_F(TweenTest, KillFiresNoCompletionAndKillCompleteJumpsToTheEnd) {
    GameObject* a = MakeObject("a");
    GameObject* b = MakeObject("b");
    int aDone = 0, bDone = 0;
    auto ha = Tweens::LocalMove(a, {10, 0, 0}, 1.0f)->SetEase(Ease::Linear)->OnComplete([&] { ++aDone; });
    auto hb = Tweens::LocalMove(b, {10, 0, 0}, 1.0f)->SetLoops(-1)->OnComplete([&] { ++bDone; });
    runtime.Tick(0.25f);
    ha->Kill();
    hb->Kill(true);
    EXPECT_FALSE(ha.IsActive());
    EXPECT_FALSE(hb.IsActive());
    EXPECT_NEAR(X(a), 2.5f, 1e-5f);
    EXPECT_EQ(X(b), 10.0f);  // the end of the cycle it was in
    EXPECT_EQ(aDone, 0);
    EXPECT_EQ(bDone, 1);
    Frames(8, 0.25f);
    EXPECT_NEAR(X(a), 2.5f, 1e-5f);
    EXPECT_EQ(aDone, 0);
}

TEST_F(TweenTest, KillAllEndsEverythingWithoutCompletions) {
    int completions = 0;
    std::vector<TweenHandle> handles;
    for (int i = 0; i < 5; ++i) {
        GameObject* o = MakeObject("o" + std::to_string(i));
        handles.push_back(Tweens::LocalMove(o, {1, 0, 0}, 0.5f)->OnComplete([&] { ++completions; }));
    }
    handles.push_back(Tweens::Delay(0.1f)->OnComplete([&] { ++completions; }));
    // Shorter than every duration above, so the tweens have started but none has completed when
    // they are killed.
    runtime.Tick(0.05f);
    // One made this frame, not yet started, goes too.
    handles.push_back(Tweens::Delay(0)->OnComplete([&] { ++completions; }));
    Tweens::KillAll();
    for (auto& h : handles) EXPECT_FALSE(h.IsActive());
    EXPECT_EQ(ActiveTweens(), 0);
    Frames(5, 0.5f);
    EXPECT_EQ(completions, 0);
}

// Kill returns how many tweens it ended. The value tween has no object of its own and is counted
// only because SetLink ties it to this one, which makes three with the move and the scale.
TEST_F(TweenTest, KillOfAnObjectEndsOnlyItsTweens) {
    GameObject* a = MakeObject("a");
    GameObject* b = MakeObject("b");
    auto moveA = Tweens::LocalMove(a, {1, 0, 0}, 1.0f);
    auto scaleA = Tweens::Scale(a, 2.0f, 1.0f);
    auto moveB = Tweens::LocalMove(b, {1, 0, 0}, 1.0f);
    auto linked = Tweens::Value(0, 1, 1.0f, nullptr)->SetLink(a);
    EXPECT_EQ(Tweens::Kill(a), 3);
    EXPECT_FALSE(moveA.IsActive());
    EXPECT_FALSE(scaleA.IsActive());
    EXPECT_FALSE(linked.IsActive());
    EXPECT_TRUE(moveB.IsActive());
}

TEST_F(TweenTest, DurationAndElapsedReportTheTimeline) {
    auto h = Tweens::Delay(0.5f)->SetLoops(3);
    EXPECT_FLOAT_EQ(h.Duration(), 0.5f);
    EXPECT_FLOAT_EQ(h.TotalDuration(), 1.5f);
    // At 0.75 s one loop of 0.5 s is done and the second is 0.25 s in. Elapsed counts within the
    // current loop and ElapsedTotal across all of them.
    Frames(3, 0.25f);
    EXPECT_NEAR(h.Elapsed(), 0.25f, 1e-6f);
    EXPECT_NEAR(h.ElapsedTotal(), 0.75f, 1e-6f);
    EXPECT_EQ(h.CompletedLoops(), 1);
    EXPECT_TRUE(std::isinf(Tweens::Delay(1)->SetLoops(-1).TotalDuration()));
}

TEST_F(TweenTest, AHandleToAGoneTweenIsSafeToUse) {
    GameObject* o = MakeObject();
    auto h = Tweens::LocalMove(o, {1, 0, 0}, 0.1f);
    runtime.Tick(0.2f);
    ASSERT_FALSE(h.IsActive());
    // Each call on a dead handle must do nothing and return something the next call can use. The
    // callback fails the test if it ever runs, so even Kill(true) may not complete a tween that is
    // gone.
    h->SetEase(Ease::Linear)->SetLoops(3)->OnComplete([] { FAIL(); })->Pause()->Play()->Restart()->Kill(true);
    EXPECT_FALSE(static_cast<bool>(h));
    EXPECT_EQ(h.Duration(), 0.0f);
    TweenHandle empty;
    empty->Kill();
    EXPECT_FALSE(empty.IsActive());
    // A null target gives back an inactive handle instead of a running tween, so callers can chain
    // on the result.
    EXPECT_FALSE(Tweens::Move(nullptr, {1, 0, 0}, 1).IsActive());
}

TEST(TweenHandleLifetime, AHandleOutlivingItsRuntimeReadsInactive) {
    // Declared outside the block so that it survives the runtime. The tween is endless, so it is
    // the runtime's end that finishes it, and the handle must notice this without reaching into
    // the destroyed runtime.
    TweenHandle h;
    {
        Runtime runtime;
        GameObject* o = GameObject::Create("obj");
        h = Tweens::LocalMove(o, {1, 0, 0}, 1.0f)->SetLoops(-1);
        runtime.Tick(0.1f);
        EXPECT_TRUE(h.IsActive());
    }
    EXPECT_FALSE(h.IsActive());
    h->Kill();
}

}  // namespace
}  // namespace engine::tween_test
