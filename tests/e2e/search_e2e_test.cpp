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

// From the menu to the win and back, knowing only the toys' goals: the toy the
// bubble shows is the one whose goal is true.
TEST(SearchE2E, TheGoalsAloneLeadFromTheMenuToTheWinAndBack) {
    testsupport::TempDir data("e2e_search");
    GameSession game(data.Path().string(), {"--seed", "21"});
    ASSERT_TRUE(game.Running());
    game.Run(testsupport::kPastFreshStart);
    game.Run("tap Menu/LevelButtons/Search");
    game.Run("wait 4");  // past the intro voice, which no other voice interrupts
    ASSERT_EQ(ScenesLoaded(game, testsupport::FirstSceneOf("Search")), 1);
    EXPECT_EQ(game.Sounds("Search"), 1);                  // the intro voice
    EXPECT_EQ(game.Sounds("MagicShineLightSpell03"), 1);  // the first bubble

    testsupport::GoalPlayer player(game);
    auto pieces = player.Pieces();
    ASSERT_GE(pieces.size(), 8u) << "every toy reports its goal";
    int wanted = 0;
    for (auto& p : pieces) wanted += p["goal"] == true;
    EXPECT_EQ(wanted, 1) << "one toy is asked for at a time";

    EXPECT_EQ(player.PlayToWin(12, 0.6), 6) << "one right tap per question, none wasted";
    EXPECT_EQ(game.Sounds("CollectItem03"), 6);
    EXPECT_EQ(game.Sounds("Fail"), 0);
    EXPECT_EQ(game.Sounds("CorrectMove"), 2);  // on the third and the sixth
    EXPECT_EQ(game.Sounds("MagicShineLightSpell03"), 6);

    auto prefs = game.Run("prefs FirstPlay");
    ASSERT_FALSE(prefs.empty());
    EXPECT_EQ(prefs.back()["value"], 1);
    game.Run("tap Game/WinWindow/ContinueButton");
    game.Run("wait 1");
    EXPECT_EQ(ScenesLoaded(game, 0), 2);
}

// A tap on a toy nobody asked for is a wrong move and costs nothing else.
TEST(SearchE2E, AWrongToyIsAnsweredAndTheGameGoesOn) {
    testsupport::TempDir data("e2e_search_wrong");
    GameSession game(data.Path().string(), {"--seed", "5"});
    ASSERT_TRUE(game.Running());
    game.Run(testsupport::kPastFreshStart);
    game.Run("tap Menu/LevelButtons/Search");
    game.Run("wait 4");  // past the intro voice, which no other voice interrupts
    testsupport::GoalPlayer player(game);
    std::string other;
    for (auto& p : player.Pieces())
        if (p["goal"] == false && testsupport::GoalPlayer::Playable(p)) other = p["path"];
    ASSERT_FALSE(other.empty());
    game.Run("tap " + other);
    game.Run("wait 0.3");
    game.Run("tap " + other);
    game.Run("wait 0.3");
    EXPECT_EQ(game.Sounds("Fail"), 2);
    EXPECT_EQ(game.Sounds("WrongMove"), 1);
    EXPECT_EQ(game.Sounds("CollectItem03"), 0);
    EXPECT_EQ(player.PlayToWin(12, 0.6), 6);
}
