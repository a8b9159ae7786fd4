// The Food game on its real scene: the draw of each set, the eating, the
// voices on streaks, the eating-sound round and the win.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/input/pointer_router.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "games/food/food_scene.h"
#include "games/food/foods_controller.h"
#include "parental/block_timer.h"
#include "scenes/scene_table.h"
#include "shell/audio_controller.h"
#include "tests/support/recording_audio.h"

using engine::GameObject;
using engine::Vec3;

namespace {

// Each test gets its own runtime and audio recorder, and nothing is loaded until Open runs. Tests
// that need several seeds or a changed win score skip Open and build local runtimes instead, so
// `game` stays null in them.
class FoodTest : public ::testing::Test {
  protected:
    FoodTest() : rt(Options()) {}

    // Static, so the constructor can call it before any member exists, and tests can use it for
    // runtimes of their own.
    static engine::RuntimeOptions Options() {
        engine::RuntimeOptions o;
        o.app.assetsPath = POLYANKA_ASSETS_DIR;
        return o;
    }

    // The seed is set before the load because the first set is drawn as the scene starts. The
    // audio and timer objects are also created first, so they exist when the scene's components
    // look for them. `game` is valid only after this returns.
    void Open(uint64_t seed) {
        engine::Random::InitState(seed);
        engine::Screen::SetSize(1920, 1080);
        audio.Configure(testsupport::AllGroupNames());
        GameObject::Create("AudioController")->AddComponent<AudioController>();
        GameObject::Create("BlockTimer")->AddComponent<Nivra::Timer::BlockTimer>();
        rt.SetBuildList({{"food", scenes::FromLayout(BuildFoodScene, "pictures/food/layout.json")}});
        rt.LoadSceneNow(0);
        // 40 frames are about 0.67 s, enough for the first foods and bubbles to grow. The first
        // test expects scales above 0.9 straight after Open.
        Frames(40);
        game = rt.FindObject("Food")->GetComponent<FoodsController>();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) rt.Tick(1 / 60.f);
    }
    // Adding 0.5 rounds to the nearest frame, so a product that lands just under a whole number
    // doesn't lose one: 0.2 s gives 12 frames and 1.35 s gives 81.
    void Wait(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }
    engine::Vec2 Px(Vec3 world) { return engine::Camera::Main()->WorldToScreen(world); }
    engine::PointerRouter& Router() { return rt.Service<engine::PointerRouter>(); }

    // Picks the food up and lets go of it at `to`.
    void Drop(FoodsModel* food, Vec3 to) {
        // Press, move and release each get a frame of their own, so the router handles them as
        // separate steps of a drag. The whole drop takes three frames, and one of them has already
        // run after the release when a test checks the result.
        Router().InjectPress(Px(food->GetTransform().Position()));
        Frames(1);
        Router().InjectMove(Px(to));
        Frames(1);
        Router().InjectRelease(Px(to));
        Frames(1);
    }
    Vec3 TargetOf(FoodsModel* f) { return game->GetTargetPosition(f); }
    void Feed(FoodsModel* f) { Drop(f, TargetOf(f)); }
    // A food of the current set still waiting for its guest.
    FoodsModel* Waiting() {
        // Skips empty slots as well as placed foods, and returns null once the whole set is
        // placed, which one test uses to show that the next set has not come yet.
        for (FoodsModel* f : game->_activeModels)
            if (f && !f->Data.IsSet) return f;
        return nullptr;
    }
    // Feeds the set's foods one by one; after the fourth, waits for the next set.
    void FeedSet() {
        for (int k = 0; k < 4; ++k) {
            FoodsModel* f = Waiting();
            // A failed ASSERT leaves only this helper, not the test that called it.
            ASSERT_TRUE(f);
            Feed(f);
            Wait(0.3f);
        }
        // With the 0.3 s after the fourth food this makes about 1.9 s, past the 1.5 s after which
        // a new set appears.
        Wait(1.6f);
    }
    engine::SkeletonAnimation* Guest(const std::string& name) {
        return rt.FindObject("Food/Guests/" + name)->GetComponent<engine::SkeletonAnimation>();
    }
    std::vector<std::string> EatingSounds() const {
        std::vector<std::string> out;
        // rfind with position 0 can match only at the start, so this is a prefix test. The order
        // of playing is kept, which the test of the sound rounds depends on.
        for (auto& s : audio.started)
            if (s.rfind("Eat", 0) == 0) out.push_back(s);
        return out;
    }
    // The index within its guest's list of each food shown now.
    int IndexShown(FoodsModel* f) {
        // The rows follow ParentNumber and the entries follow the order of each guest's list in
        // the scene, so a change of either order there must be made here too. A name that is not
        // in its row gives -1.
        static const std::vector<std::vector<std::string>> lists = {
            {"Carrot", "Cabbage", "Apple", "Pear"},
            {"Bone", "Sausage", "Cheese", "Bread"},
            {"Milk", "Fish", "Egg", "Cream"},
            {"Honey", "Raspberry", "Banana", "Cookie"}};
        auto& list = lists[static_cast<size_t>(f->Data.ParentNumber)];
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i] == f->GetGameObject()->Name()) return static_cast<int>(i);
        return -1;
    }

    // Declared before the runtime, so it is destroyed after it and outlives everything the runtime
    // tears down.
    testsupport::RecordingAudio audio;
    engine::Runtime rt;
    FoodsController* game = nullptr;
};

}  // namespace

TEST_F(FoodTest, FourGuestsAskForOneFoodEachFromTheirOwnSpots) {
    Open(1);
    ASSERT_EQ(game->parents.size(), 4u);
    // Four guests with four foods each make 16 right drops.
    EXPECT_EQ(game->WinScoreFromGame, 16);
    EXPECT_EQ(audio.Count("Food"), 1) << "the intro voice";
    auto* characters = game->_characterController.Get();
    ASSERT_TRUE(characters);
    EXPECT_EQ(characters->_foodCharacters.size(), 4u);
    // One food per guest pops up, and its picture is in that guest's bubble.
    for (size_t k = 0; k < 4; ++k) {
        // The slot in _activeModels is also the guest's number, and other tests rely on this when
        // they take slot 1 for the dog or slot 2 for the cat.
        FoodsModel* f = game->_activeModels[k];
        ASSERT_TRUE(f);
        EXPECT_EQ(f->Data.ParentNumber, static_cast<int>(k));
        EXPECT_GT(f->GetTransform().LocalScale().x, 0.9f);
        EXPECT_EQ(game->_bubbleController->_inBubblesSprite[k]->Sprite, f->CurrentSprite->Sprite);
        EXPECT_GT(game->_bubbleController->_bubbles[k]->GetTransform().LocalScale().x, 0.9f);
    }
    // No two guests' foods wait on one spot of the blanket.
    std::set<std::pair<float, float>> spots;
    // A std::set drops equal pairs, so two parents at the same point would leave three entries
    // instead of four.
    for (auto* p : game->parents)
        spots.insert({p->GetTransform().Position().x, p->GetTransform().Position().y});
    EXPECT_EQ(spots.size(), 4u);
}

// Each set draws one index for all guests in [0, c - 1): the last food of the
// lists comes only when it is the only one left.
TEST_F(FoodTest, TheLastFoodOfTheListsComesOnlyWhenItIsAlone) {
    std::set<int> firstDraws;
    // Every seed gets a fresh runtime, so each pass sees a first draw from full lists. One frame
    // is enough here, since only the draw is checked and not the growing.
    for (uint64_t seed = 0; seed < 12; ++seed) {
        SCOPED_TRACE(seed);
        testsupport::RecordingAudio silent;
        engine::Runtime each(Options());
        silent.Configure(testsupport::AllGroupNames());
        engine::Random::InitState(seed);
        each.SetBuildList({{"food", scenes::FromLayout(BuildFoodScene, "pictures/food/layout.json")}});
        each.LoadSceneNow(0);
        each.Tick(1 / 60.f);
        auto* c = each.FindObject("Food")->GetComponent<FoodsController>();
        // Every guest's list lost the same entry, never its last.
        const size_t left = c->parents[0]->Models.size();
        // Four foods minus the one drawn leave three. With c = 4 the draw can give 0, 1 or 2, so
        // Pear at index 3 must still be at the end.
        ASSERT_EQ(left, 3u);
        for (auto* p : c->parents) ASSERT_EQ(p->Models.size(), left);
        const std::string rabbitLast = c->parents[0]->Models.back()->GetGameObject()->Name();
        EXPECT_EQ(rabbitLast, "Pear");
        const std::string shown = c->_activeModels[0]->GetGameObject()->Name();
        const std::vector<std::string> firsts = {"Carrot", "Cabbage", "Apple"};
        // The position in `firsts` turns the shown name back into the drawn index. Pear is left
        // out of the list, so drawing it would fail the next check.
        auto it = std::find(firsts.begin(), firsts.end(), shown);
        ASSERT_NE(it, firsts.end()) << shown;
        firstDraws.insert(static_cast<int>(it - firsts.begin()));
    }
    EXPECT_EQ(firstDraws.size(), 3u) << "indices 0, 1 and 2 all come up";
}

TEST_F(FoodTest, ARightDropMakesTheGuestGladThenEatThenRest) {
    Open(2);
    FoodsModel* f = game->_activeModels[1];  // the dog's
    engine::SkeletonAnimation* dog = Guest("Dog");
    Feed(f);
    EXPECT_TRUE(f->Data.IsSet);
    EXPECT_EQ(game->currentScore, 1);
    EXPECT_EQ(dog->CurrentAnimationName(), "Happy");
    EXPECT_EQ(audio.Count("CollectItem03"), 1);
    EXPECT_EQ(EatingSounds().size(), 1u) << "an eating sound with the joy";
    // The length is read from the skeleton, so the waits below still fit if the animation is
    // changed.
    const float happy = dog->Duration("Happy");
    Wait(happy + 0.05f);
    EXPECT_EQ(dog->CurrentAnimationName(), "Eat");
    EXPECT_FALSE(dog->CurrentLoops());
    // Together the two waits place the end of the eating between roughly 1.4 and 1.6 s after the
    // joy: still Eat at the first check, Idle at the second.
    Wait(1.35f);
    EXPECT_EQ(dog->CurrentAnimationName(), "Eat");
    Wait(0.2f);
    EXPECT_EQ(dog->CurrentAnimationName(), "Idle");
    EXPECT_TRUE(dog->CurrentLoops());
    EXPECT_FALSE(f->GetGameObject()->ActiveSelf()) << "eaten";
    EXPECT_LT(game->_bubbleController->_bubbles[1]->GetTransform().LocalScale().x, 0.01f) << "bubble hidden";
}

TEST_F(FoodTest, AWrongDropOnAnotherGuestMakesThatGuestShakeItsHeadAndTheFoodGoesHome) {
    Open(3);
    FoodsModel* carrot = game->_activeModels[0];  // the rabbit's
    const Vec3 home = carrot->GetTransform().Position();
    engine::SkeletonAnimation* cat = Guest("Cat");
    // The target of the cat's own food is the cat's place, so the rabbit's carrot lands on the
    // wrong guest.
    Drop(carrot, TargetOf(game->_activeModels[2]));
    EXPECT_FALSE(carrot->Data.IsSet);
    EXPECT_EQ(cat->CurrentAnimationName(), "No");
    EXPECT_EQ(Guest("Rabbit")->CurrentAnimationName(), "Idle");
    EXPECT_EQ(audio.Count("Fail"), 1);
    // Only one frame has run since the release, so the food must return at once and not glide
    // back.
    EXPECT_NEAR(carrot->GetTransform().Position().x, home.x, 1e-4) << "back where it popped up";
    EXPECT_NEAR(carrot->GetTransform().Position().y, home.y, 1e-4);
    Wait(cat->Duration("No") + 0.05f);
    EXPECT_EQ(cat->CurrentAnimationName(), "Idle");
    // The guest that was dropped on is forgotten once its head shake ends.
    EXPECT_FALSE(game->_currentPlaceCharacter);
}

// Two wrong drops far from every guest: Fail twice, one encouragement, and no
// guest reacts.
TEST_F(FoodTest, TwoWrongDropsGiveOneEncouragementAndFarFromGuestsNobodyShakes) {
    Open(4);
    FoodsModel* f = game->_activeModels[3];
    for (int i = 0; i < 2; ++i) {
        // The food is back at its spot after the first wrong drop, so the second pass can pick it
        // up again from its current position.
        Drop(f, {0, 4.8f, 0});  // the sky
        Wait(1.2f);
    }
    EXPECT_EQ(audio.Count("Fail"), 2);
    EXPECT_EQ(audio.CountPrefix("WrongMove"), 1);
    // WrongMove5 must not be among the voices picked, although the prefix count above would accept
    // it.
    EXPECT_EQ(audio.Count("WrongMove5"), 0);
    for (auto name : {"Rabbit", "Dog", "Cat", "Bear"})
        EXPECT_EQ(Guest(name)->CurrentAnimationName(), "Idle") << name;
}

// Six right drops in a row: praise on the third and the sixth, unless the
// sixth wins the game.
TEST_F(FoodTest, PraiseOnTheThirdAndSixthRightDropButNotOnTheWinningOne) {
    // The same six drops are played twice. With 16 the sixth is an ordinary right drop, with 6 it
    // ends the game.
    for (int winScore : {16, 6}) {
        SCOPED_TRACE(winScore);
        testsupport::RecordingAudio heard;
        engine::Runtime each(Options());
        heard.Configure(testsupport::AllGroupNames());
        GameObject::Create("AudioController")->AddComponent<AudioController>();
        engine::Random::InitState(6);
        engine::Screen::SetSize(1920, 1080);
        each.SetBuildList({{"food", scenes::FromLayout(BuildFoodScene, "pictures/food/layout.json")}});
        each.LoadSceneNow(0);
        auto tick = [&](float s) {
            for (int i = 0; i < static_cast<int>(s * 60 + 0.5f); ++i) each.Tick(1 / 60.f);
        };
        tick(0.7f);
        auto* c = each.FindObject("Food")->GetComponent<FoodsController>();
        // Both the controller's field and the static score are overwritten, after the scene has
        // started, so that every reader sees the same goal.
        c->WinScoreFromGame = winScore;
        FoodsController::WinScore = winScore;
        auto& router = each.Service<engine::PointerRouter>();
        for (int drop = 0; drop < 6; ++drop) {
            FoodsModel* f = nullptr;
            // The `!f` condition keeps the first waiting food; without it the loop would end on
            // the last one.
            for (FoodsModel* m : c->_activeModels)
                if (m && !m->Data.IsSet && !f) f = m;
            ASSERT_TRUE(f);
            engine::Vec2 from = engine::Camera::Main()->WorldToScreen(f->GetTransform().Position());
            engine::Vec2 to = engine::Camera::Main()->WorldToScreen(c->GetTargetPosition(f));
            router.InjectPress(from);
            tick(1 / 60.f);
            router.InjectMove(to);
            tick(1 / 60.f);
            router.InjectRelease(to);
            tick(0.5f);
            // Drop 3 is the fourth food and completes the set. Its 0.5 s and these 1.6 s together
            // exceed the 1.5 s pause, so drops 4 and 5 find a new set.
            if (drop == 3) tick(1.6f);  // the next set
        }
        EXPECT_EQ(c->currentScore, 6);
        // A goal of 16 gives praise on drops three and six, so 2. A goal of 6 leaves only the
        // third, so 1.
        EXPECT_EQ(heard.CountPrefix("CorrectMove"), winScore == 6 ? 1 : 2);
        EXPECT_EQ(heard.Count("CorrectMove7"), 0);
    }
}

// Each round of four eating sounds plays all four; the fifth repeats one.
TEST_F(FoodTest, EveryEatingSoundIsHeardOnceBeforeAnyRepeats) {
    Open(7);
    FeedSet();
    FeedSet();
    std::vector<std::string> eaten = EatingSounds();
    ASSERT_EQ(eaten.size(), 8u);
    const std::set<std::string> all = {"Eat1", "Eat2", "Eat3", "Eat4"};
    // The sounds are split into two rounds of four. The order inside a round is free, but a repeat
    // would shrink its set to three and fail the comparison.
    EXPECT_EQ(std::set<std::string>(eaten.begin(), eaten.begin() + 4), all);
    EXPECT_EQ(std::set<std::string>(eaten.begin() + 4, eaten.end()), all);
}

TEST_F(FoodTest, TheNextSetComesOneAndAHalfSecondsAfterTheFourthRightDrop) {
    Open(8);
    // The first set has already popped up during Open, so later counts are compared with this
    // number and not with zero.
    const int pops = audio.Count("BubbleEffect03");
    for (int k = 0; k < 3; ++k) {
        Feed(Waiting());
        Wait(0.2f);
    }
    // A set is four foods, not three as in the other drag games.
    Wait(1.7f);
    EXPECT_EQ(audio.Count("BubbleEffect03"), pops);
    FoodsModel* fourth = Waiting();
    ASSERT_TRUE(fourth);
    Feed(fourth);
    // With the frame after the release this is 85 frames, about 1.42 s, just short of the pause.
    // The 9 frames below bring it to 94, about 1.57 s, just past it.
    Wait(1.4f);
    EXPECT_EQ(audio.Count("BubbleEffect03"), pops);
    EXPECT_EQ(Waiting(), nullptr);
    Wait(0.15f);
    // The sound plays once for a whole set, not once for each food.
    EXPECT_EQ(audio.Count("BubbleEffect03"), pops + 1);
    for (FoodsModel* f : game->_activeModels) {
        ASSERT_TRUE(f);
        EXPECT_FALSE(f->Data.IsSet);
        EXPECT_GE(IndexShown(f), 0);
    }
    // Two sets have been drawn, so the list of four is down to two.
    EXPECT_EQ(game->parents[0]->Models.size(), 2u);
}

TEST_F(FoodTest, AfterTheLastFoodTheGameIsWonAndTheCharactersStopReacting) {
    Open(9);
    std::set<int> lastIndices;
    for (int set = 0; set < 4; ++set) {
        // The indices are read before the set is fed, while its foods are still the ones shown.
        // After three draws each list holds one entry, so all four guests must show index 3 and
        // the set collapses to {3}.
        if (set == 3)
            for (FoodsModel* f : game->_activeModels) lastIndices.insert(IndexShown(f));
        FeedSet();
    }
    EXPECT_EQ(lastIndices, std::set<int>{3}) << "the last food of each list comes in the last set";
    EXPECT_EQ(game->currentScore, 16);
    EXPECT_FALSE(game->_characterController->CanPick());
    EXPECT_TRUE(game->_characterController->IsWin());
    // FeedSet has already waited about 1.9 s after the winning drop, so the window is checked
    // about 2.4 s after it.
    Wait(0.5f);
    EXPECT_TRUE(rt.FindObject("Game/WinWindow")->ActiveSelf());
    EXPECT_EQ(EatingSounds().size(), 16u);
}
