#include <gtest/gtest.h>

#include "tests/support/game_session.h"
#include "tests/support/goal_player.h"
#include "tests/support/menu_start.h"
#include "tests/support/scene_rows.h"
#include "tests/support/temp_dir.h"

using testsupport::GameSession;

// A script that knows nothing of the kitchen puts every ingredient into the
// bowl by the pieces' goals alone, then the win window leads back to the menu.
TEST(CookingE2E, TheGoalsAloneLeadFromTheMenuToTheWinAndBack) {
    testsupport::TempDir data("e2e_cooking");
    GameSession game(data.Path().string(), {"--seed", "17"});
    ASSERT_TRUE(game.Running());
    game.Run(testsupport::kPastFreshStart);
    game.Run("tap Menu/LevelButtons/Cooking");
    game.Run("wait 3");
    auto sceneLoaded = [&game](int n) {
        return game.Count([n](auto& l) { return l.value("ev", "") == "scene" && l.value("scene", -1) == n; });
    };
    ASSERT_EQ(sceneLoaded(testsupport::FirstSceneOf("Cooking")), 1);
    EXPECT_EQ(game.Sounds("Cooking"), 1);  // the intro voice

    testsupport::GoalPlayer player(game);
    auto pieces = player.Pieces();
    ASSERT_EQ(pieces.size(), 9u) << "every ingredient reports where it goes in";
    // A pour takes 1.5 s; the next move waits for it.
    EXPECT_EQ(player.PlayToWin(20, 1.6), 9) << "one right drop per ingredient, none wasted";
    EXPECT_EQ(game.Sounds("Fail"), 0);
    EXPECT_EQ(game.Sounds("CollectItem03"), 9);
    EXPECT_EQ(game.Sounds("WaterSplash"), 9);
    // Their own sounds: each egg once, each poured ingredient twice.
    EXPECT_EQ(game.Sounds("ShellFall4"), 2);
    EXPECT_EQ(game.Sounds("Pour"), 2);
    EXPECT_EQ(game.Sounds("DirtRicePouringGravelDebris05"), 4);
    EXPECT_EQ(game.Sounds("Color"), 0);
    int cracks =
        game.Count([](auto& l) { return l.value("ev", "") == "anim" && l.value("name", "") == "Crack"; });
    EXPECT_EQ(cracks, 2);

    game.Run("wait 11");
    EXPECT_EQ(sceneLoaded(0), 2) << "the win window returns to the menu";
}
