#include <gtest/gtest.h>

#include "tests/support/game_session.h"
#include "tests/support/goal_player.h"
#include "tests/support/menu_start.h"
#include "tests/support/scene_rows.h"
#include "tests/support/temp_dir.h"

using testsupport::GameSession;

// A script that knows nothing of the kitchen puts every food away by the
// pieces' goals alone, sees the win window and comes back to the menu.
TEST(SortingE2E, TheGoalsAloneLeadFromTheMenuToTheWinAndBack) {
    testsupport::TempDir data("e2e_sorting");
    GameSession game(data.Path().string(), {"--seed", "17"});
    ASSERT_TRUE(game.Running());
    game.Run(testsupport::kPastFreshStart);
    game.Run("tap Menu/LevelButtons/Sorting");
    game.Run("wait 4");  // past the intro voice, which no praise may cut short
    const int first = testsupport::FirstSceneOf("Sorting");
    ASSERT_EQ(game.Count(
                  [first](auto& l) { return l.value("ev", "") == "scene" && l.value("scene", -1) == first; }),
              1);
    EXPECT_EQ(game.Sounds("Sort"), 1);  // the intro voice

    testsupport::GoalPlayer player(game);
    auto pieces = player.Pieces();
    ASSERT_EQ(pieces.size(), 10u) << "every food reports where it belongs";
    for (auto& p : pieces) ASSERT_TRUE(p["goal"].is_array()) << p["path"];
    const int moves = player.PlayToWin(20);
    EXPECT_EQ(moves, 8) << "one right drop per food, none wasted";
    EXPECT_EQ(game.Sounds("Fail"), 0);
    EXPECT_EQ(game.Sounds("CollectItem03"), 8);
    // Both doors open at every pick-up and close at every drop.
    EXPECT_EQ(game.Sounds("IceBoxOpen"), moves);
    EXPECT_EQ(game.Sounds("DoorOpen"), moves);
    EXPECT_EQ(game.Sounds("IceBoxClose"), moves);
    EXPECT_EQ(game.Sounds("DoorClose"), moves);
    EXPECT_EQ(game.Sounds("CorrectMove"), 2);  // on the 3rd and 6th, not on the winning 8th
    EXPECT_EQ(game.Sounds("Positive6"), 1);

    // Without a tap the window returns to the menu on its own.
    game.Run("wait 11");
    EXPECT_EQ(game.Count([](auto& l) { return l.value("ev", "") == "scene" && l.value("scene", -1) == 0; }),
              2);
}
