#include <gtest/gtest.h>

#include "tests/support/game_session.h"
#include "tests/support/goal_player.h"
#include "tests/support/menu_start.h"
#include "tests/support/scene_rows.h"
#include "tests/support/temp_dir.h"

using testsupport::GameSession;

// A script that knows nothing of the shape board fits every shape into its hole
// by the pieces' goals alone, then the win window leads back to the menu.
TEST(FormsE2E, TheGoalsAloneLeadFromTheMenuToTheWinAndBack) {
    testsupport::TempDir data("e2e_forms");
    GameSession game(data.Path().string(), {"--seed", "17"});
    ASSERT_TRUE(game.Running());
    game.Run(testsupport::kPastFreshStart);
    game.Run("tap Menu/LevelButtons/Forms");
    game.Run("wait 3");
    auto sceneLoaded = [&game](int n) {
        return game.Count([n](auto& l) { return l.value("ev", "") == "scene" && l.value("scene", -1) == n; });
    };
    ASSERT_EQ(sceneLoaded(testsupport::FirstSceneOf("Forms")), 1);
    EXPECT_EQ(game.Sounds("Forms"), 1);  // the intro voice

    testsupport::GoalPlayer player(game);
    auto pieces = player.Pieces();
    ASSERT_EQ(pieces.size(), 9u) << "every shape reports its hole";
    EXPECT_EQ(player.PlayToWin(20), 9) << "one right drop per thing, none wasted";
    EXPECT_EQ(game.Sounds("Fail"), 0);
    EXPECT_EQ(game.Sounds("CollectItem03"), 9);
    EXPECT_EQ(game.Sounds("CorrectMove"), 2);  // third and sixth drop; not the winning ninth

    game.Run("wait 11");
    EXPECT_EQ(sceneLoaded(0), 2) << "the win window returns to the menu";
}
