/*
 * Plays the Forms scene through the shared drag fixture, which loads it with a fixed seed and
 * sends pointer presses, moves and releases to the shapes. A full game is three sets of three
 * shapes, each shape going to the hole that its ParentNumber selects, until nine are placed. The
 * tests check the filled board, the return after a wrong drop, and what the win does with and
 * without its window. The win is observed through static character events, so listeners are
 * attached before the sets are played and detached when they go out of scope.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "framework/character_signals.h"
#include "games/forms/forms_controller.h"
#include "games/forms/forms_scene.h"
#include "scenes/scene_table.h"
#include "tests/games/drag_scene_fixture.h"

using engine::Vec3;

namespace {

class FormsTest : public DragSceneTest<FormsController> {
  protected:
    void SetUp() override {
        Open(scenes::FromLayout(BuildFormsScene, "pictures/forms/layout.json"), "Forms", 5);
    }
};

// Counts how often an event fires during its lifetime. The handler is registered under `this` and
// removed in the destructor, because the static event outlives the counter and would otherwise
// call into a dead object.
class SignalCount {
  public:
    explicit SignalCount(engine::Event<>& e) : _e(e) {
        _e.Add(this, [this] { ++count; });
    }
    ~SignalCount() { _e.Remove(this); }
    int count = 0;

  private:
    engine::Event<>& _e;
};

}  // namespace

TEST_F(FormsTest, EveryShapeHasAHoleOfItsOwnAndTheBoardIsFullAtTheWin) {
    ASSERT_EQ(game->TargetPositions().size(), 9u);
    EXPECT_EQ(FormsController::WinScore, 9);
    std::set<int> filled;
    std::vector<FormsModel*> played;
    for (int set = 0; set < 3; ++set) {
        for (FormsModel* m : game->_activeModels) {
            ASSERT_NE(m, nullptr);
            // insert reports false for a number already present, so a second shape for the same
            // hole fails here.
            EXPECT_TRUE(filled.insert(m->Data.ParentNumber).second) << "two shapes for one hole";
            // Remembered before PlaySet, which lets the next set take over _activeModels.
            played.push_back(m);
        }
        EXPECT_EQ(PlaySet(), 3);
    }
    EXPECT_EQ(filled.size(), 9u);
    // Each shape lies in its hole, out of reach.
    Seconds(1);
    for (FormsModel* m : played) {
        Vec3 hole = game->TargetPositions()[m->Data.ParentNumber]->GetTransform().Position();
        EXPECT_FALSE(m->Collider->Enabled());
        EXPECT_NEAR(At(m).x, hole.x, 1e-4f);
        EXPECT_NEAR(At(m).y, hole.y, 1e-4f);
    }
}

TEST_F(FormsTest, AWrongHoleSendsTheShapeBackToItsSpotOnTheRug) {
    FormsModel* shape = game->_activeModels[1];
    Vec3 waited = shape->DefaultParent->GetTransform().Position();
    // The hole of another shape of the set.
    FormsModel* other = game->_activeModels[0];
    Drop(shape, game->GetTargetPosition(other));
    EXPECT_FALSE(shape->Data.IsSet);
    EXPECT_FLOAT_EQ(At(shape).x, waited.x);
    EXPECT_FLOAT_EQ(At(shape).y, waited.y);
    // The depth is checked too: the shape must return to its waiting z, not keep the one it had
    // while dragged.
    EXPECT_FLOAT_EQ(At(shape).z, -3);
    EXPECT_TRUE(shape->Collider->Enabled());
    EXPECT_EQ(game->currentScore, 0);
    EXPECT_EQ(audio.Count("Fail"), 1);
}

TEST_F(FormsTest, TheWinStopsTheCharactersTapsEvenWithoutAWinWindow) {
    game->WinWindow = nullptr;
    SignalCount disablePick(CharacterSignals::OnDisablePick);
    SignalCount win(CharacterSignals::OnWin);
    for (int set = 0; set < 3; ++set) PlaySet();
    EXPECT_EQ(game->currentScore, 9);
    EXPECT_EQ(disablePick.count, 1);
    EXPECT_EQ(win.count, 0);  // the default win does nothing without its window
    Seconds(2.5f);
    EXPECT_FALSE(rt.FindObject("Game/WinWindow")->ActiveSelf());
}

TEST_F(FormsTest, WithItsWindowTheWinTellsTheCharactersAndOpensIt) {
    SignalCount disablePick(CharacterSignals::OnDisablePick);
    for (int set = 0; set < 3; ++set) PlaySet();
    EXPECT_EQ(disablePick.count, 1);
    Seconds(2.5f);
    EXPECT_TRUE(rt.FindObject("Game/WinWindow")->ActiveSelf());
}
