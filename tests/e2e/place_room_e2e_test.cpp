#include <gtest/gtest.h>

#include <optional>
#include <set>

#include "tests/support/game_session.h"
#include "tests/support/goal_player.h"
#include "tests/support/menu_start.h"
#include "tests/support/scene_rows.h"
#include "tests/support/temp_dir.h"

using nlohmann::json;
using testsupport::GameSession;

namespace {

std::optional<json> Object(const std::vector<json>& lines, const std::string& path) {
    for (auto& l : lines)
        if (l.value("ev", "") == "object" && l.value("path", "") == path) return l;
    return std::nullopt;
}

// The thing now waiting on the tray: shown (scale above zero) and touchable.
std::optional<std::string> WaitingThing(GameSession& game) {
    for (auto& l : game.Run("find PlaceRoom/Things/*"))
        if (l.value("ev", "") == "object" && l.value("collider", false) && l["scale"][0].get<double>() > 0.05)
            return l["path"].get<std::string>();
    return std::nullopt;
}

std::vector<std::string> Paths(const std::vector<json>& lines) {
    std::vector<std::string> paths;
    for (auto& l : lines)
        if (l.value("ev", "") == "object") paths.push_back(l["path"].get<std::string>());
    return paths;
}

std::string NameOf(const std::string& path) {
    return path.substr(path.rfind('/') + 1);
}

// From the menu into the room, and past the intro voice.
void OpenRoom(GameSession& game) {
    game.Run(testsupport::kPastFreshStart);
    game.Run("tap Menu/LevelButtons/PlaceRoom");
    game.Run("wait 4");
    const int first = testsupport::FirstSceneOf("PlaceRoom");
    ASSERT_EQ(game.Count(
                  [first](auto& l) { return l.value("ev", "") == "scene" && l.value("scene", -1) == first; }),
              1);
}

}  // namespace

TEST(PlaceRoomE2E, EveryThingToItsPlaceThenTheWinWindowThenTheMenu) {
    testsupport::TempDir data("e2e_place");
    GameSession game(data.Path().string(), {"--seed", "11"});
    ASSERT_TRUE(game.Running());
    OpenRoom(game);
    EXPECT_EQ(game.Sounds("PlaceRoom"), 1);  // the intro voice

    int placed = 0;
    while (auto thing = WaitingThing(game)) {
        game.Run("drag " + *thing + " PlaceRoom/Places/" + NameOf(*thing));
        ++placed;
        auto after = game.Run("find " + *thing);
        auto o = Object(after, *thing);
        ASSERT_TRUE(o.has_value());
        EXPECT_EQ((*o)["collider"], false) << *thing << " was not placed";
        game.Run("wait 0.6");
        ASSERT_LE(placed, 20);
    }
    EXPECT_EQ(placed, 12);
    EXPECT_EQ(game.Sounds("CollectItem03"), 12);
    // Praise on the 3rd, 6th and 9th right drop; not on the winning 12th.
    EXPECT_EQ(game.Sounds("CorrectMove"), 3);
    EXPECT_EQ(game.Sounds("Fail"), 0);

    // The last drop was 0.6 s ago: the window opens 2 s after it.
    auto early = Object(game.Run("wait 1.3\nfind Game/WinWindow"), "Game/WinWindow");
    ASSERT_TRUE(early.has_value());
    EXPECT_EQ((*early)["active"], false);
    auto late = Object(game.Run("wait 0.2\nfind Game/WinWindow"), "Game/WinWindow");
    ASSERT_TRUE(late.has_value());
    EXPECT_EQ((*late)["active"], true);
    EXPECT_EQ(game.Sounds("Positive6"), 1);
    EXPECT_EQ(game.Sounds("WinWindow"), 1);
    EXPECT_EQ(game.Sounds("WinWindow7"), 0);

    // Without a tap the window returns to the menu on its own.
    game.Run("wait 10.5");
    int menus = game.Count([](auto& l) { return l.value("ev", "") == "scene" && l.value("scene", -1) == 0; });
    EXPECT_EQ(menus, 2);
    auto prefs = game.Run("prefs FirstPlay");
    ASSERT_FALSE(prefs.empty());
    EXPECT_EQ(prefs.back()["value"], 1);
}

TEST(PlaceRoomE2E, TwoWrongDropsInARowGiveOneEncouragement) {
    testsupport::TempDir data("e2e_place_wrong");
    GameSession game(data.Path().string(), {"--seed", "4"});
    ASSERT_TRUE(game.Running());
    OpenRoom(game);
    auto thing = WaitingThing(game);
    ASSERT_TRUE(thing.has_value());
    // The middle of the room is nobody's place.
    for (int i = 0; i < 2; ++i) {
        game.Run("drag " + *thing + " 0 0");
        game.Run("wait 1.2");
    }
    EXPECT_EQ(game.Sounds("Fail"), 2);
    EXPECT_EQ(game.Sounds("WrongMove"), 1);
    EXPECT_EQ(game.Sounds("WrongMove5"), 0);
    EXPECT_EQ(game.Sounds("CollectItem03"), 0);
}

// A script that knows nothing of the room wins it by the pieces' goals alone.
TEST(PlaceRoomE2E, TheGoalsAloneLeadToTheWin) {
    testsupport::TempDir data("e2e_place_goal");
    GameSession game(data.Path().string(), {"--seed", "23"});
    ASSERT_TRUE(game.Running());
    OpenRoom(game);
    testsupport::GoalPlayer player(game);
    auto pieces = player.Pieces();
    ASSERT_EQ(pieces.size(), 12u) << "every thing of the room reports where it belongs";
    for (auto& p : pieces) ASSERT_TRUE(p["goal"].is_array()) << p["path"];
    EXPECT_EQ(player.PlayToWin(20), 12) << "one right drop per thing, none wasted";
    EXPECT_EQ(game.Sounds("Fail"), 0);
    EXPECT_EQ(game.Sounds("CollectItem03"), 12);
}

TEST(PlaceRoomE2E, EveryCopyTheGameMakesHasAPathOfItsOwn) {
    testsupport::TempDir data("e2e_place_names");
    GameSession game(data.Path().string(), {"--seed", "11"});
    ASSERT_TRUE(game.Running());
    OpenRoom(game);
    // Two right drops one after the other: the first burst is still playing
    // when the second starts.
    for (int i = 0; i < 2; ++i) {
        game.Run("frames 1");  // the next thing starts to grow on the tray
        auto thing = WaitingThing(game);
        ASSERT_TRUE(thing.has_value());
        game.Run("drag " + *thing + " PlaceRoom/Places/" + NameOf(*thing));
    }
    ASSERT_EQ(game.Sounds("CollectItem03"), 2);
    auto effects = Paths(game.Run("find DropEffect*"));
    EXPECT_EQ(effects, (std::vector<std::string>{"DropEffect", "DropEffect(1)"}));
    // Each one answers to its own path.
    for (const auto& path : effects)
        EXPECT_EQ(Paths(game.Run("find " + path)), std::vector<std::string>{path});

    // The hand is a copy beside its template; nothing else in the room may share a path either.
    EXPECT_EQ(Paths(game.Run("find TutorController/TutorHand*")),
              (std::vector<std::string>{"TutorController/TutorHand", "TutorController/TutorHand(1)"}));
    auto tree = game.Run("dump");
    ASSERT_FALSE(tree.empty());
    std::set<std::string> seen;
    for (auto& o : tree.back()["objects"]) {
        const std::string path = o["path"].get<std::string>();
        EXPECT_TRUE(seen.insert(path).second) << path << " names two objects";
    }
    EXPECT_GT(seen.size(), 40u);
}
