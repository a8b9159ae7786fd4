#include <gtest/gtest.h>

#include <set>

#include "tests/support/game_session.h"
#include "tests/support/goal_player.h"
#include "tests/support/menu_start.h"
#include "tests/support/scene_rows.h"
#include "tests/support/temp_dir.h"

using nlohmann::json;
using testsupport::GameSession;

namespace {

bool IsAnim(const json& l, const std::string& name) {
    return l.value("ev", "") == "anim" && l.value("name", "") == name &&
           l.value("path", "").rfind("Food/Guests/", 0) == 0;
}

}  // namespace

// From the menu to the win and back, knowing nothing of the glade but the
// foods' goals; the guests eat on the way.
TEST(FoodE2E, TheGoalsAloneFeedEveryGuestToTheWinAndBackToTheMenu) {
    testsupport::TempDir data("e2e_food");
    GameSession game(data.Path().string(), {"--seed", "31"});
    ASSERT_TRUE(game.Running());
    game.Run(testsupport::kPastFreshStart);
    game.Run("tap Menu/LevelButtons/Food");
    game.Run("wait 3");
    const int first = testsupport::FirstSceneOf("Food");
    ASSERT_EQ(game.Count(
                  [first](auto& l) { return l.value("ev", "") == "scene" && l.value("scene", -1) == first; }),
              1);
    EXPECT_EQ(game.Sounds("Food"), 1) << "the intro voice";

    testsupport::GoalPlayer player(game);
    auto pieces = player.Pieces();
    ASSERT_EQ(pieces.size(), 16u) << "every food reports the guest it belongs to";
    for (auto& p : pieces) ASSERT_TRUE(p["goal"].is_array()) << p["path"];
    EXPECT_EQ(player.PlayToWin(30), 16) << "one right drop per food, none wasted";

    EXPECT_EQ(game.Sounds("Fail"), 0);
    EXPECT_EQ(game.Sounds("CollectItem03"), 16);
    EXPECT_EQ(game.Count([](auto& l) { return IsAnim(l, "Happy"); }), 16);
    EXPECT_EQ(game.Count([](auto& l) { return IsAnim(l, "Eat"); }), 16);
    EXPECT_EQ(game.Count([](auto& l) { return IsAnim(l, "No"); }), 0);
    // The munching sounds come in rounds of all four.
    std::vector<std::string> eating;
    for (auto& l : game.all)
        if (l.value("ev", "") == "sound" && l.value("group", "").rfind("Eat", 0) == 0)
            eating.push_back(l["group"]);
    ASSERT_EQ(eating.size(), 16u);
    for (size_t round = 0; round < 4; ++round)
        EXPECT_EQ(std::set<std::string>(eating.begin() + 4 * round, eating.begin() + 4 * round + 4).size(),
                  4u)
            << "round " << round;
    // Praise on the 3rd ... 15th right drop; not on the winning 16th.
    EXPECT_EQ(game.Sounds("CorrectMove"), 5);
    EXPECT_EQ(game.Sounds("WinWindow"), 1);

    game.Run("wait 11");
    EXPECT_EQ(game.Count([](auto& l) { return l.value("ev", "") == "scene" && l.value("scene", -1) == 0; }),
              2)
        << "back on the menu";
}

// A food let go on the wrong guest: that guest shakes its head, the food goes back.
TEST(FoodE2E, AWrongGuestSaysNo) {
    testsupport::TempDir data("e2e_food_wrong");
    GameSession game(data.Path().string(), {"--seed", "5"});
    ASSERT_TRUE(game.Running());
    game.Run(testsupport::kPastFreshStart);
    game.Run("tap Menu/LevelButtons/Food");
    game.Run("wait 3");
    testsupport::GoalPlayer player(game);
    std::optional<json> food;
    for (auto& p : player.Pieces())
        if (testsupport::GoalPlayer::Playable(p) && p["goal"][0].get<double>() < 0) food = p;
    ASSERT_TRUE(food.has_value());
    // The mirror image of its guest's place is another guest's.
    const double x = -(*food)["goal"][0].get<double>(), y = (*food)["goal"][1].get<double>();
    game.Run("drag " + (*food)["path"].get<std::string>() + " " + std::to_string(x) + " " +
             std::to_string(y));
    game.Run("wait 1.5");
    EXPECT_EQ(game.Sounds("Fail"), 1);
    EXPECT_EQ(game.Count([](auto& l) { return IsAnim(l, "No"); }), 1);
    EXPECT_EQ(game.Count([](auto& l) { return IsAnim(l, "Eat"); }), 0);
    auto back = game.Run("find " + (*food)["path"].get<std::string>());
    ASSERT_FALSE(back.empty());
    EXPECT_NEAR(back.back()["pos"][0].get<double>(), (*food)["pos"][0].get<double>(), 1e-3);
    EXPECT_NEAR(back.back()["pos"][1].get<double>(), (*food)["pos"][1].get<double>(), 1e-3);
}
