/*
 * Plays the sorting kitchen through injected pointer events and checks what becomes of the food,
 * the targets, the doors, the sounds, the score and the win window. A test first calls Open,
 * directly or through OpenWithFirstFood, which seeds the random numbers, loads the scene and lets
 * the first food arrive. Helpers then turn world positions into screen pixels, hand them to the
 * pointer router and tick the runtime so that the input takes effect. The checks read the
 * controller's own fields and the counts kept by the recording audio.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/input/box_collider2d.h"
#include "engine/input/pointer_router.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "games/sorting/sorting_controller.h"
#include "games/sorting/sorting_scene.h"
#include "parental/block_timer.h"
#include "scenes/scene_table.h"
#include "shell/audio_controller.h"
#include "tests/support/recording_audio.h"

using engine::GameObject;
using engine::Vec3;

namespace {

// The real kitchen from its layout, with silent clips.
class SortingTest : public ::testing::Test {
  protected:
    SortingTest() : rt(Options()) {}

    static engine::RuntimeOptions Options() {
        engine::RuntimeOptions o;
        o.app.assetsPath = POLYANKA_ASSETS_DIR;
        return o;
    }

    // The seed is set before the scene loads because it decides which food comes first, so a test
    // with a fixed seed can count on the same food each time.
    void Open(uint64_t seed) {
        engine::Random::InitState(seed);
        engine::Screen::SetSize(1920, 1080);
        std::vector<std::string> groups = testsupport::AllGroupNames();
        for (const char* g : {"IceBoxOpen", "IceBoxClose", "DoorOpen", "DoorClose", "SmallBox"})
            groups.push_back(g);
        audio.Configure(groups);
        GameObject::Create("AudioController")->AddComponent<AudioController>();
        GameObject::Create("BlockTimer")->AddComponent<Nivra::Timer::BlockTimer>();
        rt.SetBuildList({{"kitchen", scenes::FromLayout(BuildSortingScene, "pictures/sorting/layout.json")}});
        rt.LoadSceneNow(0);
        Frames(40);  // the first food has reached the table
        game = rt.FindObject("Sorting")->GetComponent<SortingController>();
    }
    // Opens the kitchen with the first seed whose first food is of `tag`'s kind.
    void OpenWithFirstFood(Tags tag) {
        // Tries seeds 1 to 49 in order and stops at the first match, leaving that kitchen open
        // with its food on the table.
        for (uint64_t seed = 1; seed < 50; ++seed) {
            Open(seed);
            if (Food()->Data.ParentNumber == static_cast<int>(tag)) return;
            rt.LoadSceneNow(0);
        }
        FAIL() << "no seed brings a " << ToString(tag) << " food first";
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) rt.Tick(1 / 60.f);
    }
    // Adding 0.5 rounds to the nearest frame instead of cutting down: 1.9 s gives 114 frames even
    // if the float product falls just below that.
    void Wait(float seconds) { Frames(static_cast<int>(seconds * 60 + 0.5f)); }
    engine::Vec2 Px(Vec3 world) { return engine::Camera::Main()->WorldToScreen(world); }
    engine::PointerRouter& Router() { return rt.Service<engine::PointerRouter>(); }

    // Reads the current food at each call. After a right drop this is already the next food, so a
    // test that needs the old one keeps its pointer.
    SortingModel* Food() { return game->_currentModel; }
    TargetColorController* Target(int i) { return game->_targetColorController[i].Get(); }
    Vec3 CentreOf(int target) { return Target(target)->GetTransform().Position(); }
    // The food's number is both its kind and the index of its target: 0 for the fridge, 1 for the
    // cupboard.
    int RightTarget() { return Food()->Data.ParentNumber; }
    // Works because the index is 0 or 1: 1 - 0 gives 1 and 1 - 1 gives 0.
    int WrongTarget() { return 1 - RightTarget(); }

    // Presses at the food's present position, so it also aims right at a food still moving; the
    // frame lets the scene handle the press.
    void Pick() {
        Router().InjectPress(Px(Food()->GetTransform().Position()));
        Frames(1);
    }
    void MoveTo(Vec3 world) {
        Router().InjectMove(Px(world));
        Frames(2);
    }
    void Release(Vec3 world) {
        Router().InjectRelease(Px(world));
        Frames(1);
    }
    // Takes four frames in all, 1 + 2 + 1, about 0.07 s, so checks after it see the scene one
    // frame after the release.
    void DragToTarget(int target) {
        Pick();
        MoveTo(CentreOf(target));
        Release(CentreOf(target));
    }

    bool Drawn(engine::SpriteRenderer* s) { return s->Enabled(); }
    // Doors 0 and 1 are the closed pictures, 2 and 3 the open ones. Both helpers test all four, so
    // a half-changed set counts as neither open nor closed.
    bool DoorsOpen() {
        return !Drawn(game->_doors[0].Get()) && !Drawn(game->_doors[1].Get()) &&
               Drawn(game->_doors[2].Get()) && Drawn(game->_doors[3].Get());
    }
    bool DoorsClosed() {
        return Drawn(game->_doors[0].Get()) && Drawn(game->_doors[1].Get()) &&
               !Drawn(game->_doors[2].Get()) && !Drawn(game->_doors[3].Get());
    }
    // Every picture of the target carries the same tint.
    engine::Color TintOf(int target) {
        const auto& sprites = Target(target)->_targetSprites;
        for (auto& s : sprites) EXPECT_EQ(s->Tint, sprites[0]->Tint);
        return sprites[0]->Tint;
    }
    float Scale() { return Food()->GetTransform().LocalScale().x; }

    // Declared before rt, so it is built first and destroyed after the runtime.
    testsupport::RecordingAudio audio;
    engine::Runtime rt;
    SortingController* game = nullptr;
};

}  // namespace

TEST_F(SortingTest, TheSceneHasBothKindsAndEnoughFoodsForTheWin) {
    Open(1);
    int kinds[2] = {0, 0};
    // The waiting foods are in _models and the current one is counted apart from them, on the next
    // line. Both counts use ParentNumber as an index, which must be 0 or 1.
    for (SortingModel* m : game->_models) ++kinds[m->Data.ParentNumber];
    ++kinds[Food()->Data.ParentNumber];
    EXPECT_GE(kinds[0] + kinds[1], game->WinScoreFromGame);
    EXPECT_GT(kinds[0], 0);
    EXPECT_GT(kinds[1], 0);
    // A food's tag names its own target, and its goal is that target's centre.
    for (SortingModel* m : game->_models) {
        const Tags tag = static_cast<Tags>(m->Data.ParentNumber);
        EXPECT_TRUE(m->GetGameObject()->CompareTag(ToString(tag)));
        EXPECT_EQ(Target(m->Data.ParentNumber)->Tag, tag);
        const engine::AutomationGoal goal = m->Goal();
        EXPECT_FLOAT_EQ(goal.dropAt.x, CentreOf(m->Data.ParentNumber).x);
        EXPECT_FLOAT_EQ(goal.dropAt.y, CentreOf(m->Data.ParentNumber).y);
    }
}

TEST_F(SortingTest, AFoodCannotBePickedBeforeItReachesTheTable) {
    Open(2);
    SortingModel* first = Food();
    DragToTarget(RightTarget());
    SortingModel* next = Food();
    ASSERT_NE(next, first);
    EXPECT_TRUE(first->Data.IsSet);
    EXPECT_FALSE(first->GetGameObject()->ActiveSelf());  // stored: it vanishes
    EXPECT_FALSE(next->Collider->Enabled());
    Frames(20);  // a third of the way up
    const Vec3 before = next->GetTransform().Position();
    // The press is aimed at the food itself while it moves, so it is the disabled collider that
    // keeps it from being picked.
    Pick();
    EXPECT_FALSE(game->_isPick);
    Frames(20);
    EXPECT_TRUE(next->Collider->Enabled());
    EXPECT_EQ(game->_activeModels[0], next);
    const Vec3 place = game->StartPositions()[0]->GetTransform().Position();
    EXPECT_FLOAT_EQ(next->GetTransform().Position().x, place.x);
    EXPECT_FLOAT_EQ(next->GetTransform().Position().y, place.y);
    // Shows that the food was still on its way when the press came; had it already arrived, the
    // check on the pick would prove nothing.
    EXPECT_NE(before.y, place.y);
}

// Start place 0 takes every new food; a wrong drop sends a food to the place
// numbered after its own kind, so only a fridge food comes back to place 0.
TEST_F(SortingTest, AWrongDropSendsTheFoodToTheStartPlaceOfItsKind) {
    for (Tags kind : {Tags::fridge, Tags::cupboard}) {
        SCOPED_TRACE(ToString(kind));
        OpenWithFirstFood(kind);
        SortingModel* food = Food();
        DragToTarget(WrongTarget());
        const Vec3 back = game->StartPositions()[static_cast<int>(kind)]->GetTransform().Position();
        EXPECT_FLOAT_EQ(food->GetTransform().Position().x, back.x);
        EXPECT_FLOAT_EQ(food->GetTransform().Position().y, back.y);
        EXPECT_FLOAT_EQ(food->GetTransform().Position().z, -3);
        EXPECT_TRUE(food->Collider->Enabled());
        EXPECT_FALSE(food->Data.IsSet);
        EXPECT_EQ(game->currentScore, 0);
        EXPECT_EQ(Food(), food);  // no new food comes
        rt.LoadSceneNow(0);
    }
}

TEST_F(SortingTest, ATargetTakesTheColourOfTheHoveringFoodAndWhiteWhenItLeaves) {
    OpenWithFirstFood(Tags::cupboard);
    const engine::Color white{};
    EXPECT_EQ(TintOf(0), white);
    EXPECT_EQ(TintOf(1), white);
    Pick();
    MoveTo(CentreOf(0));  // the fridge, the wrong one for this food
    EXPECT_EQ(TintOf(0), Target(0)->_incorrectColor);
    EXPECT_EQ(TintOf(1), white);
    MoveTo({0, 0, 0});  // between the two
    EXPECT_EQ(TintOf(0), white);
    MoveTo(CentreOf(1));
    EXPECT_EQ(TintOf(1), Target(1)->_correctColor);
    EXPECT_EQ(TintOf(0), white);
    Release(CentreOf(1));  // stored: it leaves the area by vanishing
    Frames(1);
    EXPECT_EQ(TintOf(1), white);

    // A fridge food over the fridge lights it in the right colour, and a
    // wrong drop there leaves it white once the food is back on the table.
    rt.LoadSceneNow(0);
    OpenWithFirstFood(Tags::fridge);
    Pick();
    MoveTo(CentreOf(0));
    EXPECT_EQ(TintOf(0), Target(0)->_correctColor);
    MoveTo(CentreOf(1));
    EXPECT_EQ(TintOf(1), Target(1)->_incorrectColor);
    Release(CentreOf(1));
    Frames(1);
    EXPECT_EQ(TintOf(1), white);
    EXPECT_EQ(TintOf(0), white);
}

TEST_F(SortingTest, EveryPickUpOpensBothDoorsAndEveryDropClosesThem) {
    Open(4);
    EXPECT_TRUE(DoorsClosed());
    // Five drops with two right ones give the final score of 2 and cover wrong after wrong, right
    // after wrong and wrong after right.
    const bool rightDrops[] = {false, false, true, false, true};
    int picks = 0;
    for (const bool right : rightDrops) {
        Frames(40);  // any new food has arrived, any shake has ended
        Pick();
        ++picks;
        EXPECT_TRUE(DoorsOpen());
        for (int t : {0, 1}) {
            EXPECT_TRUE(Drawn(Target(t)->_targetSprites[1].Get())) << "open picture of target " << t;
            EXPECT_FALSE(Drawn(Target(t)->_targetSprites[2].Get())) << "closed picture of target " << t;
        }
        EXPECT_EQ(audio.Count("IceBoxOpen"), picks);
        EXPECT_EQ(audio.Count("DoorOpen"), picks);
        // While a food is held the close sounds are one behind: at the third pick there are 3
        // opens and 2 closes.
        EXPECT_EQ(audio.Count("IceBoxClose"), picks - 1);
        const int target = right ? RightTarget() : WrongTarget();
        MoveTo(CentreOf(target));
        Release(CentreOf(target));
        EXPECT_TRUE(DoorsClosed());
        for (int t : {0, 1}) {
            EXPECT_FALSE(Drawn(Target(t)->_targetSprites[1].Get()));
            EXPECT_TRUE(Drawn(Target(t)->_targetSprites[2].Get()));
        }
        EXPECT_EQ(audio.Count("IceBoxClose"), picks);
        EXPECT_EQ(audio.Count("DoorClose"), picks);
    }
    EXPECT_EQ(audio.Count("MenuButtonClick"), picks);
    EXPECT_EQ(game->currentScore, 2);
}

TEST_F(SortingTest, TwoWrongDropsInARowGiveOneWrongMoveVoiceAndARightDropRestartsTheCount) {
    Open(5);
    auto wrong = [&] {
        Frames(70);
        DragToTarget(WrongTarget());
    };
    wrong();
    EXPECT_EQ(audio.CountPrefix("WrongMove"), 0);
    wrong();
    EXPECT_EQ(audio.CountPrefix("WrongMove"), 1);
    EXPECT_EQ(audio.Count("WrongMove5"), 0);
    EXPECT_EQ(audio.Count("Fail"), 2);
    // This third wrong drop starts a new pair. If the right drop did not restart the count, the
    // fourth wrong drop would complete that pair and give a second voice.
    wrong();
    Frames(70);
    DragToTarget(RightTarget());
    EXPECT_EQ(audio.Count("CollectItem03"), 1);
    wrong();
    EXPECT_EQ(audio.CountPrefix("WrongMove"), 1) << "the right drop between restarted the count";
    Wait(0.4f);
    EXPECT_EQ(audio.Count("SmallBox"), 1);
}

TEST_F(SortingTest, AfterAWrongDropTheFoodPulsesAgainEvenWhenTheHintHadStoppedIt) {
    Open(6);
    EXPECT_TRUE(game->_tweenScalingCurrentMode.IsActive());
    int swipes = 0;
    GameObject* swipedTo = nullptr;
    // Only its address matters, as the key for adding and removing the listener, so it needs no
    // value.
    int owner;
    TutorSignals::OnPlaySwipeTutor.Add(&owner, [&](GameObject* to, bool) {
        ++swipes;
        swipedTo = to;
    });
    Wait(7);  // past the idle time: the hand shows the way and the pulse stops
    EXPECT_EQ(swipes, 1);
    EXPECT_EQ(swipedTo, game->TargetPositions()[RightTarget()].Get());
    EXPECT_FALSE(game->_tweenScalingCurrentMode.IsActive());
    const float still = Scale();
    Frames(20);
    EXPECT_FLOAT_EQ(Scale(), still);

    DragToTarget(WrongTarget());
    EXPECT_TRUE(game->_tweenScalingCurrentMode.IsActive());
    const float a = Scale();
    Frames(20);
    EXPECT_NE(Scale(), a);
    // The listener refers to local variables, so it must be gone before the test returns.
    TutorSignals::OnPlaySwipeTutor.Remove(&owner);
}

TEST_F(SortingTest, TheWinScoreOfRightDropsOpensTheWinWindowTwoSecondsLater) {
    Open(7);
    GameObject* window = rt.FindObject("Game/WinWindow");
    ASSERT_NE(window, nullptr);
    for (int i = 0; i < game->WinScoreFromGame; ++i) {
        Frames(40);
        DragToTarget(RightTarget());
    }
    EXPECT_EQ(game->currentScore, game->WinScoreFromGame);
    EXPECT_EQ(audio.Count("CollectItem03"), game->WinScoreFromGame);
    // Integer division fits one voice at each third right drop with the winning drop left out: a
    // win score of 9 would give 8 / 3 = 2, for drops 3 and 6.
    EXPECT_EQ(audio.CountPrefix("CorrectMove"), (game->WinScoreFromGame - 1) / 3);
    // The two waits enclose the two-second mark: 114 frames stay short of it, then 12 more pass
    // it.
    Wait(1.9f);
    EXPECT_FALSE(window->ActiveSelf());
    Wait(0.2f);
    EXPECT_TRUE(window->ActiveSelf());
    EXPECT_FALSE(game->_models.empty()) << "foods are left over, none was needed";
}

// Something else with a collider (a side character jumping in beside the
// fridge) neither colours a target nor washes out the colour a food gave it.
TEST_F(SortingTest, OnlyFoodsColourTheTargets) {
    OpenWithFirstFood(Tags::fridge);
    GameObject* visitor = GameObject::Create("Visitor");
    visitor->GetTransform().SetPosition({0, 8, 0});  // off the screen
    visitor->AddComponent<engine::BoxCollider2D>()->Size = {1, 2};
    // A frame with the visitor away makes the next move an entry into the fridge's area, not a
    // start inside it.
    Frames(1);
    visitor->GetTransform().SetPosition(CentreOf(0));
    Frames(1);
    EXPECT_EQ(TintOf(0), engine::Color{});
    Pick();
    MoveTo(CentreOf(0));
    EXPECT_EQ(TintOf(0), Target(0)->_correctColor);
    // Moves the visitor out while the food stays, since a leaving collider must not reset the tint
    // on its own.
    visitor->GetTransform().SetPosition({0, 8, 0});
    Frames(1);
    EXPECT_EQ(TintOf(0), Target(0)->_correctColor) << "the food is still over the fridge";
    Release(CentreOf(0));
    Frames(1);
    EXPECT_EQ(TintOf(0), engine::Color{});
}
