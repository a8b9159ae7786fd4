/*
 * Plays the Colors scene from its layout and checks how things are dealt, dropped, returned and
 * finally stored in their baskets. Three sets of three things make nine points, and
 * Data.ParentNumber ties each thing to its basket. PlaySet places the current set and brings on
 * the next, so whatever a test needs from _activeModels has to be read before it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "engine/render/sprite_renderer.h"
#include "framework/character_signals.h"
#include "games/colors/colors_controller.h"
#include "games/colors/colors_scene.h"
#include "scenes/scene_table.h"
#include "tests/games/drag_scene_fixture.h"

using engine::Vec3;

namespace {

class ColorsTest : public DragSceneTest<ColorsController> {
  protected:
    void SetUp() override {
        // The fixed seed of 7 deals the same things in each test.
        Open(scenes::FromLayout(BuildColorsScene, "pictures/colors/layout.json"), "Colors", 7);
    }
};

// Counts the raises of a character signal while it lives.
class SignalCount {
  public:
    explicit SignalCount(engine::Event<>& e) : _e(e) {
        // The counter's own address is both the key and the target of the handler, so the object
        // must stay where it is and must not outlive the event.
        _e.Add(this, [this] { ++count; });
    }
    ~SignalCount() { _e.Remove(this); }
    int count = 0;

  private:
    engine::Event<>& _e;
};

}  // namespace

TEST_F(ColorsTest, EverySetHasOneThingOfEachColourOnASpotOfItsOwn) {
    for (int set = 0; set < 3; ++set) {
        std::set<int> baskets;
        std::set<float> spots;
        for (ColorsModel* m : game->_activeModels) {
            ASSERT_NE(m, nullptr);
            baskets.insert(m->Data.ParentNumber);
            spots.insert(At(m).x);
            // By the time a set is read its things must have reached nearly their full size.
            EXPECT_GT(m->GetTransform().LocalScale().x, 0.9f) << m->GetGameObject()->Path();
        }
        EXPECT_EQ(baskets, (std::set<int>{0, 1, 2})) << "set " << set;
        EXPECT_EQ(spots.size(), 3u) << "set " << set;
        EXPECT_EQ(PlaySet(), 3);
    }
    EXPECT_EQ(game->currentScore, 9);
}

TEST_F(ColorsTest, ARightDropSoundsAtOnceAndTheBoxSoundFollowsAfterAMoment) {
    ColorsModel* m = game->GetTargetModelFromActiveModels();
    DropRight(m);
    EXPECT_EQ(audio.Count("CollectItem03"), 1);
    EXPECT_EQ(audio.Count("SmallBox"), 0);
    // The two waits bracket the delay: the box sound has to start between 0.25 and 0.35 seconds
    // after the drop.
    Seconds(0.25f);
    EXPECT_EQ(audio.Count("SmallBox"), 0);
    Seconds(0.1f);
    EXPECT_EQ(audio.Count("SmallBox"), 1);
    // A wrong drop has no box sound.
    ColorsModel* next = game->GetTargetModelFromActiveModels();
    Drop(next, {0, -1, 0});
    Seconds(1);
    EXPECT_EQ(audio.Count("Fail"), 1);
    EXPECT_EQ(audio.Count("SmallBox"), 1);
}

TEST_F(ColorsTest, LeavingTheSceneRightAfterADropSilencesTheBoxSound) {
    DropRight(game->GetTargetModelFromActiveModels());
    // At 0.1 seconds the box sound is still to come, so loading another scene has to cancel it.
    // The full second afterwards is well past its time.
    Seconds(0.1f);
    rt.LoadSceneNow(1);
    Seconds(1);
    EXPECT_EQ(audio.Count("CollectItem03"), 1);
    EXPECT_EQ(audio.Count("SmallBox"), 0);
}

TEST_F(ColorsTest, AWrongDropGoesBackToTheSpotWhereTheThingWaited) {
    // Let two colours trade spots, as a shuffle may do.
    auto* a = game->parents[0]->GetGameObject();
    auto* b = game->parents[1]->GetGameObject();
    Vec3 pa = a->GetTransform().Position(), pb = b->GetTransform().Position();
    a->GetTransform().SetPosition(pb);
    b->GetTransform().SetPosition(pa);
    // Thing 0 belongs to basket 0, whose spot now stands at pb. A return to the position held
    // before the trade would end at pa and fail.
    ColorsModel* red = game->_activeModels[0];
    ASSERT_EQ(red->Data.ParentNumber, 0);
    Drop(red, {0, -1, 0});  // the rug between the spots is no basket
    EXPECT_FLOAT_EQ(At(red).x, pb.x);
    EXPECT_FLOAT_EQ(At(red).y, pb.y);
    EXPECT_TRUE(red->Collider->Enabled());
    EXPECT_FALSE(red->Data.IsSet);
}

TEST_F(ColorsTest, TheWinStopsTheCharactersTapsWithOrWithoutAWinWindow) {
    for (bool withWindow : {true, false}) {
        SCOPED_TRACE(withWindow ? "with the window" : "without a window");
        if (!withWindow) {
            // The first pass has been won, so the scene is loaded afresh. That makes a new
            // controller, and the old game pointer must not be used after it.
            rt.LoadSceneNow(0);
            Frames(40);
            game = rt.FindObject("Colors")->GetComponent<ColorsController>();
            game->WinWindow = nullptr;
        }
        // The counters are made anew in each pass, after any reload, and therefore start from
        // zero.
        SignalCount disablePick(CharacterSignals::OnDisablePick);
        SignalCount win(CharacterSignals::OnWin);
        for (int set = 0; set < 3; ++set) {
            if (set == 2) {
                EXPECT_EQ(disablePick.count, 0);
            }
            PlaySet();
        }
        EXPECT_EQ(disablePick.count, 1);
        // Only the default win, which needs the window, tells of the win.
        EXPECT_EQ(win.count, withWindow ? 1 : 0);
        Seconds(2.5f);
        // The window is looked up by its path because the second pass has cleared the controller's
        // pointer to it. It exists either way and must then stay closed.
        engine::GameObject* window = rt.FindObject("Game/WinWindow");
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->ActiveSelf(), withWindow);
    }
}

// The things of a colour lie side by side inside their basket, not on one spot.
TEST_F(ColorsTest, ThingsInABasketRestSideBySideInsideIt) {
    std::map<int, std::vector<ColorsModel*>> inBasket;
    for (int set = 0; set < 3; ++set) {
        // Things are noted before PlaySet, which replaces the active set. After three sets each
        // basket should list three.
        for (ColorsModel* m : game->_activeModels) inBasket[m->Data.ParentNumber].push_back(m);
        EXPECT_EQ(PlaySet(), 3);
    }
    Seconds(1);  // every hop is over
    for (auto& [basket, things] : inBasket) {
        SCOPED_TRACE("basket " + std::to_string(basket));
        ASSERT_EQ(things.size(), 3u);
        engine::GameObject* front = game->_targetPositions[basket]->FindChild("Front");
        ASSERT_NE(front, nullptr);
        const float middle = front->GetTransform().Position().x;
        const float half = front->GetComponent<engine::SpriteRenderer>()->Size.x / 2;
        for (size_t i = 0; i < things.size(); ++i) {
            const float x = At(things[i]).x;
            // Half a unit is kept free at either end, so a thing's middle may not come close to
            // the edge of the basket's front picture.
            EXPECT_LT(std::abs(x - middle), half - 0.5f)
                << things[i]->GetGameObject()->Path() << " inside the rim";
            // Starting below i compares each pair once. The distance is the sum of the x and y
            // differences, so things stacked at the same x still count as apart.
            for (size_t j = 0; j < i; ++j)
                EXPECT_GT(std::abs(x - At(things[j]).x) + std::abs(At(things[i]).y - At(things[j]).y), 0.1f)
                    << "two things on one spot";
        }
        const auto [lo, hi] =
            std::minmax_element(things.begin(), things.end(),
                                [this](ColorsModel* a, ColorsModel* b) { return At(a).x < At(b).x; });
        EXPECT_GT(At(*hi).x - At(*lo).x, 1.0f) << "spread across the basket";
    }
}
