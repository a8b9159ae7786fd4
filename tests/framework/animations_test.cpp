/*
 * Runs the game's ready-made animations on a real runtime at 60 frames a second and checks where
 * objects come to rest, plus a few moments on the way. Each case starts an animation with one
 * call, ticks a number of frames that matches its timing, and reads transforms, alpha or emission.
 * Several cases start a second animation before the first has ended, because the last call has to
 * decide the final state.
 */
#include "framework/animations.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "framework/bubble_controller.h"

using engine::GameObject;
using engine::Vec3;

namespace {

struct AnimationsTest : ::testing::Test {
    void Frames(int n) {
        for (int i = 0; i < n; ++i) rt.Tick(1 / 60.f);
    }
    engine::Runtime rt;
};

}  // namespace

TEST_F(AnimationsTest, HopEndsWhereTheObjectWasWhenCalledEvenIfItWasMoving) {
    GameObject* o = GameObject::Create("O");
    o->GetTransform().SetPosition({0, 0, 0});
    Animations::TruePosition(o);
    Frames(9);  // 0.15 s into the way up
    float midway = o->GetTransform().Position().y;
    // The bounds make sure the second hop starts in the air, clear of the ground; from y 0 the
    // test could not tell the two resting heights apart.
    EXPECT_GT(midway, 0.5f);
    EXPECT_LT(midway, 2.0f);
    Animations::TruePosition(o);  // a second hop from where it is now
    Frames(90);
    // The second hop returns to the height it was called at, not to the ground where the first
    // began, and the first hop must not pull the object down afterwards.
    EXPECT_NEAR(o->GetTransform().Position().y, midway, 1e-4);
}

TEST_F(AnimationsTest, ShakeTurnsToTheTableAnglesAndEndsAtOneDegree) {
    GameObject* o = GameObject::Create("O");
    Animations::FalsePosition(o);
    // 0.2 s per step, from the next frame on: 12 frames end the first step.
    Frames(12);
    EXPECT_NEAR(o->GetTransform().EulerZ(), 45, 1e-3);
    Frames(12);
    EXPECT_NEAR(o->GetTransform().EulerZ(), -45, 1e-3);
    // This brings the total to 84 frames, or 1.4 s, long enough for the shake to finish. It rests
    // at 1 degree rather than 0, and the position is untouched throughout.
    Frames(60);
    EXPECT_NEAR(o->GetTransform().EulerZ(), 1, 1e-3);
    EXPECT_NEAR(o->GetTransform().Position().x, 0, 1e-6);
}

TEST_F(AnimationsTest, ShownThenHiddenBubbleRestsAtItsHiddenPointWithScaleZero) {
    GameObject* bubble = GameObject::Create("Bubble");
    auto* picture = GameObject::Create("Picture", bubble)->AddComponent<engine::SpriteRenderer>();
    picture->Sprite = "a.svg";
    auto* controller = GameObject::Create("Bubbles")->AddComponent<BubbleController>();
    controller->_bubbles = {bubble};
    controller->_inBubblesSprite = {picture};
    // Four points for the one bubble: it rests at the first when hidden and at the last when
    // shown, so x and y go to 3 and 4 and then back to 0.
    controller->_allPositionForBubbles = {{0, 0, 0}, {1, 1, 0}, {2, 3, 0}, {3, 4, 0}};
    controller->ShowBubble(0, 1.5f);
    Frames(60);
    Vec3 shown = bubble->GetTransform().LocalPosition();
    EXPECT_NEAR(shown.x, 3, 1e-3);
    EXPECT_NEAR(shown.y, 4, 1e-3);
    EXPECT_NEAR(bubble->GetTransform().LocalScale().x, 1, 1e-3);
    controller->HideBubble(0, 1.5f);
    Frames(60);
    Vec3 hidden = bubble->GetTransform().LocalPosition();
    EXPECT_NEAR(hidden.x, 0, 1e-3);
    EXPECT_NEAR(hidden.y, 0, 1e-3);
    EXPECT_NEAR(bubble->GetTransform().LocalScale().x, 0, 1e-3);
    // No new picture: the bubble keeps its own.
    controller->SetSprite(0, nullptr);
    EXPECT_EQ(picture->Sprite, "a.svg");
    // A bubble number it does not have is reported, not a crash.
    controller->ShowBubble(3, 1);
}

TEST_F(AnimationsTest, ABubbleHiddenWhileItStillPopsUpEndsHidden) {
    GameObject* bubble = GameObject::Create("Bubble");
    auto* picture = GameObject::Create("Picture", bubble)->AddComponent<engine::SpriteRenderer>();
    auto* controller = GameObject::Create("Bubbles")->AddComponent<BubbleController>();
    controller->_bubbles = {bubble};
    controller->_inBubblesSprite = {picture};
    controller->_allPositionForBubbles = {{0, 0, 0}, {1, 1, 0}, {2, 3, 0}, {3, 4, 0}};
    controller->ShowBubble(0, 1.5f);
    Frames(12);  // 0.2 s: still growing and on its way out
    controller->HideBubble(0, 1.5f);
    // 1.5 s is time enough for the rest of the interrupted show as well, so a leftover tween still
    // growing or moving the bubble would be seen here.
    Frames(90);
    EXPECT_NEAR(bubble->GetTransform().LocalScale().x, 0, 1e-3);
    EXPECT_NEAR(bubble->GetTransform().LocalPosition().y, 0, 1e-3);
    // And shown again before the hiding has ended, it ends shown.
    controller->ShowBubble(0, 1.5f);
    // A whole second lets the bubble settle as shown, so the next hide starts from rest and is
    // itself cut short after 0.2 s.
    Frames(60);
    controller->HideBubble(0, 1.5f);
    Frames(12);
    controller->ShowBubble(0, 1.5f);
    Frames(90);
    EXPECT_NEAR(bubble->GetTransform().LocalScale().x, 1, 1e-3);
    EXPECT_NEAR(bubble->GetTransform().LocalPosition().y, 4, 1e-3);
}

TEST_F(AnimationsTest, PouringTiltsStreamsAndFadesEachSprite) {
    GameObject* carrier = GameObject::Create("Carrier");
    auto* jug = GameObject::Create("Jug", carrier)->AddComponent<engine::SpriteRenderer>();
    auto* stream = GameObject::Create("Stream", carrier)->AddComponent<engine::ParticleSystem>();
    // Switched off beforehand, so that emission seen later can only come from the pour.
    stream->Emitting = false;
    std::vector<engine::ParticleSystem*> streams = {stream};
    // The carrier follows the points while the tilt and the fade act on the jug below it, which is
    // why the checks read the jug's local angle but the carrier's position.
    Animations::Pour(carrier, {jug}, {{0, 0, 0}, {1, 0, 0}, {2, 1, 0}}, &streams);
    Frames(24);  // 0.4 s: stream on, tilting
    EXPECT_TRUE(stream->Emitting);
    EXPECT_GT(jug->GetTransform().LocalEulerZ(), 30);
    Frames(24);  // 0.8 s: stream off, fading
    EXPECT_FALSE(stream->Emitting);
    Frames(20);  // 1.13 s: fully transparent, back at 1 degree
    EXPECT_NEAR(jug->Alpha(), 0, 1e-3);
    EXPECT_NEAR(jug->GetTransform().LocalEulerZ(), 1, 0.05);
    // 98 frames in all, about 1.63 s, by which time the carrier must be at the last point, x = 2.
    Frames(30);
    EXPECT_NEAR(carrier->GetTransform().LocalPosition().x, 2, 1e-3);
}
