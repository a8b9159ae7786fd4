/*
 * Exercises a store of typed values kept in a JSON file: setters change values, Flush writes them
 * out, and a new SettingsStore on the same path reads them back. Tests of persistence therefore
 * set, flush, reopen and compare. Others hand it damage from outside, such as broken JSON,
 * unusable entries, a killed writer and leftover temporary files, and check how little is lost.
 * Tests with a file work in a directory named by purpose and process id.
 */
#include "engine/core/settings_store.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <vector>

#include "engine/core/log_capture.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {
// Empties the directory as well as making it, so a second call with the same name starts afresh.
// The loop over bad entries relies on this: a file set aside in one case must not be seen by the
// next.
fs::path TempDir(const std::string& name) {
    fs::path dir = fs::temp_directory_path() / ("polyanka_" + name + "_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}
}  // namespace

TEST(SettingsStoreTest, ValuesPersistAcrossInstancesAfterFlush) {
    fs::path file = TempDir("persist") / "settings.json";
    {
        // The inner scope ends this store before the second one opens, so the values read below
        // can come only from the file.
        SettingsStore s(file);
        s.SetInt("FirstPlay", 1);
        s.SetFloat("volume", 0.5f);
        s.SetString("SelectedAction", "toSleep");
        s.SetString("unicode", "Ёжик");
        ASSERT_TRUE(s.Flush());
    }
    SettingsStore s(file);
    EXPECT_EQ(s.GetInt("FirstPlay"), 1);
    EXPECT_FLOAT_EQ(s.GetFloat("volume"), 0.5f);
    EXPECT_EQ(s.GetString("SelectedAction"), "toSleep");
    EXPECT_EQ(s.GetString("unicode"), "Ёжик");
}

TEST(SettingsStoreTest, ReadingAsAnotherTypeGivesTheDefault) {
    SettingsStore s;
    s.SetString("sound", "1");
    s.SetInt("n", 3);
    // The text "1" is not converted to a number: a type mismatch counts as a missing value and
    // gives the caller's default, here 7.
    EXPECT_EQ(s.GetInt("sound", 7), 7);
    EXPECT_FLOAT_EQ(s.GetFloat("n", 2.5f), 2.5f);
    EXPECT_EQ(s.GetString("n", "x"), "x");
    EXPECT_EQ(s.GetInt("missing", 1), 1);
    EXPECT_TRUE(s.HasKey("n"));
    s.DeleteKey("n");
    EXPECT_FALSE(s.HasKey("n"));
}

TEST(SettingsStoreTest, UnreadableStoreGivesDefaultsAWarningAndKeepsTheFile) {
    fs::path dir = TempDir("broken");
    fs::path file = dir / "settings.json";
    std::ofstream(file) << "{ this is not json";
    // Made before the store, so that a warning logged while opening is caught.
    LogCapture log;
    SettingsStore s(file);
    EXPECT_EQ(s.GetInt("FirstPlay", 0), 0);
    EXPECT_EQ(log.CountContaining("could not be read"), 1);
    // The broken text is kept under a second name, so the flush below can write a new store at the
    // original path without losing it.
    EXPECT_TRUE(fs::exists(dir / "settings.json.unreadable"));
    s.SetInt("FirstPlay", 1);
    EXPECT_TRUE(s.Flush());
    EXPECT_EQ(SettingsStore(file).GetInt("FirstPlay"), 1);
}

// A child flushes in a loop and is killed at a random moment; the file left
// behind is always a whole store, the old one or the new one.
TEST(SettingsStoreTest, KilledDuringFlushesLeavesAWholeStore) {
    fs::path file = TempDir("atomic") / "settings.json";
    {
        // A whole store is in place before the first child starts, so a child killed before it
        // finishes any flush still leaves something valid to read.
        SettingsStore s(file);
        s.SetInt("round", 0);
        s.SetString("payload", std::string(20000, 'x'));
        ASSERT_TRUE(s.Flush());
    }
    // The wait before the kill grows by 1.5 ms an attempt, from 2 ms to 30.5 ms, so that the kills
    // land at different points of the child's work.
    for (int attempt = 0; attempt < 20; ++attempt) {
        pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            SettingsStore s(file);
            // The loop has no exit: the child must not fall through into the parent's checks, and
            // ends only by the signal.
            for (int round = 1;; ++round) {
                s.SetInt("round", round);
                // Length and letter change with the round, so successive stores differ: round 27
                // writes 20027 times 'b'.
                s.SetString("payload", std::string(20000 + round % 100, static_cast<char>('a' + round % 26)));
                s.Flush();
            }
        }
        ::usleep(2000 + attempt * 1500);
        ::kill(pid, SIGKILL);
        // Waiting for the child makes sure it has ended before the store is reopened, so nothing
        // is still writing in the directory.
        int status = 0;
        ::waitpid(pid, &status, 0);
        LogCapture log;
        SettingsStore s(file);
        ASSERT_EQ(log.CountContaining("could not be read"), 0) << "attempt " << attempt;
        ASSERT_TRUE(s.HasKey("round"));
        std::string payload = s.GetString("payload");
        // No round writes fewer than 20000 characters, so a shorter payload would be a cut one.
        ASSERT_GE(payload.size(), 20000u);
        // The killed flush's temporary file is gone once a store opens again.
        for (auto& entry : fs::directory_iterator(file.parent_path()))
            ASSERT_EQ(entry.path().filename().string().find(".tmp."), std::string::npos)
                << entry.path() << " left after attempt " << attempt;
    }
}

TEST(SettingsStoreTest, TextThatIsNotUtf8AndNumbersThatAreNotFiniteAreRefusedAndFlushStillWorks) {
    fs::path file = TempDir("refuse") / "settings.json";
    SettingsStore s(file);
    s.SetString("kept", "Ёжик");
    LogCapture log;
    struct Case {
        const char* what;
        // A function rather than a result, so that the setter runs in the loop, after the log is
        // cleared, and its one log line can be counted.
        std::function<bool()> set;
        std::string key;
    };
    const std::vector<Case> cases = {
        {"a key with a stray byte", [&] { return s.SetInt("\xff", 1); }, "\xff"},
        {"a Latin-1 string value", [&] { return s.SetString("name", "caf\xe9"); }, "name"},
        {"a truncated sequence", [&] { return s.SetString("cut", "\xd0"); }, "cut"},
        {"an encoded surrogate", [&] { return s.SetString("sur", "\xed\xa0\x80"); }, "sur"},
        {"an overlong slash", [&] { return s.SetString("long", "\xc0\xaf"); }, "long"},
        {"infinity", [&] { return s.SetFloat("f", std::numeric_limits<float>::infinity()); }, "f"},
        {"not a number", [&] { return s.SetFloat("g", std::numeric_limits<float>::quiet_NaN()); }, "g"},
    };
    for (auto& c : cases) {
        log.Clear();
        EXPECT_FALSE(c.set()) << c.what;
        EXPECT_FALSE(s.HasKey(c.key)) << c.what;
        EXPECT_EQ(log.Lines().size(), 1u) << c.what;
        // Flushing after each refusal shows that the bad value left nothing behind that would
        // spoil the writing of the others.
        EXPECT_NO_THROW(EXPECT_TRUE(s.Flush())) << c.what;
    }
    EXPECT_TRUE(s.SetString("fine", "Ёжик 🦔"));
    EXPECT_TRUE(s.Flush());
    SettingsStore again(file);
    EXPECT_EQ(again.GetString("kept"), "Ёжик");
    EXPECT_EQ(again.GetString("fine"), "Ёжик 🦔");
}

// The file may have been written by an older build or edited by hand: one
// entry that cannot be used costs that entry, never the others (the
// installation id among them).
TEST(SettingsStoreTest, AnEntryThatCannotBeReadIsDroppedAloneAndNamed) {
    struct Case {
        const char* what;
        const char* entry;
    };
    // The numbers sit just past a limit: 4294967296 is 2^32 and would wrap to 0 in 32 bits,
    // -2147483649 is one below the smallest int, and 1e39 is above the largest float, about
    // 3.4e38.
    const Case cases[] = {
        {"a float written as null", R"({"type": "float", "value": null})"},
        {"an int that overflows", R"({"type": "int", "value": 4294967296})"},
        {"an int below the range", R"({"type": "int", "value": -2147483649})"},
        {"an int given as text", R"({"type": "int", "value": "7"})"},
        {"a string given as a number", R"({"type": "string", "value": 3})"},
        {"a float past the float range", R"({"type": "float", "value": 1e39})"},
        {"an unknown type", R"({"type": "bool", "value": true})"},
        {"no value", R"({"type": "int"})"},
        {"not an object", R"(12)"},
    };
    for (auto& c : cases) {
        fs::path file = TempDir("entry") / "settings.json";
        // The bad entry stands between good ones, so reading has to go on past it. The entry low
        // holds exactly the smallest int, which must still be accepted.
        std::ofstream(file) << R"({"version": 1, "values": {)"
                            << R"("user_pseudo_id": {"type": "string", "value": "ABC"},)"
                            << R"("Snum": {"type": "int", "value": 41},)"
                            << R"("bad": )" << c.entry << ","
                            << R"("volume": {"type": "float", "value": 0.25},)"
                            << R"("low": {"type": "int", "value": -2147483648}}})";
        LogCapture log;
        SettingsStore s(file);
        EXPECT_EQ(s.GetString("user_pseudo_id"), "ABC") << c.what;
        EXPECT_EQ(s.GetInt("Snum"), 41) << c.what;
        EXPECT_FLOAT_EQ(s.GetFloat("volume"), 0.25f) << c.what;
        EXPECT_EQ(s.GetInt("low"), std::numeric_limits<int>::min()) << c.what;
        EXPECT_FALSE(s.HasKey("bad")) << c.what;
        EXPECT_EQ(s.GetInt("bad", 5), 5) << c.what;
        EXPECT_EQ(log.CountContaining("the entry bad was dropped"), 1) << c.what;
        // The document as a whole is valid JSON, so the file is not set aside as it is for broken
        // text.
        EXPECT_FALSE(fs::exists(file.string() + ".unreadable")) << c.what;
    }
}

TEST(SettingsStoreTest, TemporaryFilesOfEndedProcessesAreRemovedAtStartAndALiveOnesKept) {
    fs::path dir = TempDir("stale");
    fs::path file = dir / "settings.json";
    // A child that exits at once and is waited for yields an id that was real but no longer has a
    // process.
    pid_t ended = ::fork();
    ASSERT_GE(ended, 0);
    // Leaves without running the exit handlers or flushing the buffers copied from the test
    // process.
    if (ended == 0) ::_exit(0);
    ::waitpid(ended, nullptr, 0);
    const std::string deadName = "settings.json.tmp." + std::to_string(ended);
    // The parent of the test process is running and is not this process, so its id stands for
    // another live writer.
    const std::string liveName = "settings.json.tmp." + std::to_string(::getppid());
    // The third name ends in no process id at all, and is removed like that of an ended process.
    for (const std::string& name : {deadName, liveName, std::string("settings.json.tmp.junk")})
        std::ofstream(dir / name) << "{";
    SettingsStore s(file);
    EXPECT_FALSE(fs::exists(dir / deadName));
    EXPECT_FALSE(fs::exists(dir / "settings.json.tmp.junk"));
    // Another process's flush may be writing it right now.
    EXPECT_TRUE(fs::exists(dir / liveName));
}
