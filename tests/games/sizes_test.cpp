/*
 * Plays the real playroom scene in simulated time, where sets of five objects are dragged onto a
 * row of places by size. A set is first presented and flown to its start places, and only then can
 * it be dragged, so most tests begin with OpenReady. Drags go through the pointer router, and
 * results are read from the controller, the recorded sounds and the tutor signals. The controller
 * swaps its active set during the fifth right drop, so an index into the active set means another
 * object from then on.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/input/pointer_router.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "games/sizes/sizes_controller.h"
#include "games/sizes/sizes_scene.h"
#include "parental/block_timer.h"
#include "scenes/scene_table.h"
#include "shell/audio_controller.h"
#include "tests/support/recording_audio.h"

using engine::GameObject;
using engine::Vec3;

namespace {

// Stands outside the fixture because the layout test builds its own runtimes without it.
engine::RuntimeOptions Options() {
    engine::RuntimeOptions o;
    o.app.assetsPath = POLYANKA_ASSETS_DIR;
    return o;
}

// Folds an angle into -180 to 180, so 350 gives -10 and -200 gives 160. Both 180 and -180 are left
// as they are, though they are the same turn, so callers expecting a half turn compare the
// absolute value.
float Wrapped(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d > 180) d -= 360;
    if (d < -180) d += 360;
    return d;
}

// The real playroom from its layout, with silent clips.
class SizesTest : public ::testing::Test {
  protected:
    SizesTest() : rt(Options()) {}

    // The seed comes first, since the direction of the row is drawn at random. The default of one
    // frame leaves the first set at the start of its presentation.
    void Open(uint64_t seed, int frames = 1) {
        engine::Random::InitState(seed);
        engine::Screen::SetSize(1920, 1080);
        audio.Configure(testsupport::AllGroupNames());
        GameObject::Create("AudioController")->AddComponent<AudioController>();
        GameObject::Create("BlockTimer")->AddComponent<Nivra::Timer::BlockTimer>();
        rt.SetBuildList({{"playroom", scenes::FromLayout(BuildSizesScene, "pictures/sizes/layout.json")}});
        rt.LoadSceneNow(0);
        game = rt.FindObject("Sizes")->GetComponent<SizesController>();
        Frames(frames);
    }
    // Opens the playroom and waits until the first set stands on its start places.
    void OpenReady(uint64_t seed) {
        // Until the set has landed its colliders are off and a press would pick up nothing. The
        // extra 0.1 s keeps the end of the presentation from falling on the very frame where a
        // test begins.
        Open(seed);
        Wait(SizesController::PresentationSeconds(5) + 0.1f);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) rt.Tick(1 / 60.f);
    }
    // Rounds up, so a wait does not end before the time asked for: 0.51 s is 31 frames. The small
    // subtraction keeps a float error just above a whole number from adding a frame.
    void Wait(float seconds) { Frames(static_cast<int>(std::ceil(seconds * 60 - 1e-3f))); }
    engine::Vec2 Px(Vec3 world) { return engine::Camera::Main()->WorldToScreen(world); }
    engine::PointerRouter& Router() { return rt.Service<engine::PointerRouter>(); }

    // Looks in the set now in play. Tests that need the old objects after a set is finished must
    // copy the list beforehand.
    SizesModel* Row(int j) { return game->_activeModels[j]; }
    // The place is picked by the object's own number in the row, not by where it stands in the
    // list.
    Vec3 PlaceOf(SizesModel* m) { return m->Places[m->Data.ParentNumber]->GetTransform().Position(); }
    // Where a finger would press: the middle of the picture, above the foot.
    Vec3 Grip(SizesModel* m) { return m->CurrentSprite->GetTransform().Position(); }

    // Presses, drags in steps and lets go with the object's foot at `to`.
    void DragTo(SizesModel* m, Vec3 to) {
        // Each step gets its own frame, so the router sees press, move and release in turn. The
        // press lands on the picture's middle, but the pointer then goes to the target itself,
        // without keeping the distance between the middle and the foot.
        Router().InjectPress(Px(Grip(m)));
        Frames(1);
        Router().InjectMove(Px(to));
        Frames(1);
        Router().InjectRelease(Px(to));
        Frames(1);
    }
    void PlaceRight(SizesModel* m) { DragTo(m, PlaceOf(m)); }

    // Declared before the runtime so that it is destroyed after it, as sounds may still be reached
    // during teardown.
    testsupport::RecordingAudio audio;
    engine::Runtime rt;
    SizesController* game = nullptr;
};

}  // namespace

TEST(SizesLayout, AboutHalfTheStartsRunRightToLeftAndTheRowsMirrorWithObjectsUpright) {
    int mirrored = 0;
    const int starts = 40;
    for (int seed = 0; seed < starts; ++seed) {
        engine::Random::InitState(seed);
        testsupport::RecordingAudio silent;  // outlives the runtime that plays on it
        engine::Runtime each(Options());
        silent.Configure(testsupport::AllGroupNames());
        each.SetBuildList({{"playroom", scenes::FromLayout(BuildSizesScene, "pictures/sizes/layout.json")}});
        each.LoadSceneNow(0);
        // One frame starts the first presentation, which takes one set out of the waiting list.
        each.Tick(1 / 60.f);
        auto* c = each.FindObject("Sizes")->GetComponent<SizesController>();
        const bool rtl = c->CurrentSizeType == ESizeType::RightToLeft;
        mirrored += rtl;
        for (auto& holder : c->_parentPlaces)
            ASSERT_NEAR(std::fabs(Wrapped(holder->GetTransform().EulerZ())), rtl ? 180 : 0, 0.01f);
        // Holds only the sets still waiting: three of the four here, and none once the last is in
        // play.
        std::vector<SizesParent*> sets = c->_parentses;
        ASSERT_EQ(sets.size(), 3u);  // one is already being shown
        for (SizesParent* set : sets) {
            const auto& m = set->Models;
            ASSERT_EQ(m.size(), 5u);
            for (int j = 0; j < 5; ++j) {
                EXPECT_EQ(m[j]->Data.ParentNumber, j);
                // The places turn by 180 degrees with their holder when the row is mirrored, so
                // the objects have to cancel that turn to stay upright.
                EXPECT_NEAR(Wrapped(m[j]->GetTransform().EulerZ()), 0, 0.01f) << "upright";
                const Vec3 at = m[j]->GetTransform().Position();
                EXPECT_NEAR(at.x, m[j]->Places[j]->GetTransform().Position().x, 1e-4f);
                EXPECT_FLOAT_EQ(m[j]->CurrentSprite->Tint.a, 0);
            }
            // The smallest stands at the left end of the row, or at the right end when mirrored.
            EXPECT_EQ(m[0]->GetTransform().Position().x < m[4]->GetTransform().Position().x, !rtl);
        }
    }
    // With 40 starts, more than 10 and fewer than 30 must be mirrored: wide enough for chance, yet
    // it fails if one direction hardly ever comes.
    EXPECT_GT(mirrored, starts / 4);
    EXPECT_LT(mirrored, starts * 3 / 4);
}

TEST_F(SizesTest, TheLayoutStaysForTheWholeActivation) {
    OpenReady(8);
    const ESizeType drawn = game->CurrentSizeType;
    std::vector<float> turns;
    for (auto& h : game->_parentPlaces) turns.push_back(h->GetTransform().EulerZ());
    // Finishes the first set so that the second is presented. One more drop there gives the score
    // of 6 and shows that a new set does not draw the direction again.
    for (int j = 0; j < 5; ++j) PlaceRight(Row(j));
    Wait(SizesController::PresentationSeconds(5) + 0.1f);
    PlaceRight(Row(0));
    EXPECT_EQ(game->CurrentSizeType, drawn);
    for (size_t i = 0; i < turns.size(); ++i)
        EXPECT_FLOAT_EQ(game->_parentPlaces[i]->GetTransform().EulerZ(), turns[i]);
    EXPECT_EQ(game->currentScore, 6);
}

// A set of five fades in at 0, 0.2 ... 0.8 s, pulses, and flies to its start
// places between 3.5 and 3.8 s; before it lands nothing can be picked up.
TEST_F(SizesTest, APresentedSetCanBeDraggedOnlyOnceItHasLanded) {
    Open(3);
    ASSERT_EQ(game->_activeModels.size(), 5u);
    // At 0.1 s only the first fade has begun, as the second starts at 0.2 s. The next wait leads
    // to 0.9 s, past the last start at 0.8 s, so five fade sounds have been played.
    Wait(0.1f);
    EXPECT_GT(Row(0)->CurrentSprite->Tint.a, 0);
    EXPECT_FLOAT_EQ(Row(1)->CurrentSprite->Tint.a, 0);
    EXPECT_EQ(audio.Count("BubbleEffect03"), 1);
    Wait(0.8f);
    EXPECT_EQ(audio.Count("BubbleEffect03"), 5);
    EXPECT_EQ(audio.Count("BubbleEffectCreate"), 0);
    Wait(1.2f);  // about 2.1 s: the fourth object's single pulse (from 1.9 s) is growing
    EXPECT_GT(Row(3)->GetTransform().LocalScale().x, 1.1f);
    EXPECT_FLOAT_EQ(Row(4)->GetTransform().LocalScale().x, 1);
    EXPECT_FLOAT_EQ(Row(0)->GetTransform().LocalScale().x, 1);
    Wait(0.5f);  // 2.6 s
    EXPECT_EQ(audio.Count("BubbleEffectCreate"), 1);

    Wait(1.0f);  // 3.6 s: on the way
    SizesModel* first = Row(0);
    const Vec3 start = game->StartPositions()[0]->GetTransform().Position();
    for (int j = 0; j < 5; ++j) EXPECT_FALSE(Row(j)->Collider->Enabled()) << j;
    Router().InjectPress(Px(Grip(first)));
    Frames(1);
    EXPECT_FALSE(game->_isPick);
    // Lets go of the press that caught nothing, so that the drag further down starts with a new
    // one.
    Router().InjectRelease(Px(Grip(first)));
    Frames(1);
    Wait(0.3f);  // past 3.8 s: landed
    for (int j = 0; j < 5; ++j) {
        EXPECT_TRUE(Row(j)->Collider->Enabled()) << j;
        const Vec3 at = Row(j)->GetTransform().Position();
        const Vec3 own = game->StartPositions()[j]->GetTransform().Position();
        EXPECT_NEAR(at.x, own.x, 1e-4f);
        EXPECT_NEAR(at.y, own.y, 1e-4f);
        EXPECT_FLOAT_EQ(Row(j)->CurrentSprite->Tint.a, 1);
        EXPECT_FLOAT_EQ(Row(j)->GetTransform().LocalScale().x, 1);
    }
    EXPECT_NEAR(first->GetTransform().Position().x, start.x, 1e-4f);
    // A full drag shows that the landed object really answers the pointer. Once placed, its
    // collider is off again and it cannot be pulled out of the row.
    PlaceRight(first);
    EXPECT_TRUE(first->Data.IsSet);
    EXPECT_FALSE(first->Collider->Enabled());
}

TEST_F(SizesTest, AWrongPlaceSendsTheObjectBackAndTheFifthRightDropBringsTheNextSetAtOnce) {
    OpenReady(5);
    SizesModel* small = Row(0);
    DragTo(small, PlaceOf(Row(1)));  // a neighbour's place
    EXPECT_FALSE(small->Data.IsSet);
    const Vec3 start = game->StartPositions()[0]->GetTransform().Position();
    // Checked right after the release frame: the object is put back at once, and only the shake
    // still needs time.
    EXPECT_NEAR(small->GetTransform().Position().x, start.x, 1e-4f);
    EXPECT_FLOAT_EQ(small->GetTransform().Position().z, -3);
    EXPECT_EQ(audio.Count("Fail"), 1);
    Wait(1);  // the shake ends

    // Copied because the fifth drop replaces the active set, and the finished objects are checked
    // again at the end.
    std::vector<SizesModel*> firstSet = game->_activeModels;
    for (int j = 0; j < 4; ++j) PlaceRight(firstSet[j]);
    EXPECT_EQ(game->_activeModels, firstSet);
    // The first set has already played this sound, so the new set is measured by the difference.
    const int bubbles = audio.Count("BubbleEffect03");
    PlaceRight(firstSet[4]);
    EXPECT_EQ(game->currentScore, 5);
    ASSERT_NE(game->_activeModels, firstSet);
    for (SizesModel* m : game->_activeModels) EXPECT_FALSE(m->Data.IsSet);
    Frames(1);  // the first fade of the new set starts on the next tween step
    EXPECT_EQ(audio.Count("BubbleEffect03"), bubbles + 1);
    Frames(1);  // and its picture begins to show
    EXPECT_GT(game->_activeModels[0]->CurrentSprite->Tint.a, 0);
    // The finished row stays on its shelf.
    for (SizesModel* m : firstSet) {
        EXPECT_TRUE(m->Data.IsSet);
        EXPECT_NEAR(m->GetTransform().Position().x, PlaceOf(m).x, 1e-4f);
    }
}

TEST_F(SizesTest, TheHintAlwaysProposesTheRowsFirstObjectNotYetPlaced) {
    OpenReady(9);
    std::vector<GameObject*> targets, swipes;
    std::vector<bool> pivots;
    int owner;
    // The signals are static and the handlers hold references to this test's local lists, so they
    // are removed by the same key before the lists go away.
    TutorSignals::OnChangeTarget.Add(&owner, [&](GameObject* o) { targets.push_back(o); });
    TutorSignals::OnPlaySwipeTutor.Add(&owner, [&](GameObject* o, bool pivot) {
        swipes.push_back(o);
        pivots.push_back(pivot);
    });
    // Long enough for one hint and too short for two: each idle wait with an object still to place
    // adds exactly one target.
    const float idle = 6.1f;
    // Out of order: the third and the first go first, so the second is the gap.
    PlaceRight(Row(2));
    PlaceRight(Row(0));
    Wait(idle);
    ASSERT_EQ(targets.size(), 1u);
    EXPECT_EQ(targets[0], Row(1)->GetGameObject());
    EXPECT_EQ(swipes[0], Row(1)->Places[1].Get());
    EXPECT_FALSE(pivots[0])
        << "the hand finds the middle from the touch area and lets go at the foot's place";
    PlaceRight(Row(1));
    Wait(idle);
    // With the first three placed the gap has closed, so the hint moves on to the fourth.
    ASSERT_EQ(targets.size(), 2u);
    EXPECT_EQ(targets[1], Row(3)->GetGameObject());
    // While an object is held no hint comes.
    Router().InjectPress(Px(Grip(Row(3))));
    Frames(1);
    Wait(idle);
    EXPECT_EQ(targets.size(), 2u);
    // Lets go over its own place, so the pointer is not left holding an object when the test ends.
    Router().InjectRelease(Px(PlaceOf(Row(3))));
    Frames(1);
    TutorSignals::OnChangeTarget.Remove(&owner);
    TutorSignals::OnPlaySwipeTutor.Remove(&owner);
}

TEST_F(SizesTest, TwentyRightDropsOverFourSetsWinTheGame) {
    OpenReady(11);
    GameObject* window = rt.FindObject("Game/WinWindow");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(game->WinScoreFromGame, 20);
    for (int set = 0; set < 4; ++set) {
        ASSERT_EQ(game->_activeModels.size(), 5u);
        // Asking for the row anew at each step works up to the last object, because the set is
        // swapped only by the fifth drop itself.
        for (int j = 0; j < 5; ++j) PlaceRight(Row(j));
        // After the fourth set nothing is left to present, so there is no landing to wait for.
        if (set < 3) Wait(SizesController::PresentationSeconds(5) + 0.1f);
    }
    EXPECT_EQ(game->currentScore, 20);
    EXPECT_TRUE(game->_parentses.empty());
    // With the whole row placed the countdown finds nothing to point at.
    int targets = 0, owner;
    TutorSignals::OnChangeTarget.Add(&owner, [&](GameObject*) { ++targets; });
    // Longer than the 6.1 s that brings a hint in the test above, so a countdown still looking for
    // a target would have named one.
    Wait(6.5f);
    TutorSignals::OnChangeTarget.Remove(&owner);
    EXPECT_EQ(targets, 0);
    EXPECT_EQ(audio.Count("CollectItem03"), 20);
    EXPECT_TRUE(window->ActiveSelf());
    EXPECT_EQ(rt.FindObject("Sizes/Toys/Dolls/Doll5") != nullptr, true) << "placed objects stay in the scene";
}
