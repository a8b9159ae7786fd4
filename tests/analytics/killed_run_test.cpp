#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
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

pid_t SpawnChild(const fs::path& dir, const std::string& url) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) env.emplace_back(*e);
    env.push_back(std::string(kDirVar) + "=" + dir.string());
    env.push_back(std::string(kUrlVar) + "=" + url);
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string exe = fs::read_symlink("/proc/self/exe").string();
    std::string filter = "--gtest_filter=AnalyticsKilledRunChild.Run";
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

}  // namespace
