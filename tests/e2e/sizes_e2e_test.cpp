#include <gtest/gtest.h>

#include "tests/support/game_session.h"
#include "tests/support/goal_player.h"
#include "tests/support/menu_start.h"
#include "tests/support/scene_rows.h"
#include "tests/support/temp_dir.h"

using testsupport::GameSession;

// A script that knows nothing of the playroom rebuilds every row by the
// pieces' goals alone, sees the win window and comes back to the menu.
TEST(SizesE2E, TheGoalsAloneLeadFromTheMenuToTheWinAndBack) {
    testsupport::TempDir data("e2e_sizes");
    GameSession game(data.Path().string(), {"--seed", "29"});
    ASSERT_TRUE(game.Running());
    game.Run(testsupport::kPastFreshStart);
    game.Run("tap Menu/LevelButtons/Sizes");
    game.Run("wait 4");  // the first set has been shown and stands on the rug
    const int first = testsupport::FirstSceneOf("Sizes");
    ASSERT_EQ(game.Count(
                  [first](auto& l) { return l.value("ev", "") == "scene" && l.value("scene", -1) == first; }),
              1);
    EXPECT_EQ(game.Sounds("Size"), 1);  // the intro voice

    testsupport::GoalPlayer player(game);
    auto pieces = player.Pieces();
    ASSERT_EQ(pieces.size(), 20u) << "four sets of five, each piece reporting its place";
    for (auto& p : pieces) ASSERT_TRUE(p["goal"].is_array()) << p["path"];
    EXPECT_EQ(player.PlayToWin(30), 20) << "one right drop per piece, none wasted";
    EXPECT_EQ(game.Sounds("Fail"), 0);
    EXPECT_EQ(game.Sounds("CollectItem03"), 20);
    EXPECT_EQ(game.Sounds("BubbleEffectCreate"), 4);  // each set presented once
    EXPECT_EQ(game.Sounds("Positive6"), 1);

    // Without a tap the window returns to the menu on its own.
    game.Run("wait 11");
    EXPECT_EQ(game.Count([](auto& l) { return l.value("ev", "") == "scene" && l.value("scene", -1) == 0; }),
              2);
}
