#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <map>
#include <random>
#include <set>

#include "tests/analytics/analytics_test_support.h"
#include "tests/analytics/core_test_support.h"
#include "tests/analytics/local_http_server.h"

extern char** environ;

using namespace analytics_test;
namespace fs = std::filesystem;

namespace {

constexpr const char* kDirVar = "POLYANKA_ANALYTICS_CHILD_DIR";
constexpr const char* kUrlVar = "POLYANKA_ANALYTICS_CHILD_URL";

size_t LineCount(const fs::path& file) {
    return ReadLines(file).size();
}

// The run that gets killed: it runs only inside the child process started by
// the test below. One event is delivered, two are in flight when it dies.
TEST(AnalyticsKilledRunChild, Run) {
    const char* dirText = std::getenv(kDirVar);
    const char* url = std::getenv(kUrlVar);
    if (!dirText || !url)
        GTEST_SKIP() << "runs only as the child of KilledRunResendsExactlyItsUndeliveredEvents";
    fs::path dir = dirText;
    engine::Runtime runtime({TestApp(dir), dir / "settings.json"});
    CoreClient client(url);
    client.Send("delivered");
    ASSERT_TRUE(TickUntil(runtime, [&] { return LineCount(client.Cache().SentPath()) == 1; }));
    client.Send("lost1");
    client.Send("lost2");
    ASSERT_TRUE(TickUntil(runtime, [&] { return LineCount(client.Cache().EventsPath()) == 3; }));
    std::ofstream(dir / "ready") << "ready";
    TickFor(runtime, std::chrono::seconds(60));  // killed long before
}

constexpr const char* kRoundVar = "POLYANKA_ANALYTICS_CHILD_ROUND";

// A run that makes events with the service down until it is killed. After
// each SendEvent returns, the event's name is appended to "made" with a plain
// write(2): what the kernel has survives the kill, so "made" lists every event
// whose SendEvent had returned when the process died.
TEST(AnalyticsKilledRunChild, MakeEventsUntilKilled) {
    const char* dirText = std::getenv(kDirVar);
    const char* url = std::getenv(kUrlVar);
    const char* round = std::getenv(kRoundVar);
    if (!dirText || !url || !round) GTEST_SKIP() << "runs only as the child of RepeatedKillsLoseNoEvent";
    fs::path dir = dirText;
    engine::Runtime runtime({TestApp(dir), dir / "settings.json"});
    CoreClient client(url);
    int made = ::open((dir / "made").c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    ASSERT_GE(made, 0);
    for (int i = 0;; ++i) {
        std::string name = std::string("r") + round + "_" + std::to_string(i);
        client.Send(name);
        name += "\n";
        ASSERT_EQ(::write(made, name.data(), name.size()), static_cast<ssize_t>(name.size()));
        runtime.Tick(0);
        std::this_thread::sleep_for(std::chrono::microseconds(300));
    }
}

pid_t SpawnChild(const fs::path& dir, const std::string& url, const std::string& test = "Run",
                 const std::string& round = "") {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) env.emplace_back(*e);
    env.push_back(std::string(kDirVar) + "=" + dir.string());
    env.push_back(std::string(kUrlVar) + "=" + url);
    if (!round.empty()) env.push_back(std::string(kRoundVar) + "=" + round);
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string exe = fs::read_symlink("/proc/self/exe").string();
    std::string filter = "--gtest_filter=AnalyticsKilledRunChild." + test;
    std::vector<char*> argv = {exe.data(), filter.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, exe.c_str(), nullptr, nullptr, argv.data(), envp.data()) != 0) return -1;
    return pid;
}

TEST(AnalyticsKilledRun, KilledRunResendsExactlyItsUndeliveredEvents) {
    TempDir dir;
    LocalHttpServer first([](const HttpRequest& q, int) {
        HttpResponse r;
        r.silent = q.body.find("\"delivered\"") == std::string::npos;
        return r;
    });
    pid_t child = SpawnChild(dir.Path(), first.Url("/{API_KEY}"));
    ASSERT_GT(child, 0);
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!fs::exists(dir.Path() / "ready") && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    bool ready = fs::exists(dir.Path() / "ready");
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(ready) << "the child run did not get its events on disk";
    EXPECT_TRUE(WIFSIGNALED(status));
    first.Stop();

    LocalHttpServer second;
    std::set<std::string> names;
    {
        engine::Runtime runtime({TestApp(dir.Path()), dir.Path() / "settings.json"});
        CoreClient client(second.Url("/{API_KEY}"));
        ASSERT_TRUE(TickUntil(runtime, [&] {
            return client.Cache().IsLoaded() && client.core->EventCache()->UnsentEvents().empty();
        }));
        for (auto& q : second.Requests())
            for (auto& e : EventsOf(q.body)) EXPECT_TRUE(names.insert(e["event_name"]).second);
        client.core->Dispose();
        ASSERT_TRUE(TickUntil(runtime, [&] { return client.Cache().IsFilesClosed(); }));
        // The earlier pair goes once its last event is delivered.
        ASSERT_TRUE(TickUntil(runtime, [&] { return FilesIn(dir.Path() / "EventsCache").empty(); }));
    }
    EXPECT_EQ(names, (std::set<std::string>{"lost1", "lost2"}));
}

// Kills at random moments while events are made with the service down, then a
// start with the service up: every event whose SendEvent had returned before
// its run was killed is delivered, and none twice. Before, the cache file was
// written every 500 ms and a kill lost the events of that window.
TEST(AnalyticsKilledRun, RepeatedKillsLoseNoEvent) {
    TempDir dir;
    const std::string downUrl =
        "http://127.0.0.1:" + std::to_string(LocalHttpServer::ClosedPort()) + "/{API_KEY}";
    std::mt19937 random(std::random_device{}());
    constexpr int kRounds = 8;
    for (int round = 0; round < kRounds; ++round) {
        const size_t before = LineCount(dir.Path() / "made");
        pid_t child = SpawnChild(dir.Path(), downUrl, "MakeEventsUntilKilled", std::to_string(round));
        ASSERT_GT(child, 0);
        // Wait for the run to be making events, then kill it somewhere in
        // the next stretch: inside a SendEvent, a write, a retry or a frame.
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (LineCount(dir.Path() / "made") == before && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 40000));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "round " << round << " ended on its own";
    }
    auto made = ReadLines(dir.Path() / "made");
    ASSERT_GT(made.size(), static_cast<size_t>(kRounds));

    LocalHttpServer up;
    std::map<std::string, int> delivered;
    std::set<std::string> ids;
    size_t eventCount = 0;
    {
        engine::Runtime runtime({TestApp(dir.Path()), dir.Path() / "settings.json"});
        CoreClient client(up.Url("/{API_KEY}"));
        ASSERT_TRUE(TickUntil(runtime, [&] {
            return client.Cache().IsLoaded() && client.core->EventCache()->UnsentEvents().empty();
        }));
        for (auto& q : up.Requests())
            for (auto& e : EventsOf(q.body)) {
                ++delivered[e["event_name"].get<std::string>()];
                ids.insert(e["dp_event_id"].get<std::string>());
                ++eventCount;
            }
    }
    for (auto& name : made) EXPECT_EQ(delivered[name], 1) << name << " made before a kill";
    EXPECT_EQ(ids.size(), eventCount) << "an event was delivered twice";
}

}  // namespace
