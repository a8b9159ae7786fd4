/*
 * Checks what happens when callbacks change tweens while the runtime is stepping them: making new
 * ones, killing one or all, restarting, or replacing the callback being run. A test sets up such a
 * tween, runs a few frames, then looks at positions, call counts and whether the handles are still
 * active. Handles used inside callbacks are captured by reference and filled in before the
 * callback runs in a later frame.
 */
#include <gtest/gtest.h>

#include <vector>

#include "tests/engine/tween/tween_test_support.h"

namespace engine::tween_test {
namespace {

TEST_F(TweenTest, ATweenMadeInACallbackJoinsInTheNextFrame) {
    GameObject* o = MakeObject();
    TweenHandle second;
    Tweens::Delay(0.1f)->OnComplete([&] {
        second = Tweens::LocalMove(o, {10, 0, 0}, 1.0f)->SetEase(Ease::Linear);
    });
    runtime.Tick(0.25f);
    ASSERT_TRUE(second.IsActive());
    EXPECT_FALSE(second.Get()->HasStarted());
    EXPECT_EQ(X(o), 0.0f);
    runtime.Tick(0.25f);
    // The delay ended 0.15 s before the end of its frame, but that rest isn't passed on: the new
    // tween has run 0.25 s, not 0.4 s.
    EXPECT_NEAR(X(o), 2.5f, 1e-5f);
}

TEST_F(TweenTest, KillAllFromACallbackStopsTheRestOfTheFrame) {
    GameObject* a = MakeObject("a");
    GameObject* b = MakeObject("b");
    int bCompletions = 0;
    // The first tween finishes this frame and kills everything, the later one included.
    Tweens::Delay(0.1f)->OnComplete([] { Tweens::KillAll(); });
    // Lasts 0.2 s and so would complete in the 0.25 s frame if it were still updated after
    // KillAll.
    auto hb = Tweens::LocalMove(b, {10, 0, 0}, 0.2f)->OnComplete([&] { ++bCompletions; });
    auto ha = Tweens::LocalMove(a, {10, 0, 0}, 1.0f);
    runtime.Tick(0.25f);
    EXPECT_FALSE(ha.IsActive());
    EXPECT_FALSE(hb.IsActive());
    EXPECT_EQ(X(a), 0.0f);
    EXPECT_EQ(X(b), 0.0f);
    EXPECT_EQ(bCompletions, 0);
    EXPECT_EQ(ActiveTweens(), 0);
}

TEST_F(TweenTest, KillAllFromACallbackSparesTweensMadeAfterIt) {
    GameObject* o = MakeObject();
    TweenHandle fresh;
    Tweens::Delay(0.1f)->OnComplete([&] {
        Tweens::KillAll();
        fresh = Tweens::LocalMove(o, {4, 0, 0}, 0.5f);
    });
    Frames(3, 0.25f);
    // KillAll reaches only the tweens that exist when it is called. The new one has the two
    // remaining frames for its 0.5 s.
    EXPECT_EQ(X(o), 4.0f);
}

TEST_F(TweenTest, ATweenMayKillItselfFromItsOwnCallbacks) {
    GameObject* o = MakeObject();
    int completions = 0, updates = 0;
    TweenHandle h;
    h = Tweens::LocalMove(o, {10, 0, 0}, 1.0f)->SetEase(Ease::Linear);
    h->OnUpdate([&] {
         if (++updates == 2) h->Kill();
     })->OnComplete([&] { ++completions; });
    Frames(6, 0.25f);
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(completions, 0);
    // The second update comes at 0.5 s. A plain Kill leaves the object where it is and calls no
    // completion.
    EXPECT_NEAR(X(o), 5.0f, 1e-5f);
    EXPECT_FALSE(h.IsActive());
}

TEST_F(TweenTest, KillCompleteFromItsOwnUpdateCompletesOnce) {
    int completions = 0;
    TweenHandle h;
    // Kill(true) finishes the tween before ending it, here at 0.25 of 1 s. The completion must not
    // run again when the interrupted update returns.
    h = Tweens::Delay(1.0f)->OnUpdate([&] { h->Kill(true); })->OnComplete([&] { ++completions; });
    Frames(3, 0.25f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(h.IsActive());
}

TEST_F(TweenTest, ACompletionThatRestartsItsTweenKeepsItAlive) {
    GameObject* o = MakeObject();
    int completions = 0;
    TweenHandle h;
    h = Tweens::LocalMove(o, {10, 0, 0}, 0.5f)->OnComplete([&] {
        if (++completions < 3) h->Restart();
    });
    Frames(4, 0.25f);
    // A pass takes two frames, so four frames give two completions and the third pass is about to
    // run. The third completion doesn't restart, which lets the tween end.
    EXPECT_EQ(completions, 2);
    EXPECT_TRUE(h.IsActive());
    Frames(2, 0.25f);
    EXPECT_EQ(completions, 3);
    EXPECT_FALSE(h.IsActive());
}

TEST_F(TweenTest, ACallbackMayReplaceItself) {
    std::vector<int> calls;
    TweenHandle h;
    h = Tweens::Delay(1.0f)->OnUpdate([&] {
        calls.push_back(1);
        // Replaces the function that is running at this moment. It has to stay alive until it
        // returns, and the new one is first called in the next frame.
        h->OnUpdate([&] { calls.push_back(2); });
    });
    Frames(3, 0.25f);
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 2}));
}

TEST_F(TweenTest, ALinkedValueTweenEndsQuietlyWhenItsObjectGoes) {
    GameObject* label = MakeObject("label");
    std::vector<float> values;
    int completions = 0;
    auto h = Tweens::Value(0, 100, 1.0f, [&](float v) { values.push_back(v); })
                 ->SetEase(Ease::Linear)
                 ->SetLink(label)
                 ->OnComplete([&] { ++completions; });
    runtime.Tick(0.25f);
    GameObject::Destroy(label);
    Frames(6, 0.25f);
    EXPECT_EQ(values.size(), 2u);  // the frame of Destroy still runs: destruction is at its end
    // The two calls gave 25 and 50.
    EXPECT_NEAR(values.back(), 50, 1e-4f);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(h.IsActive());
}

}  // namespace
}  // namespace engine::tween_test
