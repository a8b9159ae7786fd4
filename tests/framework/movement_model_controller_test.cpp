/*
 * Plays the drag game through the DragGameTest fixture and checks what follows from each drop:
 * score, resting place, sounds, new sets, hints and the win. Build gives the number of right drops
 * that win the round. The tests take the next object from GetTargetModelFromActiveModels and
 * either place it by hand and call DropObject, or send it through press, move and release.
 * Simulated frames have to pass between steps, because sets, hints and the win window appear over
 * time.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/time.h"
#include "shell/game_scene_controller.h"
#include "tests/framework/drag_game_fixture.h"

using engine::Vec3;

// DropObject is called directly on a hand-placed object, so the offsets reach the check exactly,
// without a trip through screen coordinates.
TEST_F(DragGameTest, DropToleranceIncludesTheBoundary) {
    Build(9);
    struct Case {
        float dx, dy;
        bool right;
    };
    // The tolerance is one unit on each axis taken separately. The corner {1, 1} lies about 1.41
    // units away and still counts, so a check on round distance would fail the first row, while
    // 1.001 on a single axis is already a miss.
    const std::vector<Case> cases = {{1, 1, true}, {-1, -1, true}, {1.001f, 0, false}, {0, -1.001f, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy);
        TestModel* m = controller->GetTargetModelFromActiveModels();
        ASSERT_NE(m, nullptr);
        // The score carries over from row to row: the two right rows bring it to 2 and the two
        // wrong ones leave it there.
        int before = controller->currentScore;
        Vec3 t = TargetOf(m);
        // The depth of -7 differs from the -3 expected after a miss, so the later check shows that
        // the return resets z as well.
        m->GetTransform().SetPosition({t.x + c.dx, t.y + c.dy, -7});
        controller->DropObject(m);
        EXPECT_EQ(controller->currentScore, before + (c.right ? 1 : 0));
        EXPECT_EQ(m->Data.IsSet, c.right);
        if (!c.right) {
            // Back at its start slot, in front, touchable, under its own parent.
            Vec3 p = m->GetTransform().Position();
            Vec3 s = StartOf(m);
            EXPECT_FLOAT_EQ(p.x, s.x);
            EXPECT_FLOAT_EQ(p.y, s.y);
            EXPECT_FLOAT_EQ(p.z, -3);
            EXPECT_TRUE(m->Collider->Enabled());
            EXPECT_EQ(m->GetGameObject()->Parent(), m->DefaultParent);
        } else {
            EXPECT_FALSE(m->Collider->Enabled());
            EXPECT_EQ(m->GetGameObject()->Parent(), controller->TargetPositions()[m->Data.ParentNumber]);
        }
        Frame(60);
    }
}

// A target that the child sees larger than the tolerance round its middle
// (a bowl, a basket): a drop anywhere on it counts, beyond it does not, and
// the piece lands on the target's middle either way.
TEST_F(DragGameTest, ADropAnywhereOnTheTargetsAreaCounts) {
    Build(9);
    // Every slot gets an area, since the object picked in each round decides which target is used.
    for (auto& slot : controller->_targetPositions) {
        auto* area = slot->AddComponent<DropArea>();
        // Size is the full width and height. With the offset below, the area spans x from -2 to 2
        // and y from -2.5 to -0.5 round the target, so it does not contain the target's own
        // middle.
        area->Size = {4, 2};
        area->Offset = {0, -1.5f};  // the target's picture hangs below where pieces land
    }
    struct Case {
        const char* where;
        float dx, dy;
        bool right;
    };
    // Area and tolerance add up, neither replaces the other: 1.5 on x is past the tolerance but
    // inside the area, and 0.9 on y is above the area's top edge at -0.5 but within the tolerance.
    // The two misses lie 0.01 outside an edge.
    const std::vector<Case> cases = {{"the area's far corner", 1.99f, -2.49f, true},
                                     {"beyond the tolerance, inside the area", 1.5f, -1.2f, true},
                                     {"inside the tolerance, above the area", 0.9f, 0.9f, true},
                                     {"just below the area", 0, -2.51f, false},
                                     {"beside the area", 2.01f, -1.5f, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        TestModel* m = controller->GetTargetModelFromActiveModels();
        ASSERT_NE(m, nullptr);
        const int before = controller->currentScore;
        const Vec3 t = TargetOf(m);
        m->GetTransform().SetPosition({t.x + c.dx, t.y + c.dy, -7});
        // The goal's box is where the drop counts.
        const engine::AutomationGoal goal = m->Goal();
        ASSERT_TRUE(goal.hasDropBox);
        EXPECT_FLOAT_EQ(goal.dropBoxMin.y, t.y - 2.5f);
        EXPECT_FLOAT_EQ(goal.dropBoxMax.x, t.x + 2);
        controller->DropObject(m);
        EXPECT_EQ(controller->currentScore, before + (c.right ? 1 : 0));
        // No frame runs after DropObject, so the piece has to be moved to the middle within that
        // call.
        if (c.right) {
            EXPECT_FLOAT_EQ(m->GetTransform().Position().x, t.x);
            EXPECT_FLOAT_EQ(m->GetTransform().Position().y, t.y);
        }
        Frame(60);
    }
}

// With six points the sixth drop is both a third one and the win. Praise there as well would make
// the count 2 instead of 1.
TEST_F(DragGameTest, PraiseOnEveryThirdRightDropButNotOnTheWinningOne) {
    Build(6);
    auto drop = [&] {
        TestModel* m = controller->GetTargetModelFromActiveModels();
        DragTo(m, TargetOf(m));
        Frame(40);
        Unstack();
    };
    for (int i = 0; i < 3; ++i) drop();
    EXPECT_EQ(audio.CountPrefix("CorrectMove"), 1);
    EXPECT_EQ(audio.Count("CorrectMove7"), 0);
    for (int i = 0; i < 3; ++i) drop();  // the sixth is the win: no praise
    EXPECT_EQ(audio.CountPrefix("CorrectMove"), 1);
    EXPECT_EQ(audio.Count("CollectItem03"), 6);
}

TEST_F(DragGameTest, EncouragementOnEverySecondWrongDropInARow) {
    Build(9);
    auto wrong = [&] {
        TestModel* m = controller->GetTargetModelFromActiveModels();
        // The drop keeps the target's x and misses by height alone.
        DragTo(m, {TargetOf(m).x, -1, 0});
        Frame(70);
    };
    auto right = [&] {
        TestModel* m = controller->GetTargetModelFromActiveModels();
        DragTo(m, TargetOf(m));
        Frame(40);
        Unstack();
    };
    // The count of misses runs 1, 2 (first encouragement), 1, then back to zero at the right drop,
    // then 1, 2 (second encouragement). Without that reset the fourth miss would already bring the
    // second one.
    wrong();
    EXPECT_EQ(audio.CountPrefix("WrongMove"), 0);
    wrong();
    EXPECT_EQ(audio.CountPrefix("WrongMove"), 1);
    wrong();
    right();  // a right drop in between starts the count over
    wrong();
    EXPECT_EQ(audio.CountPrefix("WrongMove"), 1);
    wrong();
    EXPECT_EQ(audio.CountPrefix("WrongMove"), 2);
    EXPECT_EQ(audio.Count("WrongMove5"), 0);
    EXPECT_EQ(audio.Count("Fail"), 5);
    EXPECT_EQ(controller->currentScore, 1);
}

namespace {
// Drops every shown object on its target; returns the drops after which a new set showed.
std::vector<int> SetChanges(DragGameTest& t, TestController* controller, int drops,
                            const std::function<void(TestModel*)>& dropRight,
                            const std::function<void()>& settle) {
    std::vector<int> changes;
    // This is a copy, so it keeps the old set for comparison. Placed objects stay listed in
    // _activeModels, which is why a difference means a new set and not just one more placed
    // object.
    auto set = controller->_activeModels;
    for (int d = 1; d <= drops; ++d) {
        TestModel* m = controller->GetTargetModelFromActiveModels();
        if (!m) break;
        dropRight(m);
        settle();
        t.Unstack();
        if (controller->_activeModels != set) {
            changes.push_back(d);
            set = controller->_activeModels;
        }
    }
    (void)t;
    return changes;
}
}  // namespace

TEST_F(DragGameTest, WithNinePointsNewSetsComeAfterTheThirdAndSixthDrop) {
    Build(9);
    auto changes = SetChanges(
        *this, controller, 9, [&](TestModel* m) { DragTo(m, TargetOf(m)); }, [&] { Frame(40); });
    EXPECT_EQ(changes, (std::vector<int>{3, 6}));
    EXPECT_EQ(controller->currentScore, 9);
    // The window opens two seconds after the win, so the wait is slightly longer.
    Wait(2.1f);
    EXPECT_TRUE(window->ActiveSelf());
}

// Three drops use up the first set and the fourth takes one object of the second, which leaves 3 -
// 1 = 2 unplaced.
TEST_F(DragGameTest, WithFourPointsTheGameEndsWithTwoObjectsOfTheSecondSetLeft) {
    Build(4);
    auto changes = SetChanges(
        *this, controller, 4, [&](TestModel* m) { DragTo(m, TargetOf(m)); }, [&] { Frame(40); });
    EXPECT_EQ(changes, (std::vector<int>{3}));
    int unplaced = 0;
    for (TestModel* m : controller->_activeModels) unplaced += !m->Data.IsSet;
    EXPECT_EQ(unplaced, 2);
    Wait(2.1f);
    EXPECT_TRUE(window->ActiveSelf());
}

TEST_F(DragGameTest, WinOpensTheWindowTwoSecondsLaterAndStoresFirstPlayOnce) {
    Build(3);
    int wins = 0, owner;
    // Only the address of owner matters: it is the key under which the handler is removed again.
    CharacterSignals::OnWin.Add(&owner, [&] { ++wins; });
    EXPECT_EQ(engine::Prefs::GetInt("FirstPlay", 0), 0);
    for (int i = 0; i < 3; ++i) {
        TestModel* m = controller->GetTargetModelFromActiveModels();
        DragTo(m, TargetOf(m));
        // No extra frames follow the winning drop, so the checks below see the moment of the win
        // and the two seconds are measured from there.
        if (i < 2) {
            Frame(40);
            Unstack();
        }
    }
    EXPECT_EQ(wins, 1);
    EXPECT_EQ(engine::Prefs::GetInt("FirstPlay", 0), 1);
    EXPECT_FALSE(tutor->GetGameObject()->ActiveSelf());
    Wait(1.9f);
    EXPECT_FALSE(window->ActiveSelf());
    EXPECT_TRUE(back->ActiveSelf());
    Wait(0.2f);
    EXPECT_TRUE(window->ActiveSelf());
    EXPECT_FALSE(back->ActiveSelf());
    // The signal outlives this test and the handler refers to the local wins, so it must be
    // removed before the test returns.
    CharacterSignals::OnWin.Remove(&owner);
}

TEST_F(DragGameTest, HintCountdownRunsOnlyWhileNothingIsHeld) {
    Build(9);
    // The countdown started with the scene's first frame.
    auto waitUntil = [&](double t) {
        while (engine::Time::Now() < t) Frame();
    };
    // The first hint is due at three seconds on the game clock. Waiting for absolute times takes
    // in the frames that Build has already used.
    waitUntil(2.95);
    EXPECT_TRUE(tutor->swipes.empty());
    waitUntil(3.1);
    ASSERT_EQ(tutor->swipes.size(), 1u);
    TestModel* first = controller->GetTargetModelFromActiveModels();
    EXPECT_EQ(tutor->targets.back(), first->GetGameObject());
    EXPECT_EQ(tutor->swipes.back(), controller->TargetPositions()[first->Data.ParentNumber]);
    // Held for ten seconds: no hint.
    Router().InjectPress(ScreenOf(first->GetTransform().Position()));
    Frame();
    int stopsAfterPick = tutor->stops;
    EXPECT_GE(stopsAfterPick, 1);
    Wait(10);
    EXPECT_EQ(tutor->swipes.size(), 1u);
    // Let go: the countdown starts again from zero.
    Router().InjectRelease(ScreenOf({0, -1, 0}));
    Frame();
    Wait(2.9f);
    EXPECT_EQ(tutor->swipes.size(), 1u);
    Wait(0.2f);
    EXPECT_EQ(tutor->swipes.size(), 2u);
}

TEST_F(DragGameTest, BlockedGamesIgnoreTheObjectBeingDragged) {
    Build(9);
    TestModel* m = controller->GetTargetModelFromActiveModels();
    Vec3 start = m->GetTransform().Position();
    engine::Vec2 from = ScreenOf(start);
    Router().InjectPress(from);
    Frame();
    // Screen y grows downwards: 200 pixels less raises the object by 2 units, which makes 100
    // pixels to a unit.
    Router().InjectMove({from.x, from.y - 200});
    Frame();
    Vec3 held = m->GetTransform().Position();
    EXPECT_NEAR(held.y, start.y + 2, 1e-3);
    Nivra::Timer::BlockTimer::Instance()->TimerWindowOnOff();  // the timer window opens over the game
    Router().InjectMove(ScreenOf(TargetOf(m)));
    Frame();
    Router().InjectRelease(ScreenOf(TargetOf(m)));
    Frame();
    // The release over the target neither scores nor sends the object back to its start. It stays
    // at the height it had when the block began.
    EXPECT_NEAR(m->GetTransform().Position().y, held.y, 1e-3);
    EXPECT_EQ(controller->currentScore, 0);
    EXPECT_FALSE(m->Data.IsSet);
    // After the block it can be picked up again where it was left.
    Nivra::Timer::BlockTimer::Instance()->TimerWindowOnOff();  // and closes
    DragTo(m, TargetOf(m));
    EXPECT_EQ(controller->currentScore, 1);
}

TEST_F(DragGameTest, LeavingTheSceneStopsSoundsAndKillsTweens) {
    Build(9);
    // Set to false beforehand, so that the check below proves that disabling the controller sets
    // it back to true.
    GameSceneController::GameIsPlaying = false;
    TestModel* m = controller->GetTargetModelFromActiveModels();
    DragTo(m, TargetOf(m));
    // A single frame keeps the hop unfinished; with no tween running, the last check would prove
    // nothing.
    Frame();
    EXPECT_GT(engine::Tweens::Manager().ActiveCount(), 0);  // the hop is running
    controller->SetEnabled(false);
    EXPECT_TRUE(GameSceneController::GameIsPlaying);
    EXPECT_EQ(engine::Tweens::Manager().ActiveCount(), 0);
}
