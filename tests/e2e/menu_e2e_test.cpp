// A family's first start on a fresh data directory, through the automation
// protocol: the splash and the start-up video, the consent panel, a game
// played to its win, and the rate prompt a while later.
#include <gtest/gtest.h>

#include <optional>

#include "tests/support/game_session.h"
#include "tests/support/goal_player.h"
#include "tests/support/menu_start.h"
#include "tests/support/parent_gate.h"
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

bool Shown(GameSession& game, const std::string& path) {
    auto o = Object(game.Run("find " + path), path);
    return o && o->value("activeInHierarchy", false);
}

int Pref(GameSession& game, const std::string& key) {
    for (auto& l : game.Run("prefs " + key))
        if (l.value("ev", "") == "prefs" && l.value("type", "") == "int") return l["value"].get<int>();
    return -1;
}

int Scenes(GameSession& game, int number) {
    return game.Count(
        [number](auto& l) { return l.value("ev", "") == "scene" && l.value("scene", -1) == number; });
}

std::vector<std::string> Urls(GameSession& game) {
    std::vector<std::string> out;
    for (auto& l : game.all)
        if (l.value("ev", "") == "url") out.push_back(l["address"].get<std::string>());
    return out;
}

}  // namespace

TEST(MenuE2E, AFreshStartThenAWonGameThenTheRatePromptLater) {
    testsupport::TempDir data("e2e_menu");
    GameSession game(data.Path().string(), {"--seed", "5", "--clock", "2026-05-04T10:00:00Z"});
    ASSERT_TRUE(game.Running());

    // The splash over the video, the greeting, the consent panel underneath.
    game.Run("wait 1");
    EXPECT_TRUE(Shown(game, "Menu/Splash"));
    EXPECT_TRUE(Shown(game, "Menu/Video"));
    EXPECT_TRUE(Shown(game, "Menu/Privacy/Block"));
    EXPECT_FALSE(Shown(game, "Menu/LevelButtons/PlaceRoom"));
    EXPECT_EQ(game.Sounds("StartUp"), 1);
    game.Run("wait 2");
    EXPECT_FALSE(Shown(game, "Menu/Splash"));

    // Reading waits for a grown-up at the gate; the panel stays; accepting
    // stores the consent.
    testsupport::ParentGateDriver gate(game);
    game.Run("tap Menu/Privacy/Block/Panel/ReadPrivacy");
    EXPECT_TRUE(gate.Open());
    EXPECT_TRUE(Urls(game).empty());
    gate.PassRight();
    EXPECT_EQ(Urls(game),
              std::vector<std::string>{"https://polyanka.example.org/legal/Privacy_Policy_Kids.pdf"});
    EXPECT_TRUE(Shown(game, "Menu/Privacy/Block"));
    game.Run("tap Menu/Privacy/Block/Panel/Yes");
    EXPECT_FALSE(Shown(game, "Menu/Privacy/Block"));
    EXPECT_EQ(Pref(game, "IsPrivacyAgree"), 1);

    // The buttons come in after the video; the reminder has started.
    game.Run("wait 8");
    ASSERT_TRUE(Shown(game, "Menu/LevelButtons/PlaceRoom"));
    EXPECT_EQ(game.Sounds("PickAnyGame"), 1);
    // The clip's still leaves a few seconds after the buttons came in.
    game.Run("wait 3");
    EXPECT_FALSE(Shown(game, "Menu/Video"));

    // A game to its win; the win window brings the menu back on its own.
    game.Run("tap Menu/LevelButtons/PlaceRoom");
    game.Run("wait 4");
    ASSERT_EQ(Scenes(game, testsupport::FirstSceneOf("PlaceRoom")), 1);
    testsupport::GoalPlayer player(game);
    ASSERT_GT(player.PlayToWin(30), 0);
    ASSERT_TRUE(player.WinWindowOpen());
    game.Run("wait 11");
    ASSERT_EQ(Scenes(game, 0), 2);
    EXPECT_EQ(Pref(game, "FirstPlay"), 1);

    // Back in the menu: nothing of the first visit again, no prompt yet.
    game.Run("wait 12");
    EXPECT_FALSE(Shown(game, "Menu/Splash"));
    EXPECT_FALSE(Shown(game, "Menu/Video"));
    EXPECT_TRUE(Shown(game, "Menu/LevelButtons/PlaceRoom"));
    EXPECT_FALSE(Shown(game, "Menu/RatePrompt/Root"));
    EXPECT_EQ(game.Sounds("StartUp"), 1);
    EXPECT_EQ(game.Sounds("PickAnyGame"), 1);

    // Two minutes on, another game and back: the prompt.
    game.Run("clock +120");
    game.Run("tap Menu/LevelButtons/PlaceRoom");
    game.Run("wait 1");
    game.Run("tap Game/BackButton");
    game.Run("wait 1");
    ASSERT_TRUE(Shown(game, "Menu/RatePrompt/Root/Window"));
    EXPECT_EQ(Pref(game, "RateShow"), 1);
    game.Run("tap Menu/RatePrompt/Root/Window/Panel/RatingRow/Slot5");
    game.Run("tap Menu/RatePrompt/Root/Window/Panel/RatingRow/RateGreen");
    EXPECT_EQ(Pref(game, "RateGood"), -1) << "nothing is stored before the gate is passed";
    gate.PassRight();
    // The shipped deployment names no web store page: the rating is kept
    // and nothing opens.
    EXPECT_EQ(Urls(game).size(), 1u);
    EXPECT_FALSE(Shown(game, "Menu/RatePrompt/Root"));
    EXPECT_EQ(Pref(game, "RateGood"), 1);
    EXPECT_EQ(game.Count([](auto& l) { return l.value("ev", "") == "error"; }), 0);
}

namespace {

// Frame by frame until the menu is loaded again; false if it never comes.
// A parent's consent is on disk the moment it is given: a game killed right
// after the tap does not ask again at the next start.
TEST(MenuE2E, ConsentSurvivesAKillRightAfterTheTap) {
    testsupport::TempDir data("e2e_consent_kill");
    {
        GameSession game(data.Path().string(), {"--seed", "5"});
        ASSERT_TRUE(game.Running());
        game.Run("wait 3");
        ASSERT_TRUE(Shown(game, "Menu/Privacy/Block"));
        game.Run("tap Menu/Privacy/Block/Panel/Yes");
        game.Kill();
    }
    GameSession again(data.Path().string(), {"--seed", "5"});
    ASSERT_TRUE(again.Running());
    again.Run("wait 3");
    EXPECT_EQ(Pref(again, "IsPrivacyAgree"), 1);
    EXPECT_FALSE(Shown(again, "Menu/Privacy/Block"));
}

bool FramesUntilTheMenu(GameSession& game, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i)
        for (auto& l : game.Run("frames 1"))
            if (l.value("ev", "") == "scene" && l.value("scene", -1) == 0) return true;
    return false;
}

std::string At(const json& point) {
    return std::to_string(point[0].get<int>()) + " " + std::to_string(point[1].get<int>());
}

}  // namespace

// The win window goes back to the menu by itself; a child's tap on its ▶ that
// comes a moment later, or a press on it still held when the menu comes,
// must not start the game whose button lies under it.
TEST(MenuE2E, ATapRightAfterTheWinWindowsOwnReturnLandsNowhere) {
    testsupport::TempDir data("e2e_menu_late_tap");
    GameSession game(data.Path().string(), {"--seed", "3"});
    ASSERT_TRUE(game.Running());
    game.Run(testsupport::kPastFreshStart);
    struct Case {
        const char* what;
        bool pressBeforeTheReturn;
    };
    for (const Case c : {Case{"a press held across the return", true}, Case{"a tap just after it", false}}) {
        SCOPED_TRACE(c.what);
        game.Run("tap Menu/LevelButtons/PlaceRoom");
        game.Run("wait 4");
        testsupport::GoalPlayer player(game);
        ASSERT_GT(player.PlayToWin(30), 0);
        ASSERT_TRUE(player.WinWindowOpen());
        auto play = Object(game.Run("find Game/WinWindow/ContinueButton"), "Game/WinWindow/ContinueButton");
        ASSERT_TRUE(play.has_value());
        const std::string where = At((*play)["screen"]);
        game.Run("wait 9.5");
        if (c.pressBeforeTheReturn) game.Run("press " + where);
        ASSERT_TRUE(FramesUntilTheMenu(game, 120)) << "the win window did not return by itself";
        if (!c.pressBeforeTheReturn) game.Run("press " + where);
        game.Run("release " + where);
        const int scenes = game.Count([](auto& l) { return l.value("ev", "") == "scene"; });
        const int clicks = game.Sounds("BubbleHit9");
        game.Run("wait 2");
        EXPECT_EQ(game.Count([](auto& l) { return l.value("ev", "") == "scene"; }), scenes)
            << "no game starts from that tap";
        EXPECT_EQ(game.Sounds("BubbleHit9"), clicks) << "no button under it answers";
        // The same spot a moment later is a live level button: the tap above
        // would have started a game.
        game.Run("press " + where);
        game.Run("release " + where);
        game.Run("wait 1");
        EXPECT_EQ(game.Count([](auto& l) { return l.value("ev", "") == "scene"; }), scenes + 1);
        game.Run("tap Game/BackButton");
        game.Run("wait 1");
    }
}
