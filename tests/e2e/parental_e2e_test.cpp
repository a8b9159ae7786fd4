#include <gtest/gtest.h>

#include <ctime>
#include <map>
#include <optional>
#include <sstream>

#include "tests/support/game_session.h"
#include "tests/support/goal_player.h"
#include "tests/support/menu_start.h"
#include "tests/support/parent_gate.h"
#include "tests/support/temp_dir.h"

using nlohmann::json;
using testsupport::GameSession;

namespace {

const std::string kCanvas = "BlockTimer/TimerCanvas/";

std::optional<json> Find(GameSession& game, const std::string& path) {
    for (auto& l : game.Run("find " + path))
        if (l.value("ev", "") == "object" && l.value("path", "") == path) return l;
    return std::nullopt;
}

bool Shown(GameSession& game, const std::string& path) {
    auto o = Find(game, path);
    return o && o->value("activeInHierarchy", false);
}

json Pref(GameSession& game, const std::string& key) {
    for (auto& l : game.Run("prefs " + key))
        if (l.value("ev", "") == "prefs") return l["value"];
    return nullptr;
}

// The timer button, then the two digits the gate names in words.
void PassTimerGate(GameSession& game) {
    game.Run("tap " + kCanvas + "TimerButton");
    testsupport::AnswerTimerGate(game, kCanvas);
}

int Clips(GameSession& game, const std::string& clip) {
    return game.Count(
        [&](const json& l) { return l.value("ev", "") == "clip" && l.value("clip", "") == clip; });
}

// Through the timer gate: a five-minute limit started with the walk chosen.
void StartFiveMinutes(GameSession& game) {
    PassTimerGate(game);
    ASSERT_TRUE(Shown(game, kCanvas + "TimerWindow/SettingsPage"));
    // The picker starts at 20; the list dragged down to its top shows 5.
    game.Run("wait 0.2");
    auto list = Find(game, kCanvas + "TimerWindow/SettingsPage/TimePicker/List");
    ASSERT_TRUE(list.has_value());
    const int x = (*list)["screen"][0].get<int>(), y = (*list)["screen"][1].get<int>();
    game.Run("press " + std::to_string(x) + " " + std::to_string(y));
    for (int i = 1; i <= 15; ++i) game.Run("move " + std::to_string(x) + " " + std::to_string(y + i * 200));
    game.Run("release " + std::to_string(x) + " " + std::to_string(y + 3000));
    game.Run("wait 1");
    game.Run("tap " + kCanvas + "TimerWindow/SettingsPage/Actions/walk");
    game.Run("tap " + kCanvas + "TimerWindow/SettingsPage/StartButton");
    ASSERT_EQ(Pref(game, "SelectedTime"), 5.0);
    game.Run("tap " + kCanvas + "TimerWindow/CloseButton");
}

// The game's wall clock now: the start clock moved on by game time.
double GameSeconds(GameSession& game) {
    auto lines = game.Run("echo now");
    return lines.empty() ? game.all.back().value("t", 0.0) : lines.back().value("t", 0.0);
}

// 2026-12-23T10:00:00Z moved by `seconds`, as --clock reads it.
std::string ClockAt(double seconds) {
    const std::time_t t = 1798020000 + static_cast<std::time_t>(seconds);
    std::tm tm{};
    gmtime_r(&t, &tm);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &tm);
    return text;
}

// A piece of the room and whether a drag to its goal places it.
bool RightDropPlaces(GameSession& game) {
    testsupport::GoalPlayer player(game);
    for (auto& p : player.Pieces()) {
        if (!testsupport::GoalPlayer::Playable(p)) continue;
        const std::string path = p["path"];
        game.Run("drag " + path + " " + std::to_string(p["goal"][0].get<double>()) + " " +
                 std::to_string(p["goal"][1].get<double>()));
        auto after = Find(game, path);
        return after && !after->value("collider", true);
    }
    ADD_FAILURE() << "no piece to drag";
    return false;
}

}  // namespace

// A parent sets a five-minute limit, the child plays until the time runs out
// and the room stops answering; the app started again later is still blocked
// until the parent lifts the block at the gate.
TEST(ParentalE2E, AFiveMinuteLimitBlocksTheGameSurvivesARestartAndIsLiftedAtTheGate) {
    testsupport::TempDir data("e2e_parental");
    {
        GameSession game(data.Path().string(),
                         {"--seed", "5", "--fps", "20", "--clock", "2026-12-23T10:00:00Z"});
        ASSERT_TRUE(game.Running());
        game.Run(testsupport::kPastFreshStart);
        game.Run("wait 1");
        PassTimerGate(game);
        ASSERT_TRUE(Shown(game, kCanvas + "TimerWindow/SettingsPage"));
        EXPECT_EQ(Clips(game, "audio/timer/only_for_parent.ogg"), 1);

        // The picker starts at 20; the list dragged down to its top shows 5.
        game.Run("wait 0.2");
        auto list = Find(game, kCanvas + "TimerWindow/SettingsPage/TimePicker/List");
        ASSERT_TRUE(list.has_value());
        const int x = (*list)["screen"][0].get<int>(), y = (*list)["screen"][1].get<int>();
        game.Run("press " + std::to_string(x) + " " + std::to_string(y));
        // Well past the top: the list creeps towards longer times while it is held.
        for (int i = 1; i <= 15; ++i)
            game.Run("move " + std::to_string(x) + " " + std::to_string(y + i * 200));
        game.Run("release " + std::to_string(x) + " " + std::to_string(y + 3000));
        game.Run("wait 0.5");
        game.Run("tap " + kCanvas + "TimerWindow/SettingsPage/Actions/walk");
        game.Run("tap " + kCanvas + "TimerWindow/SettingsPage/StartButton");
        EXPECT_EQ(Pref(game, "SelectedTime"), 5.0);
        EXPECT_EQ(Pref(game, "TimerEnabled"), 1);
        EXPECT_EQ(Pref(game, "SelectedAction"), "walk");
        // Counting down from five minutes (a tick may have passed while the start was tapped).
        const std::string rest = Find(game, kCanvas + "TimerWindow/RunningPage/RestTime")->value("text", "");
        EXPECT_TRUE(rest == "04:59" || rest == "04:58") << rest;
        game.Run("tap " + kCanvas + "TimerWindow/CloseButton");

        game.Run("tap Menu/LevelButtons/PlaceRoom");
        game.Run("wait 4");
        EXPECT_TRUE(Shown(game, kCanvas + "TimerButton")) << "the button shows in the game too";
        EXPECT_TRUE(RightDropPlaces(game)) << "the room plays while there is time";

        game.Run("wait 300");
        EXPECT_TRUE(Shown(game, kCanvas + "Block"));
        EXPECT_TRUE(Shown(game, kCanvas + "Block/Animations/walk"));
        EXPECT_EQ(Clips(game, "audio/timer/walk.ogg"), 1);
        EXPECT_FALSE(RightDropPlaces(game)) << "the room's pieces no longer answer";
        game.Run("quit");
    }
    {
        // An hour later, and the block is there from the start.
        GameSession game(data.Path().string(),
                         {"--seed", "6", "--fps", "20", "--clock", "2026-12-23T11:00:00Z"});
        ASSERT_TRUE(game.Running());
        game.Run(testsupport::kPastFreshStart);
        game.Run("wait 1");
        EXPECT_TRUE(Shown(game, kCanvas + "Block"));
        EXPECT_EQ(Clips(game, "audio/timer/walk.ogg"), 1);
        PassTimerGate(game);
        EXPECT_FALSE(Shown(game, kCanvas + "Block"));
        EXPECT_FALSE(Shown(game, kCanvas + "TimerWindow")) << "lifting the block opens no window";
        EXPECT_EQ(Pref(game, "TimerEnabled"), 0);
        game.Run("tap Menu/LevelButtons/PlaceRoom");
        game.Run("wait 4");
        EXPECT_TRUE(RightDropPlaces(game)) << "the room answers again";
        game.Run("quit");
    }
    {
        // And the next start is free.
        GameSession game(data.Path().string(),
                         {"--seed", "7", "--fps", "20", "--clock", "2026-12-23T12:00:00Z"});
        game.Run(testsupport::kPastFreshStart);
        game.Run("wait 2");
        EXPECT_FALSE(Shown(game, kCanvas + "Block"));
    }
}

// The menu's sound switch silences the timer's clips too, from the start of
// the next run as well.
TEST(ParentalE2E, TheSoundSwitchSilencesTheTimerClips) {
    testsupport::TempDir data("e2e_parental_sound");
    {
        GameSession game(data.Path().string(), {"--seed", "3"});
        ASSERT_TRUE(game.Running());
        game.Run(testsupport::kPastFreshStart);
        game.Run("wait 1");
        game.Run("tap Menu/SoundToggle");
        game.Run("tap " + kCanvas + "TimerButton");
        EXPECT_EQ(Clips(game, "audio/timer/only_for_parent.ogg"), 0);
        game.Run("tap " + kCanvas + "TimerGate/Window/CloseButton");
        game.Run("quit");
    }
    GameSession game(data.Path().string(), {"--seed", "4"});
    game.Run(testsupport::kPastFreshStart);
    game.Run("wait 1");
    game.Run("tap " + kCanvas + "TimerButton");
    EXPECT_EQ(Clips(game, "audio/timer/only_for_parent.ogg"), 0) << "still off after a restart";
    game.Run("tap " + kCanvas + "TimerGate/Window/CloseButton");
    game.Run("tap Menu/SoundToggle");
    game.Run("tap " + kCanvas + "TimerButton");
    EXPECT_EQ(Clips(game, "audio/timer/only_for_parent.ogg"), 1);
}

// What was played of a limit stays played: the game keeps the used seconds as
// they pass, and after a restart the time left is never more than they leave,
// however far the clock was turned back; a game killed without a word loses at
// most the last few seconds of its record.
TEST(ParentalE2E, ARestartWithTheClockTurnedBackGivesNoTimeBack) {
    struct Case {
        const char* what;
        double played;  // seconds after the start of the limit
        bool kill;      // ended by kill -9 instead of a quit
    };
    const Case cases[] = {
        {"used up, clock back by an hour, restart", 302, false},
        {"half used, kill -9, clock back by an hour, restart", 150, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::TempDir data("e2e_parental_clock");
        double endedAt = 0;
        int used = 0;
        {
            GameSession game(data.Path().string(), {"--seed", "5", "--fps", "20", "--clock", ClockAt(0)});
            ASSERT_TRUE(game.Running());
            game.Run(testsupport::kPastFreshStart);
            StartFiveMinutes(game);
            game.Run("wait " + std::to_string(c.played));
            EXPECT_EQ(Shown(game, kCanvas + "Block"), c.played >= 300);
            used = Pref(game, "TimerUsedSeconds").get<int>();
            EXPECT_GE(used, c.played >= 300 ? 300 : c.played - 10 - 1);
            endedAt = GameSeconds(game);
            if (c.kill)
                game.Kill();
            else
                game.Run("quit");
        }
        GameSession game(data.Path().string(),
                         {"--seed", "6", "--fps", "20", "--clock", ClockAt(endedAt - 3600)});
        ASSERT_TRUE(game.Running());
        const int left = 300 - used;
        if (left <= 0) {
            game.Run("wait 1");
            EXPECT_TRUE(Shown(game, kCanvas + "Block")) << "used up stays used up";
            continue;
        }
        game.Run("wait " + std::to_string(left - 3));
        EXPECT_FALSE(Shown(game, kCanvas + "Block")) << "the seconds not yet used are there to play";
        game.Run("wait 4");
        EXPECT_TRUE(Shown(game, kCanvas + "Block"))
            << "the block comes when the stored seconds say, never later";
    }
}
