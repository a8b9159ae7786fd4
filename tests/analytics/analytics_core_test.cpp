/*
 * Runs the analytics client against a local HTTP server and a temporary cache directory, and
 * checks which events go out, in what batches, how often, and what stays on disk. The tests tick
 * the runtime until a condition holds, then read the recorded requests or the files left behind.
 * Where an overlap matters, a gate in the server's handler holds an answer back, so the overlap is
 * forced and not left to chance.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/core/log_capture.h"
#include "tests/analytics/analytics_test_support.h"
#include "tests/analytics/core_test_support.h"
#include "tests/analytics/local_http_server.h"

using namespace analytics_test;
namespace fs = std::filesystem;

namespace {

class AnalyticsCoreTest : public ::testing::Test {
  protected:
    fs::path CacheDir() const { return dir.Path() / "EventsCache"; }
    void WriteFile(const std::string& name, const std::string& text) {
        fs::create_directories(CacheDir());
        // The temporary stream closes at the end of the statement, so the file is complete before
        // a client is made; binary mode keeps the line ends as given.
        std::ofstream(CacheDir() / name, std::ios::binary) << text;
    }
    static std::vector<std::string> IdsOf(const HttpRequest& q) {
        std::vector<std::string> ids;
        for (auto& e : EventsOf(q.body)) ids.push_back(e["dp_event_id"].get<std::string>());
        return ids;
    }

    // Must stay before runtime: members are destroyed in reverse order, so the directory is
    // removed after the runtime that uses it is gone.
    TempDir dir;
    engine::Runtime runtime{{TestApp(dir.Path()), dir.Path() / "settings.json"}};
};

TEST_F(AnalyticsCoreTest, FirstSessionOfTheInstallationCarriesFirstLaunchAndTheNextDoesNot) {
    LocalHttpServer server;
    CoreClient client(server.Url("/{API_KEY}"));
    client.core->StartSession();
    client.Send("a");
    // Read before the second StartSession, which replaces the session id.
    std::string firstSession = client.core->UserParams().at("session_id");
    client.core->StartSession();
    client.Send("b");
    ASSERT_TRUE(TickUntil(runtime, [&] { return server.RequestCount() == 2; }));
    auto requests = server.Requests();
    std::map<std::string, nlohmann::ordered_json> byName;
    // Looked up by name, so the order in which the two requests arrive does not matter.
    for (auto& q : requests)
        for (auto& e : EventsOf(q.body)) byName[e["event_name"]] = e;
    EXPECT_EQ(byName["a"]["first_launch"], "true");
    EXPECT_EQ(byName["a"]["session_id"], firstSession);
    EXPECT_FALSE(byName["b"].contains("first_launch"));
    EXPECT_NE(byName["b"]["session_id"], firstSession);
    EXPECT_EQ(runtime.Settings().GetInt("first_launch"), 1);
}

TEST_F(AnalyticsCoreTest, TwentyFiveEventsLeftByAnEarlierRunGoOutInBatchesOfTenTenAndFive) {
    std::string lines;
    std::vector<std::string> ids;
    for (int i = 0; i < 25; ++i) {
        ids.push_back("ID" + std::to_string(100 + i));
        lines += EventLine(ids.back(), "old");
    }
    WriteFile("2024-05-30_OLD.events", lines);
    // The empty .sent file says that none of the 25 events has been delivered.
    WriteFile("2024-05-30_OLD.sent", "");
    LocalHttpServer server;
    CoreClient client(server.Url("/{API_KEY}"));
    ASSERT_TRUE(TickUntil(runtime, [&] {
        // Loading is asked about first, since until then the cache could look empty while the old
        // events are still unread.
        return client.Cache().IsLoaded() && client.core->EventCache()->UnsentEvents().empty();
    }));
    auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 3u);
    std::vector<std::string> sent;
    std::vector<size_t> sizes;
    for (auto& q : requests) {
        auto batch = IdsOf(q);
        sizes.push_back(batch.size());
        sent.insert(sent.end(), batch.begin(), batch.end());
    }
    EXPECT_EQ(sizes, (std::vector<size_t>{10, 10, 5}));
    // Compares the whole sequence, so an event that is lost, repeated or out of order fails here,
    // even across batches.
    EXPECT_EQ(sent, ids);
    EXPECT_TRUE(TickUntil(runtime, [&] { return !fs::exists(CacheDir() / "2024-05-30_OLD.sent"); }));
    // Checked without waiting: once the .sent file is gone, the .events file must be gone too.
    EXPECT_FALSE(fs::exists(CacheDir() / "2024-05-30_OLD.events"));
}

TEST_F(AnalyticsCoreTest, FailedEventIsRetriedUntilAcceptedAndTheRepeatedWarningIsLoggedOnceWithACount) {
    engine::LogCapture log;
    LocalHttpServer server([](const HttpRequest&, int index) {
        HttpResponse r;
        // Requests 0 and 1 fail and request 2 is accepted, which gives the three requests expected
        // below.
        r.status = index < 2 ? 500 : 204;
        return r;
    });
    CoreClient client(server.Url("/{API_KEY}"));
    ASSERT_TRUE(TickUntil(runtime, [&] { return client.Cache().IsLoaded(); }));
    client.Send("x");
    ASSERT_TRUE(TickUntil(runtime, [&] { return client.core->EventCache()->UnsentEvents().empty(); }));
    auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 3u);
    for (auto& q : requests) EXPECT_EQ(IdsOf(q), IdsOf(requests[0]));
    const std::string warning =
        "DataPlatform Analytics event sending error: Not successful response statusCode.";
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, warning), 1);
    // Two failures give one plain warning and one summary, which counts the second as 1 more time.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, warning + " (repeated 1 more times)"), 1);
    EXPECT_EQ(client.core->LockedCount(), 0u);
}

TEST_F(AnalyticsCoreTest, EventInFlightIsNotPutInASecondBatch) {
    // "slow" is answered only once the retry of "fails" has come in, so that
    // retry is always made while "slow" is in flight.
    std::atomic<int> failures{0};
    // Declared before the server, so the gate outlives the handler that refers to it.
    Gate retried;
    LocalHttpServer server([&](const HttpRequest& q, int) {
        HttpResponse r;
        bool slow = q.body.find("\"slow\"") != std::string::npos;
        bool fails = q.body.find("\"fails\"") != std::string::npos;
        // A request with both events is not held, as it would be waiting for its own retry.
        if (slow && !fails) retried.Wait();
        // The first request with "fails" is refused; the second opens the gate and keeps the
        // default status.
        if (fails && failures++ == 0)
            r.status = 500;
        else if (fails)
            retried.Open();
        return r;
    });
    CoreClient client(server.Url("/{API_KEY}"));
    ASSERT_TRUE(TickUntil(runtime, [&] { return client.Cache().IsLoaded(); }));
    client.Send("slow");
    client.Send("fails");
    ASSERT_TRUE(TickUntil(runtime, [&] { return client.core->EventCache()->UnsentEvents().empty(); }));
    std::map<std::string, int> seen;
    for (auto& q : server.Requests())
        for (auto& e : EventsOf(q.body)) ++seen[e["event_name"]];
    // The retry went out while "slow" was unanswered; a count of 2 would mean that it had taken
    // "slow" along.
    EXPECT_EQ(seen["slow"], 1);
    EXPECT_EQ(seen["fails"], 2);
}

TEST_F(AnalyticsCoreTest, EventsAddedAndDeliveredDuringAPassAreEachDeliveredOnce) {
    std::string lines;
    for (int i = 0; i < 25; ++i) lines += EventLine("OLD" + std::to_string(i), "old");
    WriteFile("2024-05-30_OLD.events", lines);
    WriteFile("2024-05-30_OLD.sent", "");
    std::mutex mutex;
    std::map<std::string, int> delivered;
    // The pass over the old events holds its first batch until the new events
    // are in; every answer then takes a little while, so that passes, single
    // sends and their retries overlap.
    Gate newOnesIn;
    LocalHttpServer server([&](const HttpRequest& q, int index) {
        HttpResponse r;
        if (index == 0) newOnesIn.Wait();
        r.headersDelayMs = 50;
        // Requests 1 and 4 are refused, so their events must come again; only accepted requests
        // are counted, which keeps the expected count at one per event.
        r.status = index == 1 || index == 4 ? 500 : 204;
        if (r.status == 204) {
            std::lock_guard lock(mutex);
            for (auto& e : EventsOf(q.body)) ++delivered[e["dp_event_id"]];
        }
        return r;
    });
    CoreClient client(server.Url("/{API_KEY}"));
    // The first request is now held at the gate, so the new events are added in the middle of the
    // pass.
    ASSERT_TRUE(TickUntil(runtime, [&] { return server.RequestCount() >= 1; }));
    for (int i = 0; i < 5; ++i) client.Send("new" + std::to_string(i));
    newOnesIn.Open();
    // Nothing unsent and nothing in flight: no duplicate can still be on its way.
    ASSERT_TRUE(TickUntil(runtime, [&] {
        return client.Cache().IsLoaded() && client.core->EventCache()->UnsentEvents().empty() &&
               client.core->LockedCount() == 0;
    }));
    std::lock_guard lock(mutex);
    // The 25 old events and the 5 new ones.
    EXPECT_EQ(delivered.size(), 30u);
    for (auto& [id, times] : delivered) EXPECT_EQ(times, 1) << id;
}

TEST_F(AnalyticsCoreTest, ARunThatDeliversAllLeavesNoFiles) {
    LocalHttpServer server;
    auto client = std::make_unique<CoreClient>(server.Url("/{API_KEY}"));
    for (int i = 0; i < 3; ++i) client->Send("e" + std::to_string(i));
    ASSERT_TRUE(TickUntil(runtime, [&] { return client->core->EventCache()->UnsentEvents().empty(); }));
    // The files close over later frames, so the client is kept and ticked until that is done, and
    // only then destroyed.
    client->core->Dispose();
    ASSERT_TRUE(TickUntil(runtime, [&] { return client->Cache().IsFilesClosed(); }));
    client.reset();
    EXPECT_TRUE(FilesIn(CacheDir()).empty());
}

TEST_F(AnalyticsCoreTest, UndeliveredEventStaysOnDiskWhileTheServiceIsDown) {
    int port = LocalHttpServer::ClosedPort();
    {
        CoreClient client("http://127.0.0.1:" + std::to_string(port) + "/{API_KEY}");
        client.Send("kept");
        // The send failed, and so did a retry of it.
        ASSERT_TRUE(TickUntil(runtime, [&] { return client.core->RetryPasses() >= 2; }));
        EXPECT_EQ(client.core->EventCache()->UnsentEvents().size(), 1u);
        // Closes the first client's files before the second one opens the same directory.
        client.core->Dispose();
        ASSERT_TRUE(TickUntil(runtime, [&] { return client.Cache().IsFilesClosed(); }));
    }
    LocalHttpServer server;
    CoreClient next(server.Url("/{API_KEY}"));
    // Nothing is sent through this client, so the one request can only come from what was kept on
    // disk.
    ASSERT_TRUE(TickUntil(runtime, [&] { return server.RequestCount() == 1; }));
    auto events = EventsOf(server.Requests()[0].body);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["event_name"], "kept");
}

}  // namespace
