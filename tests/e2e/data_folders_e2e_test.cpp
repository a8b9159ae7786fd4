// The real binary on data and cache folders that are hostile or broken: a
// named pipe or links where its files go, a folder it cannot write or enter,
// a lock file of another user, a disk that fills up mid-line, and a backlog of
// events far past what the cache keeps.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <mutex>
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

std::string Quoted(const std::string& s) {
    return "'" + s + "'";
}

// Every name under `dir` with its size and content hash: what a run may not
// change outside the folders it was given.
std::map<std::string, std::string> Snapshot(const fs::path& dir) {
    std::map<std::string, std::string> out;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(dir, fs::directory_options::none, ec), end; !ec && it != end;
         it.increment(ec)) {
        const auto type = it->symlink_status().type();
        std::string what = type == fs::file_type::symlink ? "link:" + fs::read_symlink(it->path()).string()
                           : type == fs::file_type::directory ? "folder"
                                                              : "file";
        if (type == fs::file_type::regular) {
            std::ifstream in(it->path(), std::ios::binary);
            what += ":" + std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        }
        out[it->path().string()] = what;
    }
    return out;
}

int WarningsContaining(const testsupport::GameRun& run, const std::string& text) {
    int n = 0;
    for (auto& l : run.Events("log"))
        n += l.value("level", "") == "warning" && l.value("text", "").find(text) != std::string::npos;
    return n;
}

std::vector<json> Warnings(const testsupport::GameRun& run) {
    std::vector<json> out;
    for (auto& l : run.Events("log"))
        if (l.value("level", "") == "warning") out.push_back(l);
    return out;
}

// The game under `prefix` (another user, a namespace), as RunGame runs it.
// `noPictureCache` false: the default picture cache folder, not none.
testsupport::GameRun RunUnder(const std::string& prefix, const std::string& script, const fs::path& dataDir,
                              const fs::path& scriptDir, const std::string& extra = "",
                              bool noPictureCache = true) {
    const fs::path scriptFile = scriptDir / "script.txt";
    std::ofstream(scriptFile) << script;
    ::chmod(scriptFile.c_str(), 0644);
    const std::string cmd = prefix + " " + Quoted(POLYANKA_BINARY) + " --headless --automation " +
                            Quoted(scriptFile.string()) + " --data-dir " + Quoted(dataDir.string()) +
                            (noPictureCache ? " --cache-dir none " : " ") + extra + " 2>/dev/null";
    return testsupport::RunGameCommand(cmd);
}

bool Works(const std::string& command) {
    return std::system((command + " >/dev/null 2>&1").c_str()) == 0;
}

// The stored int, or -1 when there is none.
int IntPref(const testsupport::GameRun& run, const std::string& key) {
    for (auto& l : run.Events("prefs"))
        if (l.value("key", "") == key && l.value("type", "") == "int") return l["value"].get<int>();
    return -1;
}

// Before, a named pipe under a picture cache entry's name held the game at
// its first frame (open waited for a writer), deaf even to SIGTERM.
TEST(DataFoldersE2E, APipeInThePictureCacheIsLeftAloneAndTheScreenshotComesAtOnce) {
    testsupport::TempDir dir("e2e_cache_pipe");
    const fs::path cache = dir.Path() / "cache", shot = dir.Path() / "menu.png";
    const std::string script =
        "setprefs IsPrivacyAgree int 1\nwait 3\nscreenshot " + shot.string() + "\nquit\n";
    fs::create_directories(dir.Path() / "data");
    auto first =
        testsupport::RunGame(script, (dir.Path() / "data").string(), "--cache-dir " + Quoted(cache.string()));
    ASSERT_EQ(first.exitCode, 0);
    size_t pipes = 0;
    for (auto& e : fs::directory_iterator(cache)) {
        if (e.path().extension() != ".raster") continue;
        fs::remove(e.path());
        ASSERT_EQ(::mkfifo(e.path().c_str(), 0644), 0);
        ++pipes;
    }
    ASSERT_GT(pipes, 0u) << "the first run cached no picture";
    fs::remove(shot);
    testsupport::GameSession game((dir.Path() / "data").string(), {"--cache-dir", cache.string()});
    ASSERT_TRUE(game.Running());
    const auto start = std::chrono::steady_clock::now();
    auto lines = game.Run("wait 3\nscreenshot " + shot.string(), 10000);
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_LT(took, std::chrono::seconds(10));
    for (auto& l : lines) EXPECT_NE(l.value("ev", ""), "error") << l.dump();
    EXPECT_TRUE(fs::exists(shot)) << "no screenshot";
    for (auto& e : fs::directory_iterator(cache))
        if (e.path().extension() == ".raster") {
            EXPECT_TRUE(fs::is_fifo(e.symlink_status())) << e.path();
        }
}

// Before, a link under polyanka.lock made its target, a linked
// RejectedEvents.txt took the set-aside events wherever it pointed, and a
// linked EventsCache or cache folder was written into and cleaned up (a
// user's file elsewhere was deleted). Nothing outside the folders the game
// was given is created, written or removed now.
TEST(DataFoldersE2E, LinksInTheDataAndCacheFoldersLeadNowhereOutside) {
    testsupport::TempDir dir("e2e_links");
    const fs::path outside = dir.Path() / "outside";
    fs::create_directories(outside / "events");
    fs::create_directories(outside / "cache");
    std::ofstream(outside / "rejected.txt") << "the user's own text\n";
    std::ofstream(outside / "events" / "2024-01-01_X.events") << "the user's\n";
    std::ofstream(outside / "events" / "2024-01-01_X.sent") << "";
    std::ofstream(outside / "cache" / "photo.raster.tmp1") << "the user's picture";
    fs::last_write_time(outside / "cache" / "photo.raster.tmp1",
                        fs::file_time_type::clock::now() - std::chrono::hours(5));
    analytics_test::LocalHttpServer server([](const analytics_test::HttpRequest&, int) {
        analytics_test::HttpResponse r;
        r.status = 400;  // every event is refused and would be set aside
        return r;
    });
    const std::string config = (dir.Path() / "deploy.json").string();
    std::ofstream(config)
        << json{{"analytics_api_key", "K"}, {"analytics_base_uri", server.Url("/{API_KEY}")}}.dump();
    const std::string play =
        "setprefs IsPrivacyAgree int 1\nwait 5\nscreenshot " + (dir.Path() / "s.png").string() + "\nquit\n";
    struct Case {
        std::string what;
        std::function<void(const fs::path& data, const fs::path& xdgCache)> links;
        std::string warning;  // the one warning the run gives
    };
    const std::vector<Case> cases{
        {"the lock",
         [&](const fs::path& data, const fs::path&) {
             fs::create_symlink(outside / "made_by_the_game", data / "polyanka.lock");
         },
         "polyanka.lock is a link"},
        {"the cache folders",
         [&](const fs::path& data, const fs::path& xdgCache) {
             fs::create_symlink(outside / "events", data / "EventsCache");
             fs::create_symlink(outside / "cache", xdgCache / "polyanka");
         },
         "events are kept in memory"},
        {"files in the cache folder",
         [&](const fs::path& data, const fs::path&) {
             fs::create_symlink(outside / "rejected.txt", data / "RejectedEvents.txt");
             fs::create_directories(data / "EventsCache");
             fs::create_symlink(outside / "events" / "2024-01-01_X.events",
                                data / "EventsCache" / "2024-01-01_X.events");
             fs::create_symlink(outside / "events" / "2024-01-01_X.sent",
                                data / "EventsCache" / "2024-01-01_X.sent");
         },
         "RejectedEvents.txt cannot be written"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path data = dir.Path() / ("data_" + std::to_string(&c - cases.data()));
        const fs::path xdgCache = dir.Path() / ("xdg_" + std::to_string(&c - cases.data()));
        fs::create_directories(data);
        fs::create_directories(xdgCache);
        c.links(data, xdgCache);
        const auto before = Snapshot(outside);
        // The default picture cache ($XDG_CACHE_HOME/polyanka), not "none".
        auto run = RunUnder("env XDG_CACHE_HOME=" + Quoted(xdgCache.string()), play, data, dir.Path(),
                            "--config " + Quoted(config), /*noPictureCache=*/false);
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_GE(run.Events("scene").size(), 1u) << "the game did not play";
        EXPECT_GE(WarningsContaining(run, c.warning), 1);
        EXPECT_EQ(Snapshot(outside), before) << "something outside was created, written or removed";
    }
}

// A folder the game cannot write, a lock left by a run as another user, a
// folder that cannot even be entered: before, the first two made the game
// exit 1 and the last one killed it with an uncaught filesystem error. Only a
// lock a running game holds keeps a second one out now; in every other case
// the child plays, with the settings there read and kept in memory, and one
// warning says why.
TEST(DataFoldersE2E, AFolderThatCannotBeWrittenOrEnteredOrALockOfAnotherUserStillPlays) {
    const bool root = ::geteuid() == 0;
    // As root every file can be written: the game runs as another user then.
    const std::string asOther = "setpriv --reuid=65534 --regid=65534 --clear-groups";
    if (root && !Works(asOther + " true")) GTEST_SKIP() << "no setpriv to run the game as another user";
    const std::string prefix = root ? asOther : "";
    testsupport::TempDir dir("e2e_readonly");
    ::chmod(dir.Path().c_str(), 0755);
    auto mine = [&](const fs::path& p) {
        if (root) (void)!::chown(p.c_str(), 65534, 65534);
    };
    const std::string settings =
        R"({"version": 1, "values": {"IsPrivacyAgree": {"type": "int", "value": 1}, "sound": {"type": "int", "value": 0}}})";
    const std::string script = "prefs sound\nsetprefs marker int 5\nprefs marker\nwait 2\nquit\n";
    struct Case {
        std::string what;
        std::function<fs::path(const fs::path& base)> make;  // the data folder
        std::string warning;                                 // "" for none
        bool settingsRead;
        bool persists;
    };
    const std::vector<Case> cases{
        {"read-only",
         [&](const fs::path& base) {
             fs::create_directories(base / "data");
             std::ofstream(base / "data" / "settings.json") << settings;
             ::chmod((base / "data").c_str(), 0555);  // and, as root, not the player's
             return base / "data";
         },
         "cannot be used", true, false},
        {"a lock of another user",
         [&](const fs::path& base) {
             fs::create_directories(base / "data");
             mine(base / "data");
             std::ofstream(base / "data" / "settings.json") << settings;
             mine(base / "data" / "settings.json");
             std::ofstream(base / "data" / "polyanka.lock") << "";
             ::chmod((base / "data" / "polyanka.lock").c_str(), 0444);
             if (!root) ::chmod((base / "data" / "polyanka.lock").c_str(), 0444);
             return base / "data";
         },
         "", true, true},
        {"a parent that cannot be entered",
         [&](const fs::path& base) {
             fs::create_directories(base / "closed" / "data");
             ::chmod((base / "closed").c_str(), 0700);
             if (!root) ::chmod((base / "closed").c_str(), 0000);
             return base / "closed" / "data";
         },
         "cannot be reached", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path base = dir.Path() / ("case_" + std::to_string(&c - cases.data()));
        fs::create_directories(base);
        ::chmod(base.c_str(), 0755);
        const fs::path data = c.make(base);
        auto run = RunUnder(prefix, script, data, base);
        EXPECT_EQ(run.exitCode, 0) << "the game did not play";
        EXPECT_GE(run.Events("scene").size(), 1u);
        if (c.warning.empty()) {
            EXPECT_TRUE(Warnings(run).empty()) << Warnings(run).front().dump();
        } else {
            EXPECT_EQ(Warnings(run).size(), 1u) << "one warning, and only one";
            EXPECT_EQ(WarningsContaining(run, c.warning), 1);
        }
        EXPECT_EQ(IntPref(run, "sound"), c.settingsRead ? 0 : -1);
        EXPECT_EQ(IntPref(run, "marker"), 5) << "kept in memory for the run";
        auto again = RunUnder(prefix, "prefs marker\nquit\n", data, base);
        EXPECT_EQ(IntPref(again, "marker"), c.persists ? 5 : -1);
        // A lock held by a running game still keeps a second one out.
        if (c.persists) {
            testsupport::GameSession first(data.string());
            ASSERT_TRUE(first.Running());
            first.Run("frames 1");
            auto second = RunUnder(prefix, "quit\n", data, base);
            EXPECT_NE(second.exitCode, 0) << "two games on one folder";
        }
        ::chmod((base / "closed").c_str(), 0755);
        ::chmod((base / "data").c_str(), 0755);
    }
}

// Before, once the disk was full the game left half a line in its cache file
// and, with space back, wrote the next event onto the end of it: the next
// start dropped the merged line. Here the data folder is a small tmpfs that
// fills while the child plays and empties again before the game quits: every
// event it made is a whole line, and a later start delivers each once.
TEST(DataFoldersE2E, ADiskThatFillsMidLineLosesNoWholeEvent) {
    if (!Works("unshare -rm true")) GTEST_SKIP() << "no mount namespace for a tmpfs of its own";
    testsupport::TempDir dir("e2e_full_disk");
    const std::string down = (dir.Path() / "down.json").string();
    std::ofstream(down) << json{
        {"analytics_api_key", "K"},
        {"analytics_base_uri",
         "http://127.0.0.1:" + std::to_string(analytics_test::LocalHttpServer::ClosedPort()) +
             "/{API_KEY}"}}.dump();
    const fs::path script = fs::path(POLYANKA_SOURCE_DIR) / "tests" / "e2e" / "full_disk_run.sh";
    ASSERT_TRUE(Works("unshare -rm --propagation private sh " + Quoted(script.string()) + " " +
                      Quoted(POLYANKA_BINARY) + " " + Quoted(down) + " " + Quoted(dir.Path().string())));
    const fs::path data = dir.Path() / "data";
    // Two start-up events, four for each round trip, and the end of the run.
    size_t trips = 0;
    {
        std::ifstream in(dir.Path() / "made.txt");
        for (std::string l; std::getline(in, l);) ++trips;
    }
    ASSERT_GT(trips, 0u);
    const size_t made = 2 + 4 * trips + 1;
    // The disk did fill: the game said so, and said when it could write again.
    std::ifstream out(dir.Path() / "out.txt");
    const std::string output((std::istreambuf_iterator<char>(out)), std::istreambuf_iterator<char>());
    ASSERT_NE(output.find("No space left on device"), std::string::npos) << "the disk never filled";
    EXPECT_NE(output.find("is written again"), std::string::npos);
    size_t lines = 0;
    for (auto& e : fs::directory_iterator(data / "EventsCache")) {
        if (e.path().extension() != ".events") continue;
        std::ifstream in(e.path());
        for (std::string l; std::getline(in, l);) {
            ++lines;
            const size_t colon = l.find(':');
            ASSERT_NE(colon, std::string::npos) << l;
            EXPECT_TRUE(json::accept(l.substr(colon + 1))) << "a broken line: " << l;
        }
    }
    EXPECT_EQ(lines, made) << "every event made is on disk, each on a line of its own";

    std::mutex mutex;
    std::map<std::string, int> accepted;
    analytics_test::LocalHttpServer server([&](const analytics_test::HttpRequest& q, int) {
        json body = json::parse(q.body, nullptr, false);
        std::lock_guard lock(mutex);
        if (body.is_array())
            for (auto& e : body) ++accepted[e.value("dp_event_id", "")];
        return analytics_test::HttpResponse{};
    });
    const std::string up = (dir.Path() / "up.json").string();
    std::ofstream(up)
        << json{{"analytics_api_key", "K"}, {"analytics_base_uri", server.Url("/{API_KEY}")}}.dump();
    {
        testsupport::GameSession game(data.string(), {"--config", up});
        ASSERT_TRUE(game.Running());
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        auto count = [&] {
            std::lock_guard lock(mutex);
            return accepted.size();
        };
        while (count() < made && std::chrono::steady_clock::now() < deadline) {
            game.Run("frames 1");
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        game.Run("quit");
    }
    std::lock_guard lock(mutex);
    EXPECT_GE(accepted.size(), made);
    for (auto& [id, n] : accepted) EXPECT_EQ(n, 1) << id;
}

// Before, a service gone for good let the cache grow by every run, and
// 100,000 cached events took the game from 24 MB to 170 MB. The cache keeps
// the newest 10,000 now, reading an old backlog as a stream: the oldest are
// dropped (once, with one line saying how many) and the rest delivered.
TEST(DataFoldersE2E, AnOldBacklogPastTheBoundKeepsItsNewestEventsAndDropsTheOldest) {
    testsupport::TempDir dir("e2e_backlog");
    const fs::path cacheDir = dir.Path() / "EventsCache";
    fs::create_directories(cacheDir);
    constexpr int kBacklog = 100000, kKept = 10000;
    auto idOf = [](int i) {
        char id[33];
        std::snprintf(id, sizeof id, "%032d", i);
        return std::string(id);
    };
    {
        std::ofstream events(cacheDir / "2024-01-01_BACKLOG.events", std::ios::binary);
        for (int i = 0; i < kBacklog; ++i)
            events << idOf(i) << ":{\"event_name\":\"old\",\"dp_event_id\":\"" << idOf(i) << "\",\"n\":\""
                   << i << "\"}\n";
        std::ofstream(cacheDir / "2024-01-01_BACKLOG.sent", std::ios::binary) << "";
    }
    std::mutex mutex;
    std::map<int, int> delivered;  // backlog number → times
    analytics_test::LocalHttpServer server([&](const analytics_test::HttpRequest& q, int) {
        json body = json::parse(q.body, nullptr, false);
        std::lock_guard lock(mutex);
        if (body.is_array())
            for (auto& e : body)
                if (e.value("event_name", "") == "old") ++delivered[std::stoi(e.value("n", "-1"))];
        return analytics_test::HttpResponse{};
    });
    const std::string config = (dir.Path() / "deploy.json").string();
    std::ofstream(config)
        << json{{"analytics_api_key", "K"}, {"analytics_base_uri", server.Url("/{API_KEY}")}}.dump();
    {
        testsupport::GameSession game(dir.Path().string(), {"--config", config});
        ASSERT_TRUE(game.Running());
        game.Run("setprefs IsPrivacyAgree int 1");
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        auto count = [&] {
            std::lock_guard lock(mutex);
            return delivered.size();
        };
        while (count() < static_cast<size_t>(kKept) && std::chrono::steady_clock::now() < deadline) {
            game.Run("frames 5");
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // The start-up events came after the backlog was read: the oldest
        // of the backlog made room for them, none of theirs went.
        game.Run("wait 5");
        game.Run("quit");
        int lines = 0;
        for (auto& l : game.all)
            lines += l.value("ev", "") == "log" &&
                     l.value("text", "").find("of the oldest undelivered events were dropped at start") !=
                         std::string::npos;
        EXPECT_EQ(lines, 1);
    }
    std::lock_guard lock(mutex);
    EXPECT_LE(delivered.size(), static_cast<size_t>(kKept));
    EXPECT_GE(delivered.size(), static_cast<size_t>(kKept - 10));
    ASSERT_FALSE(delivered.empty());
    EXPECT_GE(delivered.begin()->first, kBacklog - kKept) << "an old event was kept over a newer one";
    EXPECT_EQ(delivered.rbegin()->first, kBacklog - 1) << "the newest is kept";
    for (auto& [n, times] : delivered) EXPECT_EQ(times, 1) << n;
    // Nothing of the backlog is left to be read again.
    EXPECT_FALSE(fs::exists(cacheDir / "2024-01-01_BACKLOG.events"));
}

}  // namespace
