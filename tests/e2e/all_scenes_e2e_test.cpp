// Every scene of the scene table through the real binary and its menu: each
// plays to its win by its pieces' goals alone, and pressing a game's button
// again brings its next scene in table order, and after the last a random one
// other than the last. A scene the table gains is covered without a new test.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/support/game_session.h"
#include "tests/support/goal_player.h"
#include "tests/support/menu_start.h"
#include "tests/support/scene_rows.h"
#include "tests/support/temp_dir.h"

using testsupport::GameSession;

namespace {

namespace fs = std::filesystem;

// Each mode's scene numbers, in table order.
std::map<std::string, std::vector<int>> ScenesByMode(const std::vector<testsupport::SceneTableRow>& rows) {
    std::map<std::string, std::vector<int>> out;
    for (const auto& r : rows) out[r.mode].push_back(r.number);
    return out;
}

// The kinds of game the menu offers: its level buttons are named after them.
std::vector<std::string> MenuModes(GameSession& game) {
    std::vector<std::string> modes;
    const std::string prefix = "Menu/LevelButtons/";
    for (auto& l : game.Run("find Menu/LevelButtons/*"))
        if (l.value("ev", "") == "object") modes.push_back(l.value("path", "").substr(prefix.size()));
    return modes;
}

// The number of the scene a command loaded, or -1.
int Loaded(const std::vector<nlohmann::json>& lines) {
    int n = -1;
    for (auto& l : lines)
        if (l.value("ev", "") == "scene") n = l.value("scene", -1);
    return n;
}

// Presses the game's menu button; returns the scene it loaded.
int Launch(GameSession& game, const std::string& mode) {
    return Loaded(game.Run("tap Menu/LevelButtons/" + mode + "\nwait 1"));
}

void BackToMenu(GameSession& game) {
    ASSERT_EQ(Loaded(game.Run("tap Game/BackButton\nwait 1")), 0);
}

// The walk of one mode with the given scenes: each in table order, then one
// drawn from all but the last, then the first one not yet played again.
void ExpectTheWalk(GameSession& game, const std::string& mode, const std::vector<int>& scenes) {
    SCOPED_TRACE(mode);
    for (int expected : scenes) {
        EXPECT_EQ(Launch(game, mode), expected);
        BackToMenu(game);
    }
    const int drawn = Launch(game, mode);
    BackToMenu(game);
    if (scenes.size() == 1) {
        EXPECT_EQ(drawn, scenes.front()) << "a mode of one scene always brings it";
        return;
    }
    EXPECT_NE(std::find(scenes.begin(), scenes.end() - 1, drawn), scenes.end() - 1)
        << "after the last scene, one of the others: got " << drawn;
    const int next = Launch(game, mode);
    BackToMenu(game);
    EXPECT_EQ(next, drawn == scenes.front() ? scenes[1] : scenes.front())
        << "then the first scene not played since the start over";
}

}  // namespace

TEST(AllScenesE2E, EveryModesButtonWalksItsScenesInTableOrderThenAtRandom) {
    const auto byMode = ScenesByMode(testsupport::SceneRowsOf());
    testsupport::TempDir data("e2e_walk");
    GameSession game(data.Path().string(), {"--seed", "11"});
    ASSERT_TRUE(game.Running());
    game.Run(testsupport::kPastFreshStart);
    const std::vector<std::string> modes = MenuModes(game);
    EXPECT_EQ(modes.size(), 9u);
    for (const std::string& mode : modes) {
        auto it = byMode.find(mode);
        ASSERT_NE(it, byMode.end()) << mode << " has no scene in the table";
        ExpectTheWalk(game, mode, it->second);
    }
}

// One process plays the whole table in its order; since a mode's rows stand
// together, each press of its button brings the very next row.
TEST(AllScenesE2E, EveryScenePlaysToItsWinByTheGoalsAloneAndLeadsBackToTheMenu) {
    const std::vector<testsupport::SceneTableRow> rows = testsupport::SceneRowsOf();
    ASSERT_FALSE(rows.empty());
    testsupport::TempDir data("e2e_all_scenes");
    GameSession game(data.Path().string(), {"--seed", "23"});
    ASSERT_TRUE(game.Running());
    // As if a parent had rated the game: no rate prompt comes over the menu between the wins.
    game.Run("setprefs RateGood int 1");
    game.Run(testsupport::kPastFreshStart);
    testsupport::GoalPlayer player(game);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.mode + " scene " + std::to_string(row.number));
        ASSERT_EQ(Loaded(game.Run("tap Menu/LevelButtons/" + row.mode + "\nwait 4")), row.number);
        EXPECT_GT(player.PlayToWin(60), 0);
        int back = -1;
        for (int i = 0; i < 20 && back != 0; ++i) back = Loaded(game.Run("wait 1"));
        ASSERT_EQ(back, 0) << "the win window leads back to the menu";
        game.Run("wait 1");  // the menu takes no press in its first half second back
    }
    EXPECT_EQ(
        game.Count([](auto& l) { return l.value("ev", "") == "log" && l.value("level", "") == "error"; }), 0);
}

namespace {

// An assets folder that is the shipped one but for its scene table and one
// more scene of Colors, made of a layout file and a picture and nothing else.
class FixtureAssets {
  public:
    explicit FixtureAssets(const fs::path& root, const std::string& table) : _root(root) {
        const fs::path assets = POLYANKA_ASSETS_DIR;
        Mirror(assets, _root, {"pictures", "scenes.json"});
        Mirror(assets / "pictures", _root / "pictures", {"colors"});
        Mirror(assets / "pictures" / "colors", _root / "pictures" / "colors", {});
        const fs::path scene = fs::path(POLYANKA_SOURCE_DIR) / "tests/e2e/fixtures/colors_orchard";
        fs::create_directories(_root / "pictures/colors/orchard");
        for (const char* file : {"layout.json", "orchard.svg"})
            fs::copy_file(scene / file, _root / "pictures/colors/orchard" / file);
        std::ofstream(_root / "scenes.json") << table;
    }
    const fs::path& Path() const { return _root; }

  private:
    // `to` holds a link to every entry of `from` but those named in `except`,
    // which become real folders (or are left out, for files).
    static void Mirror(const fs::path& from, const fs::path& to, const std::vector<std::string>& except) {
        fs::create_directories(to);
        for (const auto& entry : fs::directory_iterator(from)) {
            const std::string name = entry.path().filename().string();
            if (std::find(except.begin(), except.end(), name) == except.end())
                fs::create_symlink(entry.path(), to / name);
        }
    }
    fs::path _root;
};

}  // namespace

// A second Colors scene that is a layout file and its picture, and the
// shipped one listed twice (only here, never in the shipped table): three
// presses bring three scenes in table order, the fourth one of the first two,
// and the new scene plays to its win like any other.
TEST(AllScenesE2E, ASceneMadeOfALayoutFileAloneJoinsTheWalkAndPlaysToItsWin) {
    testsupport::TempDir dir("e2e_fixture_table");
    const FixtureAssets assets(dir.Path() / "assets", R"({"scenes": [
        {"mode": "Colors", "layout": "pictures/colors/layout.json"},
        {"mode": "Colors", "layout": "pictures/colors/orchard/layout.json"},
        {"mode": "Colors", "layout": "pictures/colors/layout.json"},
        {"mode": "Forms", "layout": "pictures/forms/layout.json"}]})");
    GameSession game((dir.Path() / "data").string(), {"--seed", "5", "--assets", assets.Path().string()});
    ASSERT_TRUE(game.Running());
    game.Run("setprefs RateGood int 1");
    game.Run(testsupport::kPastFreshStart);

    // The scene's picture object, by the name its layout gives it.
    auto pictureOf = [&game](const std::string& path) {
        for (auto& l : game.Run("find " + path))
            if (l.value("ev", "") == "object") return l.value("sprite", "");
        return std::string("none");
    };
    EXPECT_EQ(Launch(game, "Colors"), 1);
    EXPECT_EQ(pictureOf("Colors/Meadow"), "pictures/colors/meadow.svg");
    BackToMenu(game);

    ASSERT_EQ(Launch(game, "Colors"), 2);
    EXPECT_EQ(pictureOf("Colors/Orchard"), "pictures/colors/orchard/orchard.svg");
    game.Run("wait 3");
    testsupport::GoalPlayer player(game);
    EXPECT_EQ(player.Pieces().size(), 6u) << "the orchard's own things";
    EXPECT_EQ(player.PlayToWin(20), 6) << "two sets of three, one right drop each";
    int back = -1;
    for (int i = 0; i < 20 && back != 0; ++i) back = Loaded(game.Run("wait 1"));
    ASSERT_EQ(back, 0);
    game.Run("wait 1");  // the menu takes no press in its first half second back

    EXPECT_EQ(Launch(game, "Colors"), 3);
    BackToMenu(game);
    const int drawn = Launch(game, "Colors");
    EXPECT_TRUE(drawn == 1 || drawn == 2) << "never the last after a start over: " << drawn;
    BackToMenu(game);
    EXPECT_EQ(Launch(game, "Colors"), drawn == 1 ? 2 : 1) << "then the first one not played since";
    BackToMenu(game);
    EXPECT_EQ(Launch(game, "Forms"), 4);
    EXPECT_EQ(
        game.Count([](auto& l) { return l.value("ev", "") == "log" && l.value("level", "") == "error"; }), 0);
}
