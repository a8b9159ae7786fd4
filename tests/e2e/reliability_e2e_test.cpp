// What a hostile tester tries on the real binary: bytes that are not text,
// values that cannot be stored, absurd numbers, kills at awkward moments and
// two games on one data folder.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <thread>

#include "tests/analytics/local_http_server.h"
#include "tests/support/game_process.h"
#include "tests/support/game_session.h"
#include "tests/support/menu_start.h"
#include "tests/support/temp_dir.h"

using nlohmann::json;
namespace fs = std::filesystem;

namespace {

std::vector<json> Errors(const testsupport::GameRun& run) {
    return run.Events("error");
}

// Takes the first "prefs" answer for the key. With no such answer it returns a null value, on
// which value() throws, so a missing answer fails the test instead of passing as a default.
json PrefsOf(const testsupport::GameRun& run, const std::string& key) {
    for (auto& l : run.Events("prefs"))
        if (l.value("key", "") == key) return l;
    return {};
}

// Quotes a path so that spaces in it do not split the argument. A single quote inside the path
// would end the quoting early, so the path must not contain one.
std::string Quoted(const std::string& s) {
    return "'" + s + "'";
}

// Three runs share one folder: the first stores good settings, the second mixes refused ones with
// a good one, the third reads back what reached the disk.
TEST(ReliabilityE2E, SettingsThatCannotBeStoredAreRefusedAndEveryOtherSettingSurvives) {
    testsupport::TempDir data("e2e_refuse");
    const std::string dir = data.Path().string();
    auto first =
        testsupport::RunGame("setprefs user_pseudo_id string KEEPME\nsetprefs Snum int 12\nquit\n", dir);
    ASSERT_EQ(first.exitCode, 0);
    // Each of these once either aborted the game at the next flush or made the
    // next start throw the whole file away.
    const std::vector<std::string> refused = {
        "setprefs \xff int 1",   "setprefs name string caf\xe9", "setprefs cut string \xd0",
        "setprefs f float 1e39", "setprefs g float -1e39",
    };
    // Why the five are refused: 0xff occurs nowhere in UTF-8, 0xe9 and 0xd0 open sequences whose
    // remaining bytes are absent, and 1e39 of either sign lies beyond a float, which ends near
    // 3.4e38.
    std::string script;
    for (auto& c : refused) script += c + "\n";
    // A good setting after the bad ones shows that a refusal neither ends the script nor blocks
    // later writes.
    script += "setprefs sound int 0\nquit\n";
    auto bad = testsupport::RunGame(script, dir);
    EXPECT_EQ(bad.exitCode, 0) << "the game must not abort";
    // Five refused commands, five errors: the "sound" command that follows them must add none.
    EXPECT_EQ(Errors(bad).size(), refused.size());
    auto after = testsupport::RunGame(
        "prefs user_pseudo_id\nprefs Snum\nprefs sound\nprefs f\nprefs name\nquit\n", dir);
    ASSERT_EQ(after.exitCode, 0);
    EXPECT_EQ(PrefsOf(after, "user_pseudo_id").value("value", ""), "KEEPME");
    EXPECT_EQ(PrefsOf(after, "Snum").value("value", -1), 12);
    EXPECT_EQ(PrefsOf(after, "sound").value("value", -1), 0);
    // "none" is the type answered for a key with nothing stored, so the refused value was not
    // clamped or kept in part.
    EXPECT_EQ(PrefsOf(after, "f").value("type", ""), "none");
    EXPECT_EQ(PrefsOf(after, "name").value("type", ""), "none");
    EXPECT_FALSE(fs::exists(data.Path() / "settings.json.unreadable"));
}

TEST(ReliabilityE2E, ScriptNumbersOutOfRangeAreErrorsNotSilentNothing) {
    testsupport::TempDir data("e2e_numbers");
    const std::vector<std::string> commands = {
        "frames 4294967296",
        "frames -1",
        "wait 1e9",
        "wait -2",
        "clock +3e10",
        "clock +1e300",
        "press 1e300 5",
        "move 5 -1e300",
        "release nan 5",
        "drag Menu 1e39 0",
        "setprefs i int 2147483648",
    };
    // Some of these would look harmless if narrowed: 4294967296 is 2^32 and becomes 0 in 32 bits,
    // and 2147483648 is one more than the largest int. The others are negative, too large or not a
    // number.
    std::string script;
    for (auto& c : commands) script += c + "\n";
    // The echo's answer carries the frame it ran in. Frame 0 at the end proves that no "frames" or
    // "wait" above advanced the game, not even partly.
    script += "echo end\nquit\n";
    auto run = testsupport::RunGame(script, data.Path().string());
    ASSERT_EQ(run.exitCode, 0);
    auto errors = Errors(run);
    // This has to stop the test on a mismatch, because the loop below indexes errors by the
    // position of the command.
    ASSERT_EQ(errors.size(), commands.size());
    // Errors come in script order and repeat the command's text unchanged, so the writer of a
    // script can find the line that failed.
    for (size_t i = 0; i < commands.size(); ++i) EXPECT_EQ(errors[i].value("command", ""), commands[i]);
    // Nothing ran in their place.
    EXPECT_EQ(run.Events("echo").at(0).value("frame", -1), 0);
}

TEST(ReliabilityE2E, CommandLineValuesOutOfRangeStopTheStartWithAMessage) {
    testsupport::TempDir data("e2e_cli");
    const std::string dir = data.Path().string();
    // With this script a start that wrongly accepts a value quits with code 0, which the checks
    // below report as a failure.
    const std::string script = (data.Path() / "quit.txt").string();
    std::ofstream(script) << "quit\n";
    struct Case {
        std::string args;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"--size 4294967360x4294967360", "--size"},
        {"--size 64x99999999999999999999", "--size"},
        {"--size 63x64", "--size"},
        {"--clock 3000-01-01T00:00:00Z", "--clock"},
        {"--clock 1969-12-31T23:59:59Z", "--clock"},
        {"--fps 0", "--fps"},
        {"--seed -1", "--seed"},
    };
    // 4294967360 is 2^32 + 64, so cut to 32 bits it would pass for a size of 64; the twenty nines
    // overflow 64 bits as well. 63 is just under the smallest side, and the 1969 time is one
    // second before the Unix epoch. The message has to name the option at fault.
    for (auto& c : cases) {
        // The case's arguments stay unquoted, because each string holds an option and its value,
        // which must arrive as two arguments.
        auto run = testsupport::RunBinary("--headless --data-dir " + Quoted(dir) + " --automation " +
                                          Quoted(script) + " " + c.args);
        EXPECT_NE(run.exitCode, 0) << c.args;
        EXPECT_NE(run.output.find(c.message), std::string::npos) << c.args << ": " << run.output;
    }
    // A folder given as the script opens like a file and reads as nothing.
    auto folder =
        testsupport::RunBinary("--headless --data-dir " + Quoted(dir) + " --automation " + Quoted(dir));
    EXPECT_NE(folder.exitCode, 0);
    EXPECT_NE(folder.output.find("is a folder"), std::string::npos) << folder.output;
    // The edges of the ranges still start.
    auto edge = testsupport::RunBinary("--headless --data-dir " + Quoted(dir) + " --automation " +
                                       Quoted(script) + " --size 16384x64 --clock 2199-12-31T23:59:59Z");
    EXPECT_EQ(edge.exitCode, 0) << edge.output;
}

TEST(ReliabilityE2E, ASettingStoredBeforePauseSurvivesAKillOfThePausedGame) {
    testsupport::TempDir data("e2e_pause");
    {
        testsupport::GameSession game(data.Path().string());
        ASSERT_TRUE(game.Running());
        game.Run(testsupport::kPastFreshStart);
        auto before = game.Run("prefs sound");
        // Sound is on until the switch is first used.
        const int was = before.at(0)["value"].is_number() ? before.at(0)["value"].get<int>() : 1;
        // A tap that finds no target would leave the setting as it was, so errors are ruled out
        // before the stored value is compared.
        auto tap = game.Run("tap Menu/SoundToggle");
        for (auto& l : tap) ASSERT_NE(l.value("ev", ""), "error") << l.dump();
        auto now = game.Run("prefs sound");
        // On a fresh folder the switch counts as 1, so one tap must store 0.
        ASSERT_EQ(now.at(0).value("value", -1), was == 0 ? 1 : 0) << "the click did not store the switch";
        game.Run("focus lost");
        game.Run("pause");
        // The kill leaves no chance for a flush on quitting, so the value read next was on disk by
        // the time "pause" was answered. It also frees the folder, which a second game cannot use
        // while the first runs.
        game.Kill();
        auto again = testsupport::RunGame("prefs sound\nquit\n", data.Path().string());
        EXPECT_EQ(PrefsOf(again, "sound").value("value", -1), was == 0 ? 1 : 0);
    }
    // Losing the focus alone is enough too.
    {
        // The folder is the one used above, so the switch starts from the value left there. The
        // test therefore compares with what the game reports after the tap, not with a fixed
        // number.
        testsupport::GameSession game(data.Path().string());
        ASSERT_TRUE(game.Running());
        // This flush comes before the tap, so it cannot be what carries the switch's new value to
        // disk.
        game.Run("setprefs marker int 1");  // flushed by the command itself
        game.Run(testsupport::kPastFreshStart);
        game.Run("tap Menu/SoundToggle");
        auto now = game.Run("prefs sound");
        const int stored = now.at(0).value("value", -1);
        game.Run("focus lost");
        game.Kill();
        auto again = testsupport::RunGame("prefs sound\nquit\n", data.Path().string());
        EXPECT_EQ(PrefsOf(again, "sound").value("value", -1), stored);
    }
}

TEST(ReliabilityE2E, TemporarySettingsFilesLeftByKilledFlushesAreRemovedAtStart) {
    testsupport::TempDir data("e2e_tmp");
    // A process that has ended and been waited for gives a number that belongs to nobody. Without
    // the wait it would remain a zombie, and its number would still look in use.
    pid_t ended = ::fork();
    ASSERT_GE(ended, 0);
    // The child leaves by _exit so that it does not run the exit handlers or flush the buffered
    // output it copied from the test process.
    if (ended == 0) ::_exit(0);
    ::waitpid(ended, nullptr, 0);
    const fs::path stale = data.Path() / ("settings.json.tmp." + std::to_string(ended));
    // The text breaks off inside a key, as a write cut short by a kill would.
    std::ofstream(stale) << "{\"version\": 1, \"val";
    auto run = testsupport::RunGame("quit\n", data.Path().string());
    ASSERT_EQ(run.exitCode, 0);
    EXPECT_FALSE(fs::exists(stale));
}

TEST(ReliabilityE2E, ASecondGameOnTheSameDataFolderSaysSoAndTouchesNothing) {
    testsupport::TempDir data("e2e_twice");
    analytics_test::LocalHttpServer server;
    const std::string config = (data.Path() / "deploy.json").string();
    std::ofstream(config)
        << json{{"analytics_api_key", "K"}, {"analytics_base_uri", server.Url("/{API_KEY}")}}.dump();
    testsupport::GameSession first(data.Path().string(), {"--config", config});
    ASSERT_TRUE(first.Running());
    first.Run("setprefs mine int 1");
    // Pairs each path with its size, so a file added, removed or changed in length makes two
    // listings differ. Folders count as 0, since file_size is not meant for them.
    auto listing = [&] {
        std::set<std::string> names;
        for (auto& e : fs::recursive_directory_iterator(data.Path()))
            names.insert(e.path().string() + ":" + std::to_string(e.is_regular_file() ? e.file_size() : 0));
        return names;
    };
    auto script = (data.Path() / "second.txt").string();
    std::ofstream(script) << "setprefs mine int 2\nquit\n";
    // Taken after the second game's script is written, or that file itself would show up as a
    // change.
    const auto beforeWithScript = listing();
    auto second = testsupport::RunBinary("--headless --data-dir " + Quoted(data.Path().string()) +
                                         " --config " + Quoted(config) + " --automation " + Quoted(script));
    EXPECT_NE(second.exitCode, 0);
    EXPECT_NE(second.output.find("already running"), std::string::npos) << second.output;
    EXPECT_EQ(listing(), beforeWithScript);
    // The first game goes on as if nothing happened.
    auto prefs = first.Run("prefs mine");
    ASSERT_FALSE(prefs.empty());
    EXPECT_EQ(prefs.at(0).value("value", -1), 1);
}

// Each event goes out once: what the service accepted while the game quit is
// recorded before the cache closes, so the next start does not send it again.
TEST(ReliabilityE2E, EventsAcceptedAsTheGameQuitsAreNotSentAgainAtTheNextStart) {
    testsupport::TempDir data("e2e_quit");
    analytics_test::LocalHttpServer server([](const analytics_test::HttpRequest&, int) {
        analytics_test::HttpResponse r;
        r.headersDelayMs = 150;  // the answer to the last events comes after quit began
        return r;
    });
    const std::string config = (data.Path() / "deploy.json").string();
    std::ofstream(config)
        << json{{"analytics_api_key", "K"}, {"analytics_base_uri", server.Url("/{API_KEY}")}}.dump();
    // The runs share a folder, so an event accepted during one quit but not recorded would go out
    // again in the next run, and its id would be counted twice.
    for (int run = 0; run < 3; ++run) {
        auto r = testsupport::RunGame("wait 4.5\nquit\n", data.Path().string(), "--config " + Quoted(config));
        ASSERT_EQ(r.exitCode, 0);
    }
    std::map<std::string, int> seen;
    std::set<std::string> names;
    for (auto& q : server.Requests()) {
        json body = json::parse(q.body, nullptr, false);
        // Parsing without exceptions yields a discarded value for a broken body, and that is not
        // an array either.
        ASSERT_TRUE(body.is_array());
        for (auto& e : body) {
            ++seen[e.value("dp_event_id", "")];
            names.insert(e.value("event_name", ""));
        }
    }
    // With no events received, the loop over the ids below would pass without checking anything.
    EXPECT_TRUE(names.count("user_in_mw")) << "the run made none of the events this is about";
    EXPECT_TRUE(names.count("session_end"));
    for (auto& [id, n] : seen) EXPECT_EQ(n, 1) << id;
}

// Flattens the batches received so far into one list in order of arrival; a body that is not a
// JSON array is skipped.
std::vector<json> ReceivedEvents(const analytics_test::LocalHttpServer& server) {
    std::vector<json> events;
    for (auto& q : server.Requests()) {
        json body = json::parse(q.body, nullptr, false);
        if (body.is_array())
            for (auto& e : body) events.push_back(e);
    }
    return events;
}

size_t CountNamed(const std::vector<json>& events, const std::string& name) {
    size_t n = 0;
    for (auto& e : events) n += e.value("event_name", "") == name;
    return n;
}

// The game is killed with SIGKILL at random moments while the child plays
// and the service is down; then it starts with the service up. Every event of
// a command the game had finished before its kill is delivered, and none
// twice. Before, the cache file was written every 500 ms, so the events of the
// last half second before a kill were gone.
TEST(ReliabilityE2E, RepeatedKillsOfTheGameLoseNoEventAndSendNoneTwice) {
    testsupport::TempDir data("e2e_kills");
    // Nothing listens on this port, so sending fails and the events of all rounds pile up in the
    // folder.
    const std::string downConfig = (data.Path() / "down.json").string();
    std::ofstream(downConfig) << json{
        {"analytics_api_key", "K"},
        {"analytics_base_uri",
         "http://127.0.0.1:" + std::to_string(analytics_test::LocalHttpServer::ClosedPort()) +
             "/{API_KEY}"}}.dump();
    std::mt19937 random(std::random_device{}());
    constexpr size_t kRounds = 6;
    // Lower bounds for the final check: a tap is counted once Run has returned its answer without
    // an error, so its event must survive the kill.
    size_t levelTaps = 0, backTaps = 0;  // finished before a kill
    for (size_t round = 0; round < kRounds; ++round) {
        testsupport::GameSession game(data.Path().string(), {"--config", downConfig});
        ASSERT_TRUE(game.Running());
        game.Run(testsupport::kPastFreshStart);  // the start-up events are made by now
        const int plays = 1 + static_cast<int>(random() % 4);
        for (int i = 0; i < plays; ++i) {
            for (auto& l : game.Run("tap Menu/LevelButtons/PlaceRoom")) ASSERT_NE(l.value("ev", ""), "error");
            ++levelTaps;
            game.Run("wait 1");
            for (auto& l : game.Run("tap Game/BackButton")) ASSERT_NE(l.value("ev", ""), "error");
            ++backTaps;
            game.Run("wait 1");
        }
        // One more round trip, killed wherever it has got to.
        game.Send("tap Menu/LevelButtons/PlaceRoom");
        // Send does not wait for an answer, unlike Run, so the kill after 0 to 4999 microseconds
        // can land before, between or inside these commands. They are left out of the counts.
        game.Send("wait 1");
        game.Send("tap Game/BackButton");
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 5000));
        game.Kill();
    }

    analytics_test::LocalHttpServer server;
    const std::string upConfig = (data.Path() / "up.json").string();
    std::ofstream(upConfig)
        << json{{"analytics_api_key", "K"}, {"analytics_base_uri", server.Url("/{API_KEY}")}}.dump();
    {
        testsupport::GameSession game(data.Path().string(), {"--config", upConfig});
        ASSERT_TRUE(game.Running());
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        // Both kinds of tap make a click_button. With two plays in each of the six rounds this
        // waits for 12 level_start, 24 click_button and 7 inicialisacion: six killed starts and
        // the present one.
        auto all = [&] {
            auto got = ReceivedEvents(server);
            return CountNamed(got, "level_start") >= levelTaps &&
                   CountNamed(got, "click_button") >= levelTaps + backTaps &&
                   CountNamed(got, "inicialisacion") >= kRounds + 1;
        };
        while (!all() && std::chrono::steady_clock::now() < deadline) game.Run("frames 1");
        game.Run("quit");
    }
    // Read again after the game has quit, so that a duplicate sent late is counted too.
    auto got = ReceivedEvents(server);
    // At most one more of each per round: the command that was cut short.
    EXPECT_GE(CountNamed(got, "level_start"), levelTaps);
    // With 12 finished taps and six rounds, 12 to 18 are right: the cut-short command may or may
    // not have made its event.
    EXPECT_LE(CountNamed(got, "level_start"), levelTaps + kRounds);
    EXPECT_GE(CountNamed(got, "level_end"), backTaps);
    EXPECT_GE(CountNamed(got, "click_button"), levelTaps + backTaps);
    // Exact, unlike the others, because each killed game had finished its start-up commands before
    // the taps began.
    EXPECT_EQ(CountNamed(got, "inicialisacion"), kRounds + 1);
    std::map<std::string, int> seen;
    // Events without an id would share the empty key, so two of them would fail the check as well.
    for (auto& e : got) ++seen[e.value("dp_event_id", "")];
    for (auto& [id, n] : seen) EXPECT_EQ(n, 1) << id << " delivered " << n << " times";
}

}  // namespace
