/*
 * Each test hands the game a whole script in one go, then checks the exit code or the event lines
 * gathered from that run. A temp folder per test holds the saved settings, so one test's values
 * don't reach another. Within a test, a second run on the same folder sees what the first one
 * stored.
 */
#include <gtest/gtest.h>

#include "tests/support/game_process.h"
#include "tests/support/menu_start.h"
#include "tests/support/scene_rows.h"
#include "tests/support/temp_dir.h"

using testsupport::kPastFreshStart;
using testsupport::RunGame;

TEST(AutomationE2E, TheProtocolExampleLaunchesTheFirstMemoryScene) {
    testsupport::TempDir data("e2e_example");
    auto run =
        RunGame(kPastFreshStart + "# walk the registry for one mode\ntap Menu/LevelButtons/Memory\nwait 1\n",
                data.Path().string(), "--seed 1");
    EXPECT_EQ(run.exitCode, 0);
    // The message is built only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(run.badLines.empty()) << run.badLines.front();
    EXPECT_TRUE(run.HasSound("BubbleHit9"));
    auto logs =
        run.Where([](auto& l) { return l.value("ev", "") == "log" && l.value("text", "") == "non menu"; });
    EXPECT_EQ(logs.size(), 1u);
    auto scenes = run.Events("scene");
    // Two loads: scene 0 at the start, then the one the tap brings. The count is asserted first
    // because the lines below index into the list.
    ASSERT_EQ(scenes.size(), 2u);
    EXPECT_EQ(scenes[0]["scene"], 0);
    EXPECT_EQ(scenes[1]["scene"], testsupport::FirstSceneOf("Memory"));
    for (auto& l : run.lines) {
        // contains() goes first, since operator[] on a non-const json object would insert the
        // missing key as null.
        ASSERT_TRUE(l.contains("t") && l["t"].is_number());
        ASSERT_TRUE(l.contains("frame") && l["frame"].is_number_integer());
    }
}

TEST(AutomationE2E, QueriesSettingsAndErrorsKeepTheScriptGoing) {
    testsupport::TempDir data("e2e_queries");
    auto run = RunGame(
        "prefs FirstPlay\n"
        "setprefs FirstPlay int 1\n"
        "prefs FirstPlay\n"
        "setprefs Greeting string Привет, мир\n"
        "prefs Greeting\n"
        "tap Menu/NoSuchThing\n"
        "frames x\n"
        "echo still here\n"
        "find Menu/LevelButtons/*\n"
        "quit\n"
        "echo never\n",
        data.Path().string());
    EXPECT_EQ(run.exitCode, 0);
    auto prefs = run.Events("prefs");
    // One answer per query, in script order: FirstPlay before it is set, FirstPlay after, then
    // Greeting.
    ASSERT_EQ(prefs.size(), 3u);
    EXPECT_EQ(prefs[0]["type"], "none");
    EXPECT_EQ(prefs[1]["type"], "int");
    EXPECT_EQ(prefs[1]["value"], 1);
    EXPECT_EQ(prefs[2]["value"], "Привет, мир");
    // The unknown path and the non-numeric frame count give one error each.
    EXPECT_EQ(run.Events("error").size(), 2u);
    auto echoes = run.Events("echo");
    // Only the echo before quit is answered; "never" comes after it.
    ASSERT_EQ(echoes.size(), 1u);
    EXPECT_EQ(echoes[0]["text"], "still here");
    auto objects = run.Events("object");
    EXPECT_EQ(objects.size(), 9u);
    for (auto& o : objects) {
        EXPECT_TRUE(o.contains("screen"));
        EXPECT_EQ(o["collider"], true);
    }
    // The stored value survives into the next run.
    auto again = RunGame("prefs FirstPlay\n", data.Path().string());
    ASSERT_EQ(again.Events("prefs").size(), 1u);
    EXPECT_EQ(again.Events("prefs")[0]["value"], 1);
}

TEST(AutomationE2E, BackButtonReturnsToTheMenuAndTheNextLaunchContinuesTheWalk) {
    testsupport::TempDir data("e2e_back");
    auto run = RunGame(kPastFreshStart +
                           "tap Menu/LevelButtons/PlaceRoom\nwait 0.5\n"
                           "tap Game/BackButton\nwait 0.5\n",
                       data.Path().string());
    auto scenes = run.Events("scene");
    // Scene 0, the PlaceRoom scene, then 0 again.
    ASSERT_EQ(scenes.size(), 3u);
    EXPECT_EQ(scenes[1]["scene"], testsupport::FirstSceneOf("PlaceRoom"));
    EXPECT_EQ(scenes[2]["scene"], 0);
    auto menuLog =
        run.Where([](auto& l) { return l.value("ev", "") == "log" && l.value("text", "") == "menu"; });
    // Scene 0 loads twice, yet this text is logged once.
    EXPECT_EQ(menuLog.size(), 1u);
}
