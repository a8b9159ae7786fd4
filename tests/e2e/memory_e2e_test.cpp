#include <gtest/gtest.h>

#include "tests/support/game_session.h"
#include "tests/support/goal_player.h"
#include "tests/support/menu_start.h"
#include "tests/support/scene_rows.h"
#include "tests/support/temp_dir.h"

using testsupport::GameSession;

namespace {

int ScenesLoaded(GameSession& game, int scene) {
    return game.Count(
        [scene](auto& l) { return l.value("ev", "") == "scene" && l.value("scene", -1) == scene; });
}

}  // namespace

// From the menu through every step to the win and back, knowing only the
// pieces' goals: each step's right choice says so once the question is asked.
TEST(MemoryE2E, TheGoalsAloneLeadFromTheMenuToTheWinAndBack) {
    testsupport::TempDir data("e2e_memory");
    GameSession game(data.Path().string(), {"--seed", "17"});
    ASSERT_TRUE(game.Running());
    game.Run(testsupport::kPastFreshStart);
    game.Run("tap Menu/LevelButtons/Memory");
    game.Run("wait 1");
    ASSERT_EQ(ScenesLoaded(game, testsupport::FirstSceneOf("Memory")), 1);
    EXPECT_EQ(game.Sounds("Memory"), 1);  // the intro voice

    testsupport::GoalPlayer player(game);
    auto pieces = player.Pieces();
    ASSERT_FALSE(pieces.empty());
    for (auto& p : pieces) EXPECT_EQ(p["goal"], false) << p["path"] << ": nothing is asked yet";

    EXPECT_EQ(player.PlayToWin(10, 0.5), 5) << "one right choice per step, none wasted";
    EXPECT_EQ(game.Sounds("CollectItem03"), 5);
    EXPECT_EQ(game.Sounds("Error"), 0);
    EXPECT_EQ(game.Sounds("WrongMove"), 0);
    EXPECT_EQ(game.Sounds("Jump"), 10);        // two hops per step
    EXPECT_EQ(game.Sounds("Boing"), 5);        // and one flight
    EXPECT_EQ(game.Sounds("CorrectMove"), 1);  // on the third right answer

    auto prefs = game.Run("prefs FirstPlay");
    ASSERT_FALSE(prefs.empty());
    EXPECT_EQ(prefs.back()["value"], 1);

    // The continue control goes back to the menu.
    game.Run("tap Game/WinWindow/ContinueButton");
    game.Run("wait 1");
    EXPECT_EQ(ScenesLoaded(game, 0), 2);
}
