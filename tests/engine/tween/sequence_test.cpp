/*
 * Builds sequences of tweens, steps the runtime by hand and checks positions, callback order and
 * lifetimes. Append puts a part at the end of the timeline, Join starts one together with the
 * previous part, and intervals and callbacks take their places among them. A part inside a
 * sequence is driven by that sequence alone, so pausing, killing and restarting act on the whole.
 * The moves are linear, which lets expected positions be read straight from the elapsed time.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/tween/tween_test_support.h"

namespace engine::tween_test {
namespace {

class SequenceTest : public TweenTest {
  protected:
    // The target x is absolute. Linear replaces the default ease, so half the time means half the
    // way.
    TweenHandle Move(GameObject* o, float x, float duration) {
        return Tweens::LocalMove(o, {x, 0, 0}, duration)->SetEase(Ease::Linear);
    }
    // MakeObject can be called here because the TweenTest base is fully built before this member.
    GameObject* o = MakeObject();
};

// One step of building a sequence, for the duration table.
struct Part {
    char kind;  // 'a' append, 'j' join, 'i' interval, 'c' callback
    float seconds;
};

struct DurationCase {
    std::string name;
    std::vector<Part> parts;
    float expected;
};

class SequenceDurationTest : public SequenceTest, public ::testing::WithParamInterface<DurationCase> {};

TEST_P(SequenceDurationTest, DurationIsTheLengthOfItsTimeline) {
    auto seq = Tweens::NewSequence();
    for (const Part& p : GetParam().parts) {
        if (p.kind == 'a') seq->Append(Tweens::Delay(p.seconds));
        if (p.kind == 'j') seq->Join(Tweens::Delay(p.seconds));
        if (p.kind == 'i') seq->AppendInterval(p.seconds);
        if (p.kind == 'c') seq->AppendCallback([] {});
    }
    // The duration is known before the sequence has had its first frame.
    EXPECT_NEAR(seq.Duration(), GetParam().expected, 1e-6f);
    int frames = 0;
    // The limit of 1000 frames keeps a sequence that never ends from hanging the test.
    while (seq.IsActive() && frames < 1000) {
        runtime.Tick(0.01f);
        ++frames;
    }
    // An empty sequence still needs one frame to end, hence the minimum of 0.01. The tolerance of
    // a little over one frame allows for summed float steps that reach the end a frame late.
    EXPECT_NEAR(frames * 0.01f, std::max(GetParam().expected, 0.01f), 0.011f);
}

// In JoinedOverlap the joined 0.3 fits inside the first 0.5, so the total is 0.5 + 0.2. In
// LongerJoinExtends the join lasts until 0.8 and the next part waits for it, giving 1.0. After an
// interval, a join starts with the interval: it runs from 0.2 to 0.5 while the interval goes on to
// 0.7.
INSTANTIATE_TEST_SUITE_P(
    Sequences, SequenceDurationTest,
    ::testing::Values(DurationCase{"Appended", {{'a', 0.5f}, {'a', 0.25f}}, 0.75f},
                      DurationCase{"JoinedOverlap", {{'a', 0.5f}, {'j', 0.3f}, {'a', 0.2f}}, 0.7f},
                      DurationCase{"LongerJoinExtends", {{'a', 0.5f}, {'j', 0.8f}, {'a', 0.2f}}, 1.0f},
                      DurationCase{"IntervalsCount", {{'i', 0.4f}, {'a', 0.1f}, {'i', 0.2f}}, 0.7f},
                      DurationCase{
                          "JoinAfterIntervalRunsWithIt", {{'a', 0.2f}, {'i', 0.5f}, {'j', 0.3f}}, 0.7f},
                      DurationCase{"CallbacksTakeNoTime", {{'c', 0}, {'a', 0.3f}, {'c', 0}}, 0.3f},
                      DurationCase{"Empty", {}, 0.0f}),
    [](const auto& info) { return info.param.name; });

TEST_F(SequenceTest, LoopedPartsCountInTheDuration) {
    auto seq = Tweens::NewSequence()->Append(Tweens::Delay(0.2f)->SetLoops(3))->Append(Tweens::Delay(0.1f));
    // Three loops of 0.2 plus 0.1.
    EXPECT_NEAR(seq.Duration(), 0.7f, 1e-6f);
    auto part = Tweens::Delay(0.1f);
    seq->Append(part);
    part->SetLoops(4);  // still allowed before the sequence starts
    // The new part now counts 4 * 0.1, so 0.7 becomes 1.1. A duration fixed when the part was
    // appended would give 0.8.
    EXPECT_NEAR(seq.Duration(), 1.1f, 1e-6f);
}

TEST_F(SequenceTest, PartsPlayInTurnEachStartingFromWhereThePreviousEnded) {
    auto seq = Tweens::NewSequence()->Append(Move(o, 4, 1.0f))->Append(Move(o, 0, 0.5f));
    runtime.Tick(0.5f);
    EXPECT_NEAR(X(o), 2, 1e-5f);
    runtime.Tick(0.75f);  // through the boundary: 0.25 into the second part
    // The second part goes from 4 to 0 in 0.5 s and is halfway. The value equals the one above,
    // but the object is now on its way back.
    EXPECT_NEAR(X(o), 2, 1e-5f);
    runtime.Tick(0.25f);
    EXPECT_EQ(X(o), 0.0f);
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(SequenceTest, AJoinedPartRunsAlongsideThePreviousOne) {
    auto seq = Tweens::NewSequence()
                   ->Append(Move(o, 4, 1.0f))
                   ->Join(Tweens::Scale(o, 3.0f, 0.5f)->SetEase(Ease::Linear))
                   ->Append(Tweens::Scale(o, 1.0f, 0.5f)->SetEase(Ease::Linear));
    runtime.Tick(0.25f);
    EXPECT_NEAR(X(o), 1, 1e-5f);
    EXPECT_NEAR(o->GetTransform().LocalScale().x, 2.0f, 1e-5f);
    // The scale ended at 0.5 s and holds 3 while the longer move finishes.
    runtime.Tick(0.75f);
    EXPECT_NEAR(o->GetTransform().LocalScale().x, 3.0f, 1e-5f);
    runtime.Tick(0.25f);
    // The last part starts from the scale of 3 left by the joined one, so halfway to 1 is 2.
    EXPECT_NEAR(o->GetTransform().LocalScale().x, 2.0f, 1e-5f);
}

TEST_F(SequenceTest, CallbacksFireAtTheirPlaceInOrderEvenWithinOneLongStep) {
    std::vector<std::string> log;
    auto seq = Tweens::NewSequence()
                   ->AppendCallback([&] { log.push_back("start@" + std::to_string(X(o))); })
                   ->Append(Move(o, 4, 0.5f)->OnComplete([&] { log.push_back("moved"); }))
                   ->AppendCallback([&] { log.push_back("middle@" + std::to_string(X(o))); })
                   ->AppendInterval(0.5f)
                   ->AppendCallback([&] { log.push_back("end"); })
                   ->OnComplete([&] { log.push_back("done"); });
    // One step covers the whole timeline of 1 s. The callbacks read x as they run, so the log also
    // proves that the move isn't applied before "start" and is finished before "middle".
    runtime.Tick(5.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"start@0.000000", "moved", "middle@4.000000", "end", "done"}));
}

TEST_F(SequenceTest, ACallbackFiresOnTheFrameTheTimelineReachesIt) {
    int frame = 0, firedAt = -1;
    // The trailing interval lasts beyond the five frames, so a callback held back until the
    // sequence ends would leave firedAt at -1.
    Tweens::NewSequence()->AppendInterval(0.3f)->AppendCallback([&] { firedAt = frame; })->AppendInterval(1);
    for (frame = 1; frame <= 5; ++frame) runtime.Tick(0.1f);
    EXPECT_EQ(firedAt, 3);
}

TEST_F(SequenceTest, ALoopingSequenceRestartsItsPartsAndRefiresItsCallbacks) {
    int ticks = 0, partDone = 0, done = 0;
    auto seq = Tweens::NewSequence()
                   ->AppendCallback([&] { ++ticks; })
                   ->Append(Move(o, 4, 0.5f)->OnComplete([&] { ++partDone; }))
                   ->Append(Move(o, 8, 0.5f))
                   ->SetLoops(3)
                   ->OnComplete([&] { ++done; });
    runtime.Tick(0.75f);
    EXPECT_NEAR(X(o), 6, 1e-5f);
    runtime.Tick(0.5f);  // into the second cycle: back from the start values of the first pass
    // A pass lasts 1 s, so this is 0.25 s into the second, halfway from 0 to 4. If the part took
    // its start value anew, it would go from 8 to 4 and be at 6.
    EXPECT_NEAR(X(o), 2, 1e-5f);
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(partDone, 1);
    // Runs through the rest of the second pass and the whole third in one step. The parts'
    // callbacks still fire once per pass, the sequence's own completion once in all.
    runtime.Tick(10);
    EXPECT_EQ(X(o), 8.0f);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(partDone, 3);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(SequenceTest, AnEndlessSequenceKeepsCyclingWithoutCompleting) {
    int ticks = 0, done = 0;
    auto seq = Tweens::NewSequence()
                   ->AppendInterval(0.25f)
                   ->AppendCallback([&] { ++ticks; })
                   ->SetLoops(-1)
                   ->OnComplete([&] { ++done; });
    Frames(40, 0.1f);
    // 40 frames of 0.1 s make 4 s, which is 16 cycles of 0.25 s. The cycle isn't a multiple of the
    // frame, so time left over in a frame must carry into the next cycle.
    EXPECT_EQ(ticks, 16);
    EXPECT_EQ(done, 0);
    EXPECT_TRUE(seq.IsPlaying());
}

TEST_F(SequenceTest, AYoyoSequencePlaysItsPartsBackwards) {
    auto seq = Tweens::NewSequence()
                   ->Append(Move(o, 4, 0.5f))
                   ->Append(Move(o, 8, 0.5f))
                   ->SetLoops(2, LoopType::Yoyo);
    runtime.Tick(0.75f);
    EXPECT_NEAR(X(o), 6, 1e-5f);
    runtime.Tick(0.5f);  // 0.25 into the way back
    EXPECT_NEAR(X(o), 6, 1e-5f);
    runtime.Tick(0.5f);
    // 0.75 s into the way back the second part is fully undone and the first is half undone,
    // between 4 and 0.
    EXPECT_NEAR(X(o), 2, 1e-5f);
    runtime.Tick(0.25f);
    EXPECT_EQ(X(o), 0.0f);
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(SequenceTest, PartsAreDrivenOnlyByTheirSequence) {
    auto part = Move(o, 4, 1.0f);
    auto seq = Tweens::NewSequence()->Append(part)->Pause();
    // The sequence is paused, so a part that still ran by itself would have moved here.
    Frames(3, 0.25f);
    EXPECT_EQ(X(o), 0.0f);
    EXPECT_TRUE(part.IsActive());
    EXPECT_TRUE(part.Get()->IsNested());
    // Control belongs to the sequence.
    part->Kill();
    part->Pause();
    EXPECT_TRUE(part.IsActive());
    seq->Play();
    // Half of the move's 1 s: the part goes on as if Kill and Pause had not been called on it.
    runtime.Tick(0.5f);
    EXPECT_NEAR(X(o), 2, 1e-5f);
    EXPECT_TRUE(part.IsPlaying());
    // Killing the sequence ends its parts too.
    seq->Kill();
    EXPECT_FALSE(part.IsActive());
}

TEST_F(SequenceTest, RefusesPartsItCannotOwn) {
    auto started = Move(o, 1, 1.0f);
    runtime.Tick(0.1f);
    auto seq = Tweens::NewSequence();
    // Goes through GetSequence() because that Append returns whether the part was taken. This one
    // is refused since it has already started.
    EXPECT_FALSE(seq.GetSequence()->Append(started.Get()));
    EXPECT_FALSE(seq.GetSequence()->Append(seq.Get()));
    EXPECT_FALSE(seq.GetSequence()->Append(nullptr));
    auto inner = Tweens::NewSequence();
    ASSERT_TRUE(inner.GetSequence()->Append(Tweens::Delay(0.1f).Get()));
    ASSERT_TRUE(seq.GetSequence()->Append(inner.Get()));
    EXPECT_FALSE(inner.GetSequence()->Append(seq.Get()));  // would contain itself
    auto other = Tweens::NewSequence();
    EXPECT_FALSE(other.GetSequence()->Append(inner.Get()));  // already in one
    // Starts seq, after which its timeline can't be extended.
    runtime.Tick(0.01f);
    EXPECT_FALSE(seq.GetSequence()->Append(Tweens::Delay(0.1f).Get()));  // seq has started
    // Being refused leaves a tween as it was, running on its own.
    EXPECT_TRUE(started.IsActive());
}

TEST_F(SequenceTest, AnEndlessPartPlaysOneCycle) {
    auto later = Tweens::Delay(0.25f);
    // A part without an end would leave the sequence without one, so endless loops are cut to a
    // single cycle.
    auto seq = Tweens::NewSequence()->Append(Move(o, 4, 0.5f)->SetLoops(-1))->Join(later);
    later->SetLoops(-1);  // made endless once inside: refused the same way
    EXPECT_EQ(later.Loops(), 1);
    // The joined 0.25 lies within the 0.5 of the move, so it adds nothing.
    EXPECT_NEAR(seq.Duration(), 0.5f, 1e-6f);
    Frames(3, 0.25f);
    EXPECT_FALSE(seq.IsActive());
    EXPECT_EQ(X(o), 4.0f);
}

TEST_F(SequenceTest, NestedSequencesPlayAsOnePart) {
    std::vector<int> order;
    auto inner = Tweens::NewSequence()
                     ->AppendCallback([&] { order.push_back(1); })
                     ->Append(Move(o, 2, 0.5f))
                     ->AppendCallback([&] { order.push_back(2); })
                     ->SetLoops(2);
    auto outer = Tweens::NewSequence()->Append(inner)->AppendCallback([&] { order.push_back(3); });
    EXPECT_NEAR(outer.Duration(), 1.0f, 1e-6f);
    runtime.Tick(0.75f);
    // 0.25 s into the inner sequence's second pass, halfway from 0 to 2.
    EXPECT_NEAR(X(o), 1, 1e-5f);
    runtime.Tick(0.25f);
    // The inner sequence's last callback and the outer one both fall on 1.0 s; the inner one comes
    // first.
    EXPECT_EQ(order, (std::vector<int>{1, 2, 1, 2, 3}));
    EXPECT_FALSE(outer.IsActive());
}

TEST_F(SequenceTest, AZeroLengthSequenceRunsItsCallbacksOnItsFirstUpdate) {
    int calls = 0, done = 0;
    Tweens::NewSequence()
        ->AppendCallback([&] { ++calls; })
        ->AppendCallback([&] { ++calls; })
        ->OnComplete([&] { ++done; });
    // Building the sequence runs nothing; both callbacks and the completion wait for the first
    // update.
    EXPECT_EQ(calls, 0);
    runtime.Tick(0.016f);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(done, 1);
}

TEST_F(SequenceTest, RestartReplaysTheTimeline) {
    int ticks = 0;
    auto seq = Tweens::NewSequence()
                   ->AppendCallback([&] { ++ticks; })
                   ->Append(Move(o, 4, 1.0f))
                   ->Append(Move(o, 8, 1.0f));
    runtime.Tick(1.5f);
    EXPECT_NEAR(X(o), 6, 1e-5f);
    seq->Restart();
    // Restart puts the object back at once, without waiting for a frame.
    EXPECT_EQ(X(o), 0.0f);
    runtime.Tick(0.5f);
    EXPECT_NEAR(X(o), 2, 1e-5f);
    // One call for each of the two plays, as Restart makes the callback due again.
    EXPECT_EQ(ticks, 2);
}

TEST_F(SequenceTest, ADestroyedTargetEndsTheWholeSequenceQuietly) {
    GameObject* other = MakeObject("other");
    int calls = 0;
    auto seq = Tweens::NewSequence()
                   ->Append(Move(o, 4, 1.0f))
                   ->AppendCallback([&] { ++calls; })
                   ->Append(Tweens::Scale(other, 2.0f, 0.5f))
                   ->OnComplete([&] { ++calls; });
    runtime.Tick(0.25f);
    GameObject::Destroy(other);  // a later part's target; gone at the end of the next frame
    // Enough frames to pass both the callback at 1.0 s and the end at 1.5 s. Neither is called,
    // although the first move's own target still exists.
    Frames(6, 0.25f);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(seq.IsActive());
}

}  // namespace
}  // namespace engine::tween_test
