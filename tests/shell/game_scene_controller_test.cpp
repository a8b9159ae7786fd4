/*
 * Checks the order in which GameSceneController picks a mode's scenes and how it keeps track of
 * the ones already played. The fixture builds a menu scene with the registry and seven empty game
 * scenes; Launch asks for a mode, runs one frame and returns the active scene. The registry must
 * outlive the menu scene, since each launch goes through the pointer taken at the start.
 */
#include "shell/game_scene_controller.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/core/game_object.h"
#include "engine/core/log_capture.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"

using namespace engine;

namespace {

// Scene 0 holds the registry; scenes 1..7 are empty. Modes: Colors 1, Food 2-3,
// Memory 4-6, Sizes 7.
class RegistryTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::vector<SceneDefinition> list;
        list.push_back({"menu", [](Scene&) {
                            auto* r = GameObject::Create("Registry")->AddComponent<GameSceneController>();
                            r->SetScenesInfo({{EGameMode::Colors, 1, false},
                                              {EGameMode::Food, 2, false},
                                              {EGameMode::Food, 3, false},
                                              {EGameMode::Memory, 4, false},
                                              {EGameMode::Memory, 5, false},
                                              {EGameMode::Memory, 6, false},
                                              {EGameMode::Sizes, 7, false}});
                        }});
        // A null builder gives an empty scene; only its index matters here.
        for (int i = 1; i <= 7; ++i) list.push_back({"game" + std::to_string(i), nullptr});
        rt.SetBuildList(std::move(list));
        rt.LoadSceneNow(0);
        registry = GameSceneController::Instance();
    }

    // The frame between the request and the reading lets the load take effect. When nothing is
    // loaded, the index of the scene already active comes back.
    int Launch(EGameMode mode) {
        registry->LoadAndWriteInfoToScene(mode);
        rt.Tick(1 / 60.f);
        return rt.ActiveSceneIndex();
    }

    Runtime rt;
    GameSceneController* registry = nullptr;
};

}  // namespace

TEST_F(RegistryTest, AModeWalksItsScenesInOrderThenDrawsAnyButTheLast) {
    EXPECT_EQ(Launch(EGameMode::Memory), 4);
    EXPECT_EQ(Launch(EGameMode::Memory), 5);
    EXPECT_EQ(Launch(EGameMode::Memory), 6);
    std::set<int> drawn;
    // Forty rounds make it very unlikely that a fair draw between 4 and 5 would miss one of them.
    for (int round = 0; round < 40; ++round) {
        // All three played: one of 4 and 5 is drawn, never 6, then the rest in order.
        int first = Launch(EGameMode::Memory);
        ASSERT_TRUE(first == 4 || first == 5) << first;
        drawn.insert(first);
        int second = Launch(EGameMode::Memory);
        EXPECT_EQ(second, first == 4 ? 5 : 4);
        EXPECT_EQ(Launch(EGameMode::Memory), 6);
    }
    EXPECT_EQ(drawn, (std::set<int>{4, 5}));
}

// With one scene there is nothing else to draw, so it repeats. With two, leaving out the last
// leaves only scene 2, so Food alternates 2, 3 without chance and exact sequences can be compared.
TEST_F(RegistryTest, ModesWithOneOrTwoScenes) {
    struct Case {
        EGameMode mode;
        std::vector<int> expected;
    };
    const std::vector<Case> cases = {
        {EGameMode::Colors, {1, 1, 1, 1}},
        {EGameMode::Food, {2, 3, 2, 3, 2, 3}},
        {EGameMode::Sizes, {7, 7, 7}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(ToString(c.mode));
        std::vector<int> got;
        for (size_t i = 0; i < c.expected.size(); ++i) got.push_back(Launch(c.mode));
        EXPECT_EQ(got, c.expected);
    }
}

TEST_F(RegistryTest, MenuLoadsSceneZeroAndLeavesTheFlags) {
    Launch(EGameMode::Food);
    // A copy, so that later changes to the registry do not show up in it.
    auto before = registry->ScenesInfo();
    EXPECT_EQ(Launch(EGameMode::Menu), 0);
    auto after = GameSceneController::Instance()->ScenesInfo();
    ASSERT_EQ(before.size(), after.size());
    for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(before[i].IsPlayed, after[i].IsPlayed);
    // The menu's own registry copy stayed idle; the walk goes on.
    EXPECT_EQ(GameSceneController::Instance(), registry);
    // Scene 2 is still marked as played, so 3 follows; a registry with fresh flags would have
    // started at 2 again.
    EXPECT_EQ(Launch(EGameMode::Food), 3);
}

TEST_F(RegistryTest, AModeWithoutScenesIsReportedAndLoadsNothing) {
    LogCapture log;
    // 0 is the menu, which simply stays active.
    EXPECT_EQ(Launch(EGameMode::Search), 0);
    EXPECT_EQ(log.CountContaining("No scene of mode Search"), 1);
}

TEST_F(RegistryTest, UnlockTakesASceneNumberAndLookupFindsTheEntry) {
    Launch(EGameMode::Memory);
    EXPECT_TRUE(registry->LevelIsPlayed(3));  // position 3 holds scene 4
    // Unlocking takes the scene number while LevelIsPlayed takes the position. Read as a position,
    // 4 would mean scene 5, and the next check would fail.
    registry->UnlockLevelType(4);
    EXPECT_FALSE(registry->LevelIsPlayed(3));
    ASSERT_NE(registry->GetSceneInfoFromSceneNumber(5), nullptr);
    EXPECT_EQ(registry->GetSceneInfoFromSceneNumber(5)->Mode, EGameMode::Memory);
    EXPECT_EQ(registry->GetSceneInfoFromSceneNumber(99), nullptr);
}
