// The analytics client against a service that is down, busy, or refuses, and
// against a quit that comes while answers are on their way.

#include <gtest/gtest.h>

#include <atomic>
#include <set>

#include "analytics/client/parallel_file_writer.h"
#include "analytics/client/retry_backoff.h"
#include "engine/core/log_capture.h"
#include "tests/analytics/analytics_test_support.h"
#include "tests/analytics/core_test_support.h"
#include "tests/analytics/local_http_server.h"

using namespace analytics_test;
using Lumeno::DataPlatform::Core::ParallelFileWriter;
using Lumeno::DataPlatform::Core::RetryBackoff;
using Lumeno::DataPlatform::Core::Net::HttpEventSender;
using Lumeno::DataPlatform::Core::Net::SendingResult;
using Lumeno::DataPlatform::Core::Net::SendOperation;
namespace fs = std::filesystem;
using std::chrono::milliseconds;
using std::chrono::seconds;

namespace {

TEST(RetryBackoff, FirstFailureIsRetriedAtOnceThenWaitsDoubleUpToTheCap) {
    struct Step {
        std::optional<int> retryAfter;
        double jitter;
        long long expectedMs;
    };
    const Step steps[] = {
        {std::nullopt, 1.0, 0},     // a lost packet costs nothing
        {std::nullopt, 0.0, 500},   // then 0.5 s ...
        {std::nullopt, 0.0, 1000},  // ... doubling
        {std::nullopt, 1.0, 3000},  // 2 s stretched by half
        {std::nullopt, 0.5, 5000},  // 4 s stretched by a quarter
        {30, 0.0, 30000},           // the service asks for more than the backoff
        {1, 0.0, 16000},            // and less: the backoff wins
    };
    RetryBackoff b;
    for (size_t i = 0; i < std::size(steps); ++i)
        EXPECT_EQ(b.OnFailure(steps[i].retryAfter, steps[i].jitter).count(), steps[i].expectedMs)
            << "step " << i;
    for (int i = 0; i < 40; ++i) b.OnFailure(std::nullopt, 1.0);
    EXPECT_EQ(b.OnFailure(std::nullopt, 1.0), RetryBackoff::MaxDelay);
    EXPECT_EQ(b.OnFailure(1'000'000, 0.0), RetryBackoff::MaxDelay)
        << "Retry-After is honoured within the cap";
    b.OnSuccess();
    EXPECT_EQ(b.OnFailure(std::nullopt, 0.0).count(), 0);
    EXPECT_EQ(b.OnFailure(std::nullopt, 0.0).count(), 500);
    RetryBackoff busy;
    EXPECT_EQ(busy.OnFailure(7, 0.0).count(), 7000) << "a first failure waits when the service says so";
}

class AnalyticsReliabilityTest : public ::testing::Test {
  protected:
    void UseFakeClock(CoreClient& client) {
        client.core->SetClock([this] { return now; });
        client.core->SetJitter([] { return 0.0; });
    }
    fs::path CacheDir() const { return dir.Path() / "EventsCache"; }

    TempDir dir;
    engine::Runtime runtime{{TestApp(dir.Path()), dir.Path() / "settings.json"}};
    std::chrono::steady_clock::time_point now = std::chrono::steady_clock::now();
};

// Before, a dead service was hit again the moment each attempt failed, for
// as long as it stayed down, with one warning per attempt.
TEST_F(AnalyticsReliabilityTest, ServiceDownIsRetriedOnceAtOnceThenAfterGrowingWaitsAndOneWarning) {
    engine::LogCapture log;
    std::atomic<bool> up{false};
    LocalHttpServer server([&](const HttpRequest&, int) {
        HttpResponse r;
        r.status = up ? 204 : 500;
        return r;
    });
    CoreClient client(server.Url("/{API_KEY}"));
    UseFakeClock(client);
    ASSERT_TRUE(TickUntil(runtime, [&] { return client.Cache().IsLoaded(); }));
    client.Send("x");
    ASSERT_TRUE(TickUntil(runtime, [&] { return client.core->RetryDue().has_value(); }));
    EXPECT_EQ(server.RequestCount(), 2u) << "the send and its immediate retry";
    long long expectedWait = 500;
    for (int round = 0; round < 4; ++round) {
        ASSERT_EQ(*client.core->RetryDue() - now, milliseconds(expectedWait)) << "round " << round;
        const size_t before = server.RequestCount();
        TickFor(runtime, milliseconds(50));
        EXPECT_EQ(server.RequestCount(), before) << "nothing is sent while the wait runs";
        now += milliseconds(expectedWait);
        ASSERT_TRUE(TickUntil(runtime, [&] { return server.RequestCount() == before + 1; }));
        ASSERT_TRUE(TickUntil(runtime, [&] { return client.core->RetryDue().has_value(); }));
        expectedWait *= 2;
    }
    EXPECT_EQ(client.core->EventCache()->UnsentEvents().size(), 1u) << "nothing leaves the cache";
    up = true;
    now += milliseconds(expectedWait);
    ASSERT_TRUE(TickUntil(runtime, [&] { return client.core->EventCache()->UnsentEvents().empty(); }));
    EXPECT_EQ(client.core->Backoff().ConsecutiveFailures(), 0);
    const std::string warning =
        "DataPlatform Analytics event sending error: Not successful response statusCode.";
    EXPECT_EQ(log.Count(warning), 1);
    EXPECT_EQ(log.Count(warning + " (repeated 5 more times)"), 1);
}

TEST_F(AnalyticsReliabilityTest, RetryAfterOfABusyServiceIsHonouredWithinTheCap) {
    struct Case {
        int status;
        std::string retryAfter;
        long long expectedMs;
    };
    const Case cases[] = {
        {503, "7", 7000},   {429, "100000", 300000},  // the cap
        {429, " 2 ", 2000}, {500, "7", 500},          // only a busy service is listened to: the backoff
        {503, "soon", 500},
    };
    for (auto& c : cases) {
        LocalHttpServer server([&](const HttpRequest&, int) {
            HttpResponse r;
            r.status = c.status;
            r.headers.push_back({"Retry-After", c.retryAfter});
            return r;
        });
        CoreClient client(server.Url("/{API_KEY}"));
        UseFakeClock(client);
        ASSERT_TRUE(TickUntil(runtime, [&] { return client.Cache().IsLoaded(); }));
        client.Send("busy");
        ASSERT_TRUE(TickUntil(runtime, [&] { return client.core->RetryDue().has_value(); }));
        EXPECT_EQ(*client.core->RetryDue() - now, milliseconds(c.expectedMs))
            << c.status << " " << c.retryAfter;
        client.core->Dispose();
    }
}

// Before, one event the service always refused stayed at the head of every
// batch, and the nine sent with it were never delivered.
TEST_F(AnalyticsReliabilityTest, ARefusedEventIsSetAsideAndTheRestOfItsBatchIsDelivered) {
    engine::LogCapture log;
    std::string lines;
    for (int i = 0; i < 10; ++i)
        lines += EventLine("ID" + std::to_string(i), i == 3 ? "bad" : "good" + std::to_string(i));
    fs::create_directories(CacheDir());
    std::ofstream(CacheDir() / "2024-05-30_OLD.events") << lines;
    std::ofstream(CacheDir() / "2024-05-30_OLD.sent") << "";
    LocalHttpServer server([](const HttpRequest& q, int) {
        HttpResponse r;
        r.status = q.body.find("\"bad") != std::string::npos ? 400 : 204;
        return r;
    });
    CoreClient client(server.Url("/{API_KEY}"));
    ASSERT_TRUE(TickUntil(runtime, [&] {
        return client.Cache().IsLoaded() && client.core->EventCache()->UnsentEvents().empty();
    }));
    // An event of this run that the service refuses on its own goes aside too.
    client.Send("bad_live");
    ASSERT_TRUE(TickUntil(runtime, [&] { return client.core->EventCache()->UnsentEvents().empty(); }));
    std::multiset<std::string> delivered;
    for (auto& q : server.Requests())
        if (q.body.find("\"bad") == std::string::npos)
            for (auto& e : EventsOf(q.body)) delivered.insert(e["event_name"].get<std::string>());
    EXPECT_EQ(delivered.size(), 9u);
    for (int i = 0; i < 10; ++i)
        if (i != 3) {
            EXPECT_EQ(delivered.count("good" + std::to_string(i)), 1u) << i;
        }
    auto rejected = ReadLines(client.Cache().RejectedPath());
    ASSERT_EQ(rejected.size(), 2u);
    EXPECT_EQ(rejected[0].rfind("ID3:", 0), 0u);
    EXPECT_NE(rejected[1].find("bad_live"), std::string::npos);
    EXPECT_EQ(log.CountContaining("the service refused an event (status 400)"), 2);
    const size_t requests = server.RequestCount();
    TickFor(runtime, milliseconds(100));
    EXPECT_EQ(server.RequestCount(), requests) << "a refused event is not tried again";
    // Nor at the next start: its earlier pair is gone, this run's records it as done.
    client.core->Dispose();
    ASSERT_TRUE(TickUntil(runtime, [&] { return client.Cache().IsFilesClosed(); }));
    EXPECT_FALSE(fs::exists(CacheDir() / "2024-05-30_OLD.events"));
    EXPECT_FALSE(fs::exists(client.Cache().EventsPath()));
}

// Before, any 4xx but 408 and 429 moved every event to RejectedEvents.txt for
// good: a wrong key (401, 403) or a wrong address (404) lost everything. Only
// an answer that blames the body itself sets a single event aside; every
// other refusal keeps it on disk, retried at once and then after the backoff,
// with one warning, until the service takes it.
TEST_F(AnalyticsReliabilityTest, OnlyARefusalOfTheBodySetsAnEventAsideEveryOtherKeepsIt) {
    struct Case {
        int status;
        bool setAside;
    };
    const Case cases[] = {{400, true},  {413, true},  {422, true},  {401, false}, {403, false},
                          {404, false}, {405, false}, {410, false}, {500, false}, {503, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        TempDir data;
        engine::Runtime own{{TestApp(data.Path()), data.Path() / "settings.json"}};
        engine::LogCapture log;
        std::atomic<bool> mended{false};
        LocalHttpServer server([&](const HttpRequest&, int) {
            HttpResponse r;
            r.status = mended ? 204 : c.status;
            return r;
        });
        CoreClient client(server.Url("/{API_KEY}"));
        UseFakeClock(client);
        ASSERT_TRUE(TickUntil(own, [&] { return client.Cache().IsLoaded(); }));
        client.Send("e");
        const fs::path rejected = client.Cache().RejectedPath();
        if (c.setAside) {
            ASSERT_TRUE(TickUntil(own, [&] { return client.core->EventCache()->UnsentEvents().empty(); }));
            EXPECT_EQ(server.RequestCount(), 1u);
            ASSERT_EQ(ReadLines(rejected).size(), 1u);
            EXPECT_NE(ReadLines(rejected)[0].find("\"e\""), std::string::npos);
        } else {
            ASSERT_TRUE(TickUntil(own, [&] { return client.core->RetryDue().has_value(); }));
            EXPECT_EQ(server.RequestCount(), 2u) << "the send and its immediate retry";
            EXPECT_EQ(*client.core->RetryDue() - now, milliseconds(500)) << "then the backoff";
            EXPECT_EQ(client.core->EventCache()->UnsentEvents().size(), 1u);
            EXPECT_FALSE(fs::exists(rejected));
            EXPECT_EQ(log.CountContaining("DataPlatform Analytics event sending error"), 1);
            mended = true;
            now += milliseconds(500);
            ASSERT_TRUE(TickUntil(own, [&] { return client.core->EventCache()->UnsentEvents().empty(); }));
            EXPECT_EQ(server.RequestCount(), 3u);
            EXPECT_FALSE(fs::exists(rejected));
        }
        client.core->Dispose();
        now = std::chrono::steady_clock::now();
    }
}

// Before, the writers were closed while answers were still on their way; the
// delivery records that came after were dropped without a word and the events
// went out again at the next start.
TEST_F(AnalyticsReliabilityTest, DisposeRecordsTheAnswersOfRequestsInFlightBeforeTheFilesClose) {
    LocalHttpServer server([](const HttpRequest&, int) {
        HttpResponse r;
        r.headersDelayMs = 100;
        return r;
    });
    CoreClient client(server.Url("/{API_KEY}"));
    ASSERT_TRUE(TickUntil(runtime, [&] { return client.Cache().IsLoaded(); }));
    client.Send("at_quit_1");
    client.Send("at_quit_2");
    client.core->Dispose();
    EXPECT_EQ(client.core->LockedCount(), 0u);
    EXPECT_TRUE(client.core->EventCache()->UnsentEvents().empty());
    ASSERT_TRUE(TickUntil(runtime, [&] { return client.Cache().IsFilesClosed(); }));
    // Everything delivered: the run's pair goes, nothing is loaded again.
    EXPECT_TRUE(FilesIn(CacheDir()).empty());
}

TEST_F(AnalyticsReliabilityTest, DisposeGivesUpOnAServiceThatNeverAnswersAndKeepsTheEvent) {
    LocalHttpServer server([](const HttpRequest&, int) {
        HttpResponse r;
        r.silent = true;
        return r;
    });
    CoreClient client(server.Url("/{API_KEY}"));
    ASSERT_TRUE(TickUntil(runtime, [&] { return client.Cache().IsLoaded(); }));
    client.Send("hanging");
    ASSERT_TRUE(TickUntil(runtime, [&] { return server.RequestCount() == 1; }));
    client.core->Dispose();
    ASSERT_TRUE(TickUntil(runtime, [&] { return client.Cache().IsFilesClosed(); }));
    auto lines = ReadLines(client.Cache().EventsPath());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("hanging"), std::string::npos);
    EXPECT_TRUE(ReadLines(client.Cache().SentPath()).empty());
    server.Stop();
}

TEST(ParallelFileWriterReliability, ALineIsInTheFileWhenWriteLineReturnsAndALateOneIsAnError) {
    TempDir dir;
    const fs::path file = dir.Path() / "x.events";
    engine::LogCapture log;
    {
        ParallelFileWriter writer;
        writer.Open(file.string());
        writer.WriteLine("ID1:{\n  \"a\": \"b c\"\n}");
        // Read by another handle while the writer is open: a kill from here
        // on loses nothing.
        EXPECT_EQ(ReadAll(file), "ID1:{\"a\":\"b c\"}\n");
        writer.Close();
        writer.WriteLine("ID2:late");
    }
    EXPECT_EQ(ReadAll(file), "ID1:{\"a\":\"b c\"}\n");
    EXPECT_EQ(log.CountContaining("cache file is closed; a line was not written to x.events"), 1);
}

// Before, the host was cut at its first ':' (so "user:pw@host" and "[::1]"
// went wrong) and libcurl's own detail, which names host and port, went into
// every connection warning.
TEST(HttpEventSenderReliability, NoPartOfTheAddressReachesTheErrorText) {
    engine::Runtime runtime;
    const std::string port = std::to_string(LocalHttpServer::ClosedPort());
    struct Case {
        std::string hostTemplate;
        std::vector<std::string> secrets;
    };
    const std::vector<Case> cases = {
        {"http://us3rname:passw0rd@127.0.0.1:" + port + "/p4th/{API_KEY}?q=s3cr3t#fr4g",
         {"us3rname", "passw0rd", "127.0.0.1", port, "p4th", "s3cr3t", "fr4g"}},
        {"http://[::1]:" + port + "/c0llect?key={API_KEY}", {"::1", port, "c0llect"}},
        {"http://localhost:" + port + "/{API_KEY}", {"localhost", port}},
    };
    for (auto& c : cases) {
        HttpEventSender sender;
        sender.Initialization("K3Y-S3CR3T", c.hostTemplate);
        SendOperation op = sender.Send(std::string("{}"));
        ASSERT_TRUE(TickUntil(runtime, [&] { return op.IsDone(); }));
        const SendingResult r = op.Result();
        EXPECT_TRUE(r.IsNetworkError()) << r.ErrorText();
        EXPECT_FALSE(r.ErrorText().empty());
        for (auto& s : c.secrets)
            EXPECT_EQ(r.ErrorText().find(s), std::string::npos) << s << " in: " << r.ErrorText();
        EXPECT_EQ(r.ErrorText().find("K3Y-S3CR3T"), std::string::npos);
        sender.Dispose();
    }
}

}  // namespace
