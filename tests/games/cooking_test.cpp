/*
 * Plays the Cooking scene, where ingredients go into one bowl but behave differently there: eggs
 * crack, pourable ones tip along a path, others hop. Tests open the kitchen with a chosen seed,
 * take an ingredient by its spot with Active, drop it, and then step through time to sample the
 * animation and the recorded sounds. Those recordings build up, so tests that need only the latest
 * sounds remember where the list stood.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "engine/render/particle_system.h"
#include "engine/render/skeleton/skeleton_animation.h"
#include "engine/render/sprite_renderer.h"
#include "games/cooking/cooking_controller.h"
#include "games/cooking/cooking_scene.h"
#include "scenes/scene_table.h"
#include "tests/games/drag_scene_fixture.h"

using engine::Vec3;

namespace {

class CookingTest : public DragSceneTest<CookingController> {
  protected:
    // Opens the kitchen with the first seed whose first set satisfies `wanted`.
    void OpenWhere(const std::function<bool(CookingController&)>& wanted) {
        // Seeds are tried in a fixed order from 1 to 39, so a test gets the same kitchen on each
        // run. FAIL returns from the function it stands in, which is why this helper has to return
        // void.
        for (uint64_t seed = 1; seed < 40; ++seed) {
            Open(scenes::FromLayout(BuildCookingScene, "pictures/cooking/layout.json"), "Cooking", seed);
            if (wanted(*game)) return;
        }
        FAIL() << "no seed gives the wanted first set";
    }
    // The index is that of the spot, so it selects the same kind of place whatever was dealt
    // there.
    CookingModel* Active(int k) { return game->_activeModels[k]; }
    // The groups started since `from` in the recording.
    std::multiset<std::string> SoundsSince(size_t from) {
        // A multiset keeps repeats, which matters because one drop can start the same sound twice.
        // The starting index must be a size of the list taken earlier.
        return {audio.started.begin() + static_cast<long>(from), audio.started.end()};
    }
};

}  // namespace

// The bowl as the child sees it is where an ingredient goes in: its middle
// and its rim count, whichever ingredient; beside it is a miss.
TEST_F(CookingTest, ADropAnywhereOnTheBowlCountsAndBesideItDoesNot) {
    Open(scenes::FromLayout(BuildCookingScene, "pictures/cooking/layout.json"), "Cooking", 3);
    engine::GameObject* front = rt.FindObject("Cooking/Bowl/Front");
    ASSERT_NE(front, nullptr);
    const Vec3 middle = front->GetTransform().Position();
    const engine::Vec2 size = front->GetComponent<engine::SpriteRenderer>()->Size;
    struct Case {
        const char* where;
        Vec3 at;
        bool right;
    };
    // The picture reaches half its size to each side of its middle. 0.45 of the width and 0.4 of
    // the height are therefore just inside the rim, and the last case is 0.6 units beyond the left
    // edge.
    const Case cases[] = {{"the middle of the bowl", middle, true},
                          {"low on the bowl's left", middle + Vec3{-size.x * 0.45f, -size.y * 0.4f, 0}, true},
                          {"beside the bowl", middle + Vec3{-size.x * 0.5f - 0.6f, 0, 0}, false}};
    // Each case uses another ingredient of the same set. The miss comes last, so the set is never
    // completed and Active keeps pointing into it.
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(cases[k].where);
        CookingModel* m = Active(k);
        ASSERT_NE(m, nullptr);
        Drop(m, cases[k].at);
        EXPECT_EQ(m->Data.IsSet, cases[k].right);
        Frames(120);
    }
}

TEST_F(CookingTest, AnEggCracksInsteadOfHoppingOrPouring) {
    // The first spot does not hold an egg for every seed, so one that deals it is searched for.
    OpenWhere([](CookingController& c) { return c._activeModels[0]->isEgg; });
    CookingModel* egg = Active(0);
    ASSERT_EQ(egg->Animator.size(), 1u);
    CrackAnimator* animator = egg->Animator[0].Get();
    EXPECT_FALSE(animator->Enabled());
    // Dropped beside the bowl it only shakes, though it makes its own sound.
    Drop(egg, {-7, 3, 0});
    // This gives the shake time to end before the egg is dropped again.
    Seconds(1.2f);
    EXPECT_FALSE(animator->Enabled());
    EXPECT_EQ(audio.Count("ShellFall4"), 1);
    Vec3 target = game->GetTargetPosition(egg);
    DropRight(egg);
    EXPECT_TRUE(egg->Data.IsSet);
    EXPECT_TRUE(animator->Enabled());
    EXPECT_EQ(animator->Figure->CurrentAnimationName(), CookingController::Crack);
    // A looping crack would start again and never count as complete, which the check further down
    // relies on.
    EXPECT_FALSE(animator->Figure->CurrentLoops());
    for (int quarter = 1; quarter <= 2; ++quarter) {
        Seconds(0.25f);
        // No hop (it would stand 2 units up at the first quarter second) and no
        // path to be carried along.
        EXPECT_NEAR(At(egg).x, target.x, 1e-4f) << quarter;
        EXPECT_NEAR(At(egg).y, target.y, 1e-4f) << quarter;
    }
    Seconds(1);
    EXPECT_TRUE(animator->Figure->IsCurrentComplete());
    // One for the miss and one for the right drop: unlike a pour, an egg sounds only once when it
    // lands in the bowl. The two sounds below belong to the right drop alone.
    EXPECT_EQ(audio.Count("ShellFall4"), 2);
    EXPECT_EQ(audio.Count("CollectItem03"), 1);
    EXPECT_EQ(audio.Count("WaterSplash"), 1);
}

TEST_F(CookingTest, APourTipsEachPieceStreamsAndFadesWhileItTravels) {
    // Any first set will do here, so this settles on seed 1.
    OpenWhere([](CookingController&) { return true; });
    CookingModel* pourable = Active(1);
    ASSERT_TRUE(pourable->NeedPour);
    ASSERT_FALSE(pourable->isEgg);
    ASSERT_EQ(pourable->ParticleSystems.size(), 1u);
    engine::SpriteRenderer* piece = pourable->allSprites[0];
    engine::ParticleSystem* stream = pourable->ParticleSystems[0];
    const ESoundName own = pourable->CustomSetSoundForObject;
    DropRight(pourable);
    // Its own sound as it tips; again with the others as it lands.
    EXPECT_EQ(audio.Count(ToString(own)), 2);
    // The waits add up from the drop: at 0.2 seconds nothing streams yet, at 0.45 the stream runs
    // and the piece is tipped by more than 30 degrees, at 0.9 the stream has ended, at 1.2 the
    // piece has faded, and at 1.7 the ingredient is at the end of its path.
    Seconds(0.2f);
    EXPECT_FALSE(stream->Emitting);
    Seconds(0.25f);
    EXPECT_TRUE(stream->Emitting);
    EXPECT_GT(piece->GetTransform().LocalEulerZ(), 30);
    Seconds(0.45f);
    EXPECT_FALSE(stream->Emitting);
    Seconds(0.3f);
    EXPECT_NEAR(piece->Alpha(), 0, 1e-3f);
    Seconds(0.5f);
    // The path is held in local coordinates, hence the comparison with LocalPosition.
    const Vec3 end = pourable->path.back();
    EXPECT_NEAR(pourable->GetTransform().LocalPosition().x, end.x, 1e-3f);
    EXPECT_NEAR(pourable->GetTransform().LocalPosition().y, end.y, 1e-3f);
}

TEST_F(CookingTest, APourWithoutStreamsOnlyTravelsAlongItsPath) {
    OpenWhere([](CookingController&) { return true; });
    CookingModel* pourable = Active(1);
    engine::SpriteRenderer* piece = pourable->allSprites[0];
    engine::ParticleSystem* stream = pourable->ParticleSystems[0];
    // The stream's pointer was taken before the list is emptied, so the test can still see that it
    // never starts.
    pourable->ParticleSystems.clear();
    DropRight(pourable);
    // At about this time an ordinary pour is streaming and tipped by more than 30 degrees, so an
    // upright piece shows that the tipping was left out.
    Seconds(0.5f);
    EXPECT_NEAR(piece->GetTransform().LocalEulerZ(), 0, 1e-3f);
    EXPECT_FALSE(stream->Emitting);
    Seconds(1.2f);
    EXPECT_NEAR(piece->GetTransform().LocalEulerZ(), 0, 1e-3f);
    EXPECT_FLOAT_EQ(piece->Alpha(), 1);
    const Vec3 end = pourable->path.back();
    EXPECT_NEAR(pourable->GetTransform().LocalPosition().x, end.x, 1e-3f);
    EXPECT_NEAR(pourable->GetTransform().LocalPosition().y, end.y, 1e-3f);
    EXPECT_TRUE(pourable->Data.IsSet);
}

// How often an ingredient's own sound is asked for, by kind and by drop.
TEST_F(CookingTest, OwnSoundsPlayOnEveryDropAndColorMeansNone) {
    struct Case {
        const char* name;
        int parent;
        ESoundName own;
        bool right;
        int expected;
    };
    // A hop asks for its own sound once, right or wrong. A pour asks once on a miss, but twice on
    // a right drop: as it tips and as it lands.
    const Case cases[] = {
        {"hop with Color, right", 2, ESoundName::Color, true, 0},
        {"hop with Color, wrong", 2, ESoundName::Color, false, 0},
        {"hop with its own, right", 2, ESoundName::ShellFall4, true, 1},
        {"hop with its own, wrong", 2, ESoundName::ShellFall4, false, 1},
        {"pour with Color, right", 1, ESoundName::Color, true, 0},
        {"pour with its own, right", 1, ESoundName::Pour, true, 2},
        {"pour with its own, wrong", 1, ESoundName::Pour, false, 1},
    };
    const std::set<std::string> common = {"MenuButtonClick", "Fail", "CollectItem03", "WaterSplash",
                                          "BubbleEffect03"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(scenes::FromLayout(BuildCookingScene, "pictures/cooking/layout.json"), "Cooking", 3);
        CookingModel* m = Active(c.parent);
        // The sound is replaced after the scene has opened and before the drop, so one ingredient
        // can serve both kinds of case.
        m->CustomSetSoundForObject = c.own;
        const size_t before = audio.started.size();
        if (c.right)
            DropRight(m);
        else
            Drop(m, {-7, 3, 0});  // the shelf is no bowl
        Seconds(2);
        std::multiset<std::string> heard = SoundsSince(before);
        if (c.own != ESoundName::Color) {
            EXPECT_EQ(static_cast<int>(heard.count(ToString(c.own))), c.expected);
        }
        // Each sound heard must be a common one or the ingredient's own. For Color this is the
        // check that counts, since anything extra that was started would fail here.
        for (const std::string& s : heard)
            EXPECT_TRUE(common.count(s) || (c.own != ESoundName::Color && s == ToString(c.own))) << s;
        EXPECT_EQ(m->Data.IsSet, c.right);
        rt.LoadSceneNow(1);
    }
}

TEST_F(CookingTest, TheLastIngredientOfEachSpotComesOnlyInTheLastSet) {
    for (uint64_t seed = 1; seed <= 6; ++seed) {
        Open(scenes::FromLayout(BuildCookingScene, "pictures/cooking/layout.json"), "Cooking", seed);
        // Until placed, a spot's ingredients are its children in their queue's order.
        std::vector<CookingModel*> lastOfQueue;
        // The order has to be read before the first set is played, because placed ingredients
        // leave their spot.
        for (auto* p : game->parents)
            lastOfQueue.push_back(p->GetGameObject()->Children().back()->GetComponent<CookingModel>());
        for (int set = 0; set < 3; ++set) {
            // The comparison works both ways: the last ingredient must be absent in sets 0 and 1
            // and must be present in set 2.
            for (size_t k = 0; k < game->parents.size(); ++k)
                EXPECT_EQ(Active(static_cast<int>(k)) == lastOfQueue[k], set == 2)
                    << "seed " << seed << " set " << set;
            PlaySet();
        }
        EXPECT_EQ(game->currentScore, 9);
    }
}
