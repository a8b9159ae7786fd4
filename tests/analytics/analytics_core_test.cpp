/*
 * Runs the analytics client against an HTTP server in the same process and checks what arrives,
 * what stays unsent in the event cache and what is left on disk. A test typically scripts the
 * server's answers in a handler, points a CoreClient at it and ticks the runtime until a condition
 * holds, because the workers' results come back only in frames. Events of an earlier run are
 * written as files before the client is made, or left behind by a previous client over the same
 * directory. The last tests repeat this with sending forbidden, then allowed, or the other way
 * round.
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

// Gives each test its own data directory and settings, so that a stored first_launch flag or
// leftover events cannot pass from one test to another.
class AnalyticsCoreTest : public ::testing::Test {
  protected:
    fs::path CacheDir() const { return dir.Path() / "EventsCache"; }
    // Creates the folder itself, because it runs before a client exists. Binary mode keeps the
    // line endings exactly as given.
    void WriteFile(const std::string& name, const std::string& text) {
        fs::create_directories(CacheDir());
        std::ofstream(CacheDir() / name, std::ios::binary) << text;
    }
    // The ids keep the order they have in the request body, so callers can compare delivery order
    // as well as content.
    static std::vector<std::string> IdsOf(const HttpRequest& q) {
        std::vector<std::string> ids;
        for (auto& e : EventsOf(q.body)) ids.push_back(e["dp_event_id"].get<std::string>());
        return ids;
    }

    // Must stay above runtime: members are built in declaration order and runtime takes its paths
    // from here. Destruction runs in reverse, so the directory is removed last.
    TempDir dir;
    engine::Runtime runtime{{TestApp(dir.Path()), dir.Path() / "settings.json"}};
};

TEST_F(AnalyticsCoreTest, FirstSessionOfTheInstallationCarriesFirstLaunchAndTheNextDoesNot) {
    LocalHttpServer server;
    CoreClient client(server.Url("/{API_KEY}"));
    client.core->StartSession();
    client.Send("a");
    // Copied now, because the second StartSession replaces the value.
    std::string firstSession = client.core->UserParams().at("session_id");
    client.core->StartSession();
    client.Send("b");
    ASSERT_TRUE(TickUntil(runtime, [&] { return server.RequestCount() == 2; }));
    auto requests = server.Requests();
    // Keyed by name because nothing waits for "a" to arrive before "b" is sent, so the order of
    // the two requests is not relied on.
    std::map<std::string, nlohmann::ordered_json> byName;
    for (auto& q : requests)
        for (auto& e : EventsOf(q.body)) byName[e["event_name"]] = e;
    EXPECT_EQ(byName["a"]["first_launch"], "true");
    EXPECT_EQ(byName["a"]["session_id"], firstSession);
    EXPECT_FALSE(byName["b"].contains("first_launch"));
    EXPECT_NE(byName["b"]["session_id"], firstSession);
    // The flag lives in the settings, which outlast a session; that is why the second session no
    // longer reports a first launch.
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
    // An empty .sent file beside the .events file of the same name: none of the 25 events counts
    // as delivered yet.
    WriteFile("2024-05-30_OLD.sent", "");
    LocalHttpServer server;
    CoreClient client(server.Url("/{API_KEY}"));
    // IsLoaded has to be part of the condition. Until the old files are read, the unsent list may
    // be empty simply because nothing is in it yet.
    ASSERT_TRUE(TickUntil(runtime, [&] {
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
    // Joined together, the three batches must give ID100 to ID124 in file order, with no gap and
    // no repeat.
    EXPECT_EQ(sent, ids);
    // Deletion may come some frames after the last delivery, so it is waited for. Only the .sent
    // file is; the .events file must be gone by then.
    EXPECT_TRUE(TickUntil(runtime, [&] { return !fs::exists(CacheDir() / "2024-05-30_OLD.sent"); }));
    EXPECT_FALSE(fs::exists(CacheDir() / "2024-05-30_OLD.events"));
}

TEST_F(AnalyticsCoreTest, FailedEventIsRetriedUntilAcceptedAndTheRepeatedWarningIsLoggedOnceWithACount) {
    engine::LogCapture log;
    LocalHttpServer server([](const HttpRequest&, int index) {
        HttpResponse r;
        // Requests 0 and 1 are refused and request 2 is accepted, which gives the three requests
        // expected below.
        r.status = index < 2 ? 500 : 204;
        return r;
    });
    CoreClient client(server.Url("/{API_KEY}"));
    ASSERT_TRUE(TickUntil(runtime, [&] { return client.Cache().IsLoaded(); }));
    client.Send("x");
    ASSERT_TRUE(TickUntil(runtime, [&] { return client.core->EventCache()->UnsentEvents().empty(); }));
    auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 3u);
    // A retry must resend the same event under its old id, not make a new one.
    for (auto& q : requests) EXPECT_EQ(IdsOf(q), IdsOf(requests[0]));
    const std::string warning =
        "DataPlatform Analytics event sending error: Not successful response statusCode.";
    // Two refusals give two log entries: the first is the plain warning, the second is folded into
    // the line with the count of 1.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, warning), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, warning + " (repeated 1 more times)"), 1);
    // Checked in the very frame that emptied the unsent list, so an event's lock must be released
    // by the time it is marked as delivered.
    EXPECT_EQ(client.core->LockedCount(), 0u);
}

TEST_F(AnalyticsCoreTest, EventInFlightIsNotPutInASecondBatch) {
    // "slow" is answered only once the retry of "fails" has come in, so that
    // retry is always made while "slow" is in flight.
    std::atomic<int> failures{0};
    // The gate and the counter are declared before the server because its handler refers to them;
    // the server is then destroyed first. The counter is atomic since one request can be served
    // while another is blocked.
    Gate retried;
    LocalHttpServer server([&](const HttpRequest& q, int) {
        HttpResponse r;
        bool slow = q.body.find("\"slow\"") != std::string::npos;
        bool fails = q.body.find("\"fails\"") != std::string::npos;
        // A request holding both events must not wait: the gate is opened only by a request with
        // "fails", so it would be waiting for itself.
        if (slow && !fails) retried.Wait();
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
    // "slow" was still unsent when the retry was put together, yet it may not be in it. "fails" is
    // seen twice: the refused request and its retry.
    EXPECT_EQ(seen["slow"], 1);
    EXPECT_EQ(seen["fails"], 2);
}

TEST_F(AnalyticsCoreTest, EventsAddedAndDeliveredDuringAPassAreEachDeliveredOnce) {
    std::string lines;
    for (int i = 0; i < 25; ++i) lines += EventLine("OLD" + std::to_string(i), "old");
    WriteFile("2024-05-30_OLD.events", lines);
    WriteFile("2024-05-30_OLD.sent", "");
    // Guards the map, which the handler fills while it may be serving several requests at once.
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
        // The second and fifth requests are refused, whichever events they carry, so both old and
        // new events may need a retry.
        r.status = index == 1 || index == 4 ? 500 : 204;
        // Only accepted requests are counted. An event that was refused once and then accepted
        // therefore still counts 1, and a 2 means a real duplicate.
        if (r.status == 204) {
            std::lock_guard lock(mutex);
            for (auto& e : EventsOf(q.body)) ++delivered[e["dp_event_id"]];
        }
        return r;
    });
    CoreClient client(server.Url("/{API_KEY}"));
    // The first request is now held at the gate, so the five new events are added while a batch is
    // in flight.
    ASSERT_TRUE(TickUntil(runtime, [&] { return server.RequestCount() >= 1; }));
    for (int i = 0; i < 5; ++i) client.Send("new" + std::to_string(i));
    newOnesIn.Open();
    // Nothing unsent and nothing in flight: no duplicate can still be on its way.
    ASSERT_TRUE(TickUntil(runtime, [&] {
        return client.Cache().IsLoaded() && client.core->EventCache()->UnsentEvents().empty() &&
               client.core->LockedCount() == 0;
    }));
    std::lock_guard lock(mutex);
    // 25 old events and 5 new ones, each under its own id.
    EXPECT_EQ(delivered.size(), 30u);
    for (auto& [id, times] : delivered) EXPECT_EQ(times, 1) << id;
}

TEST_F(AnalyticsCoreTest, ARunThatDeliversAllLeavesNoFiles) {
    LocalHttpServer server;
    // Held by pointer so that the client can be destroyed before the directory is looked at.
    auto client = std::make_unique<CoreClient>(server.Url("/{API_KEY}"));
    for (int i = 0; i < 3; ++i) client->Send("e" + std::to_string(i));
    ASSERT_TRUE(TickUntil(runtime, [&] { return client->core->EventCache()->UnsentEvents().empty(); }));
    client->core->Dispose();
    // Dispose does not promise closed files on return, so frames go on until the cache reports
    // them closed.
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
        // This run has to let go of its files before the next client opens the same directory.
        client.core->Dispose();
        ASSERT_TRUE(TickUntil(runtime, [&] { return client.Cache().IsFilesClosed(); }));
    }
    LocalHttpServer server;
    CoreClient next(server.Url("/{API_KEY}"));
    // The second client sends nothing of its own, so a request can only come from the event read
    // back from disk.
    ASSERT_TRUE(TickUntil(runtime, [&] { return server.RequestCount() == 1; }));
    auto events = EventsOf(server.Requests()[0].body);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["event_name"], "kept");
}

}  // namespace

namespace {

// Before, every event went to the service as it was made, also while the
// consent panel was still up. Now the events are made and kept as always,
// nothing is sent until sending is allowed, and then the kept ones go out in
// the order they were made (the earlier runs' first), with their own times;
// a run that ends before consent keeps its events for the next.
class AnalyticsConsentTest : public AnalyticsCoreTest {};

// Two runs share one cache directory. The first ends without permission, and the second must pick
// up its events along with the older ones.
TEST_F(AnalyticsConsentTest, NothingIsSentBeforeSendingIsAllowedThenTheKeptEventsGoInOrder) {
    WriteFile("2024-05-30_OLD.events", EventLine("OLD1", "earlier") + EventLine("OLD2", "earlier"));
    WriteFile("2024-05-30_OLD.sent", "");
    LocalHttpServer server;
    {
        CoreClient client(server.Url("/{API_KEY}"), "KEY", /*allowed=*/false);
        ASSERT_TRUE(TickUntil(runtime, [&] { return client.Cache().IsLoaded(); }));
        client.Send("a");
        client.Send("b");
        // That nothing is sent can only be watched for over a stretch of time; these frames give
        // the workers a chance to send wrongly.
        TickFor(runtime, std::chrono::milliseconds(100));
        EXPECT_EQ(server.RequestCount(), 0u) << "sent before it was allowed";
        // This run ends before consent: its events stay on disk.
        client.core->Dispose();
    }
    // Neither Dispose nor the destructor may push out the held events as a last act.
    EXPECT_EQ(server.RequestCount(), 0u);
    std::vector<std::string> kept;  // the event names, in the order made
    {
        CoreClient client(server.Url("/{API_KEY}"), "KEY", /*allowed=*/false);
        client.Send("c");  // before the earlier runs' events are loaded
        ASSERT_TRUE(TickUntil(runtime, [&] { return client.Cache().IsLoaded(); }));
        client.Send("d");
        TickFor(runtime, std::chrono::milliseconds(100));
        EXPECT_EQ(server.RequestCount(), 0u);
        // Read before sending is allowed, because delivery empties this list.
        for (auto& [id, text] : client.core->EventCache()->UnsentEvents())
            kept.push_back(nlohmann::json::parse(text).value("event_name", ""));
        client.core->SetSendingAllowed(true);
        ASSERT_TRUE(TickUntil(runtime, [&] { return client.core->EventCache()->UnsentEvents().empty(); }));
        client.Send("e");  // from now on as always
        ASSERT_TRUE(TickUntil(runtime, [&] { return client.core->EventCache()->UnsentEvents().empty(); }));
        client.core->Dispose();
    }
    // "c" was made before the old files were loaded, yet it must come after their events: loading
    // puts the earlier runs in front.
    EXPECT_EQ(kept, (std::vector<std::string>{"earlier", "earlier", "a", "b", "c", "d"}));
    std::vector<std::string> names;
    std::map<std::string, int> times;
    // The stamps are compared as text below, which relies on a format whose text order is also
    // time order. Events without a stamp are left out.
    std::vector<std::string> stamps;
    for (auto& q : server.Requests())
        for (auto& e : EventsOf(q.body)) {
            names.push_back(e["event_name"].get<std::string>());
            ++times[e["dp_event_id"].get<std::string>()];
            if (e.contains("event_time")) stamps.push_back(e["event_time"].get<std::string>());
        }
    // The names are gathered across requests in order of arrival, so this also checks that no
    // later batch overtakes an earlier one.
    EXPECT_EQ(names, (std::vector<std::string>{"earlier", "earlier", "a", "b", "c", "d", "e"}));
    for (auto& [id, n] : times) EXPECT_EQ(n, 1) << id;
    // The times they were made, not the time they were sent: in order.
    EXPECT_TRUE(std::is_sorted(stamps.begin(), stamps.end()));
    EXPECT_TRUE(FilesIn(CacheDir()).empty()) << "all delivered, nothing left";
}

// Consent withdrawn (the settings cleared) stops new sends again.
TEST_F(AnalyticsConsentTest, ForbiddingAgainStopsNewSends) {
    LocalHttpServer server;
    CoreClient client(server.Url("/{API_KEY}"));
    ASSERT_TRUE(TickUntil(runtime, [&] { return client.Cache().IsLoaded(); }));
    client.Send("a");
    // "a" must have reached the server before sending is forbidden, or it could be held back as
    // well.
    ASSERT_TRUE(TickUntil(runtime, [&] { return server.RequestCount() == 1; }));
    client.core->SetSendingAllowed(false);
    client.Send("b");
    // Besides giving "b" time to slip out, these frames let the answer to "a" be handled, so the
    // one event left unsent is "b".
    TickFor(runtime, std::chrono::milliseconds(100));
    EXPECT_EQ(server.RequestCount(), 1u);
    EXPECT_EQ(client.core->EventCache()->UnsentEvents().size(), 1u);
    client.core->Dispose();
}

}  // namespace
