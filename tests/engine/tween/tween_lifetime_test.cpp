#include <gtest/gtest.h>

#include <vector>

#include "tests/engine/tween/tween_test_support.h"

namespace engine::tween_test {
namespace {

// These cases free a tween's target while the tween runs; under the sanitizer
// build any touch of the freed object is reported.

TEST_F(TweenTest, DestroyingTheTargetMidTweenEndsItQuietly) {
    GameObject* o = MakeObject();
    GameObject* child = MakeObject("child", {}, o);
    int completions = 0, updates = 0;
    auto move = Tweens::LocalMove(o, {10, 0, 0}, 1.0f)->OnComplete([&] { ++completions; });
    auto spin = Tweens::LocalRotateZ(child, 90, 1.0f)->OnUpdate([&] { ++updates; })->SetLoops(-1);
    auto path = Tweens::LocalPath(child, {{1, 1, 0}, {2, 0, 0}}, 1.0f);
    runtime.Tick(0.25f);
    GameObject::Destroy(o);  // the child goes with it
    runtime.Tick(0.25f);     // destruction happens at the end of this frame
    int updatesBefore = updates;
    Frames(8, 0.25f);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(spin.IsActive());
    EXPECT_FALSE(path.IsActive());
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(updates, updatesBefore);
    EXPECT_EQ(ActiveTweens(), 0);
}

TEST_F(TweenTest, ATargetDestroyedAsItsTweenIsMadeEndsTheTweenQuietly) {
    GameObject* o = MakeObject();
    int updates = 0, completions = 0;
    auto h = Tweens::Scale(o, 2.0f, 0.5f)->OnUpdate([&] { ++updates; })->OnComplete([&] { ++completions; });
    GameObject::Destroy(o);
    runtime.Tick(0.1f);  // the tween phase still sees the object: it goes at the frame's end
    Frames(3, 0.25f);
    EXPECT_FALSE(h.IsActive());
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, ACallbackThatTearsDownTheSceneStopsTheTweensOfItsObjects) {
    std::vector<GameObject*> built;
    runtime.SetBuildList({{"game",
                           [&](Scene&) {
                               built.clear();
                               for (int i = 0; i < 3; ++i) built.push_back(GameObject::Create("o"));
                           }},
                          {"menu", nullptr}});
    runtime.LoadSceneNow(0);
    std::vector<GameObject*> objects = built;
    int completions = 0;
    // The first tween's completion unloads the scene at once, mid-update; the
    // later tweens' targets are freed before their turn.
    Tweens::Delay(0.1f)->OnComplete([&] { runtime.LoadSceneNow(1); });
    std::vector<TweenHandle> handles;
    for (GameObject* o : objects) {
        handles.push_back(Tweens::LocalMove(o, {5, 0, 0}, 0.5f)->OnComplete([&] { ++completions; }));
        auto seq = Tweens::NewSequence()->Append(Tweens::Scale(o, 2.0f, 0.2f))->AppendCallback([&] {
            ++completions;
        });
        handles.push_back(seq);
    }
    runtime.Tick(0.25f);
    Frames(4, 0.25f);
    for (auto& h : handles) EXPECT_FALSE(h.IsActive());
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, AFadeOfADestroyedComponentEndsQuietly) {
    GameObject* o = MakeObject();
    auto* sprite = o->AddComponent<FakeSprite>();
    auto h = Tweens::Fade(sprite, 0.0f, 1.0f);  // guarded by the component itself
    runtime.Tick(0.25f);
    GameObject::Destroy(o);
    Frames(6, 0.25f);
    EXPECT_FALSE(h.IsActive());
}

TEST(TweenRuntimeLifetime, TweensStillRunningWhenTheRuntimeEndsAreFreed) {
    int completions = 0;
    {
        Runtime runtime;
        GameObject* o = GameObject::Create("o");
        Tweens::LocalMove(o, {1, 0, 0}, 1.0f)->SetLoops(-1)->OnComplete([&] { ++completions; });
        Tweens::NewSequence()->Append(Tweens::Scale(o, 2.0f, 1.0f))->AppendCallback([&] { ++completions; });
        runtime.Tick(0.5f);
    }
    EXPECT_EQ(completions, 0);
    // A new runtime starts with no tweens.
    Runtime next;
    EXPECT_EQ(Tweens::Manager().ActiveCount(), 0);
}

}  // namespace
}  // namespace engine::tween_test
