#include "engine/core/settings_store.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>

#include "engine/core/log_capture.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {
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
    LogCapture log;
    SettingsStore s(file);
    EXPECT_EQ(s.GetInt("FirstPlay", 0), 0);
    EXPECT_EQ(log.CountContaining("could not be read"), 1);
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
        SettingsStore s(file);
        s.SetInt("round", 0);
        s.SetString("payload", std::string(20000, 'x'));
        ASSERT_TRUE(s.Flush());
    }
    for (int attempt = 0; attempt < 20; ++attempt) {
        pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            SettingsStore s(file);
            for (int round = 1;; ++round) {
                s.SetInt("round", round);
                s.SetString("payload", std::string(20000 + round % 100, static_cast<char>('a' + round % 26)));
                s.Flush();
            }
        }
        ::usleep(2000 + attempt * 1500);
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        LogCapture log;
        SettingsStore s(file);
        ASSERT_EQ(log.CountContaining("could not be read"), 0) << "attempt " << attempt;
        ASSERT_TRUE(s.HasKey("round"));
        std::string payload = s.GetString("payload");
        ASSERT_GE(payload.size(), 20000u);
    }
}
