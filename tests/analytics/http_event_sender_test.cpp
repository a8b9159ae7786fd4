#include "analytics/client/http_event_sender.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>

#include "engine/core/runtime.h"
#include "tests/analytics/analytics_test_support.h"
#include "tests/analytics/local_http_server.h"

using Lumeno::DataPlatform::Core::Net::HttpEventSender;
using Lumeno::DataPlatform::Core::Net::SendingResult;
using Lumeno::DataPlatform::Core::Net::SendOperation;
using namespace analytics_test;

namespace {

constexpr const char* kKey = "k3y-S3cret";
// For the test that waits a limit out against a server that never answers.
constexpr std::chrono::milliseconds kShortLimit{300};

class HttpEventSenderTest : public ::testing::Test {
  protected:
    // Ticks the runtime until the operation is done or the limit passes. On a timeout it records a
    // failure without ending the test and returns a default result, so Result() is not called on
    // an unfinished operation.
    SendingResult Await(SendOperation& op, std::chrono::milliseconds limit = std::chrono::seconds(20)) {
        EXPECT_TRUE(TickUntil(
            runtime, [&] { return op.IsDone(); }, limit));
        return op.IsDone() ? op.Result() : SendingResult();
    }
    void Init(const std::string& hostTemplate) { sender.Initialization(kKey, hostTemplate); }

    engine::Runtime runtime;
    HttpEventSender sender;  // after the runtime: goes first
};

struct StatusCase {
    int status;
    bool success;
};

class HttpEventSenderStatusTest : public HttpEventSenderTest,
                                  public ::testing::WithParamInterface<StatusCase> {};

TEST_P(HttpEventSenderStatusTest, SortsTheResponseStatus) {
    LocalHttpServer server([](const HttpRequest&, int) {
        HttpResponse r;
        // GetParam is a static member, so the handler reads the current case without capturing the
        // fixture, though it runs on a server thread.
        r.status = GetParam().status;
        r.body = "ignored body";
        return r;
    });
    Init(server.Url("/collect?key={API_KEY}"));
    SendOperation op = sender.Send(std::string(R"({"a": "b"})"));
    SendingResult r = Await(op);
    // An ASSERT, because the next line dereferences the optional.
    ASSERT_TRUE(r.StatusCode.has_value());
    EXPECT_EQ(*r.StatusCode, GetParam().status);
    if (GetParam().success) {
        EXPECT_TRUE(r.IsSuccess());
        EXPECT_FALSE(r.Error.has_value());
    } else {
        EXPECT_TRUE(r.IsServerError());
        EXPECT_FALSE(r.IsSuccess());
        EXPECT_EQ(r.ErrorText(), "Not successful response statusCode.");
    }
}

INSTANTIATE_TEST_SUITE_P(Statuses, HttpEventSenderStatusTest,
                         ::testing::Values(StatusCase{204, true}, StatusCase{200, true},
                                           StatusCase{500, false}, StatusCase{404, false},
                                           StatusCase{429, false}));

TEST_F(HttpEventSenderTest, PostsTheBatchAsOneJsonArrayToTheKeyedAddress) {
    LocalHttpServer server;
    Init(server.Url("/v1/{API_KEY}/events?k={API_KEY}"));
    // One indented text, one compact and one with non-ASCII letters: the body check below compares
    // bytes, so reformatting or re-encoding any of them would fail.
    std::vector<std::string> texts = {"{\n  \"n\": \"1\"\n}", "{\"n\":\"2\"}", "{\"n\":\"три\"}"};
    SendOperation op = sender.Send(texts);
    EXPECT_TRUE(Await(op).IsSuccess());
    auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    const HttpRequest& q = requests[0];
    EXPECT_EQ(q.method, "POST");
    EXPECT_EQ(q.target, std::string("/v1/") + kKey + "/events?k=" + kKey);
    EXPECT_EQ(q.body, "[" + texts[0] + "," + texts[1] + "," + texts[2] + "]");
    EXPECT_EQ(q.Header("content-type"), "application/json; charset=utf-8");
    EXPECT_NE(q.Header("accept-encoding").find("gzip"), std::string::npos);
    EXPECT_NE(q.Header("accept-encoding").find("deflate"), std::string::npos);
    // Header() gives an empty string for a missing header, so this checks that no Expect was sent.
    // The test server never sends an interim 100 answer that such a client would wait for.
    EXPECT_EQ(q.Header("expect"), "");
}

TEST_F(HttpEventSenderTest, OneEventIsSentInBrackets) {
    LocalHttpServer server;
    Init(server.Url("/{API_KEY}"));
    SendOperation op = sender.Send(std::string("{\"x\":\"y\"}"));
    EXPECT_TRUE(Await(op).IsSuccess());
    ASSERT_EQ(server.RequestCount(), 1u);
    EXPECT_EQ(server.Requests()[0].body, "[{\"x\":\"y\"}]");
}

TEST_F(HttpEventSenderTest, FollowsRedirectsAndReportsTheFinalResponse) {
    LocalHttpServer target([](const HttpRequest&, int) {
        HttpResponse r;
        r.status = 503;
        return r;
    });
    std::string finalUrl = target.Url("/final");
    LocalHttpServer server([&](const HttpRequest& q, int) {
        HttpResponse r;
        if (q.target.rfind("/start", 0) == 0) {
            r.status = 307;
            r.headers = {{"Location", "/second"}};
        } else if (q.target == "/second") {
            r.status = 301;
            r.headers = {{"Location", finalUrl}};
        }
        return r;
    });
    Init(server.Url("/start/{API_KEY}"));
    SendOperation op = sender.Send(std::string("{}"));
    SendingResult r = Await(op);
    EXPECT_TRUE(r.IsServerError());
    EXPECT_EQ(r.StatusCode, 503);
    ASSERT_EQ(server.RequestCount(), 2u);
    EXPECT_EQ(server.Requests()[1].method, "POST");
    EXPECT_EQ(server.Requests()[1].body, "[{}]");
    ASSERT_EQ(target.RequestCount(), 1u);
    EXPECT_EQ(target.Requests()[0].method, "POST");
    EXPECT_EQ(target.Requests()[0].body, "[{}]");
}

// Before, a 301, 302 or 303 turned the POST into a GET without its body (the
// HTTP library's habit), the GET got 200 and the events counted as delivered
// while none had arrived. Every redirect now keeps the method and the body;
// a loop is a failure that keeps the events.
TEST_F(HttpEventSenderTest, EveryRedirectKeepsTheMethodAndTheBodyAndALoopFails) {
    LocalHttpServer server([](const HttpRequest& q, int) {
        HttpResponse r;
        if (q.target.rfind("/moved/", 0) == 0) {
            r.status = std::stoi(q.target.substr(7));
            r.headers = {{"Location", "/final"}};
        } else if (q.target.rfind("/loop", 0) == 0) {
            r.status = 302;
            r.headers = {{"Location", "/loop"}};
        } else {
            // A service that answers whatever reaches it, with or without events.
            r.status = 200;
        }
        return r;
    });
    for (int status : {301, 302, 303, 307, 308}) {
        SCOPED_TRACE(status);
        HttpEventSender one;
        one.Initialization(kKey, server.Url("/moved/" + std::to_string(status) + "?k={API_KEY}"));
        const size_t before = server.RequestCount();
        SendOperation op = one.Send(std::string(R"({"e":"1"})"));
        SendingResult r = Await(op);
        EXPECT_TRUE(r.IsSuccess()) << r.ErrorText();
        auto requests = server.Requests();
        ASSERT_EQ(requests.size(), before + 2);
        EXPECT_EQ(requests.back().target, "/final");
        EXPECT_EQ(requests.back().method, "POST");
        EXPECT_EQ(requests.back().body, R"([{"e":"1"}])");
    }
    HttpEventSender looped;
    looped.Initialization(kKey, server.Url("/loop?k={API_KEY}"));
    const size_t before = server.RequestCount();
    SendOperation op = looped.Send(std::string("{}"));
    SendingResult r = Await(op);
    EXPECT_FALSE(r.IsSuccess());
    EXPECT_TRUE(r.IsServerError());
    EXPECT_EQ(r.ErrorText(), "Too many redirects.");
    EXPECT_LE(server.RequestCount() - before, 11u) << "a loop is given up after ten redirects";
}

TEST_F(HttpEventSenderTest, ServiceThatSendsNoHeadersTimesOutAtTheHeadersLimit) {
    EXPECT_EQ(sender.HeadersTimeout(), std::chrono::seconds(5)) << "the game's limit";
    LocalHttpServer server([](const HttpRequest&, int) {
        HttpResponse r;
        r.silent = true;
        return r;
    });
    // A second sender with a 300 ms limit keeps the wait short; the default of 5 s is only read,
    // above. It is declared after the server and so is destroyed before it.
    HttpEventSender quick(kShortLimit);
    quick.Initialization(kKey, server.Url("/{API_KEY}"));
    auto sent = std::chrono::steady_clock::now();
    SendOperation op = quick.Send(std::string("{}"));
    SendingResult r = Await(op);
    EXPECT_GE(std::chrono::steady_clock::now() - sent, kShortLimit) << "ended before its limit";
    EXPECT_TRUE(r.IsTimeout());
    EXPECT_EQ(r.ErrorText(), "Cancellation requested.");
    EXPECT_FALSE(r.StatusCode.has_value());
}

TEST_F(HttpEventSenderTest, NoLimitAppliesOnceTheHeadersAreIn) {
    // Headers at once, then the body stalls past the headers limit: the send
    // is a success, as the body is never read.
    LocalHttpServer server([](const HttpRequest&, int) {
        HttpResponse r;
        r.status = 200;
        // Answer keeps a Content-Length given by the handler. The headers promise 100 bytes but
        // the body has 4, so a client that read to the end could not finish.
        r.headers = {{"Content-Length", "100"}};
        r.body = "late";
        // Has to stay above the 5 s headers limit, or the test would pass even if that limit also
        // covered the body.
        r.bodyDelayMs = 7000;
        return r;
    });
    Init(server.Url("/{API_KEY}"));
    SendOperation op = sender.Send(std::string("{}"));
    SendingResult r = Await(op);
    EXPECT_TRUE(r.IsSuccess());
    EXPECT_EQ(r.StatusCode, 200);
}

TEST_F(HttpEventSenderTest, RefusedConnectionIsANetworkErrorWithoutAddressOrKey) {
    int port = LocalHttpServer::ClosedPort();
    Init("http://127.0.0.1:" + std::to_string(port) + "/{API_KEY}");
    SendOperation op = sender.Send(std::string("{}"));
    SendingResult r = Await(op);
    EXPECT_TRUE(r.IsNetworkError());
    EXPECT_FALSE(r.StatusCode.has_value());
    EXPECT_FALSE(r.ErrorText().empty());
    // The error text may end up in logs, so neither the key nor the host may appear in it.
    EXPECT_EQ(r.ErrorText().find(kKey), std::string::npos);
    EXPECT_EQ(r.ErrorText().find("127.0.0.1"), std::string::npos);
}

TEST_F(HttpEventSenderTest, SeveralRequestsAreInFlightAtOnce) {
    // No answer goes out before two requests are in at the same time: a
    // client that sends one after the other never gets there.
    std::atomic<int> arrived{0};
    // Declared before the server, as is the counter: handlers still use both until the server's
    // destructor has joined its threads.
    Gate twoIn;
    LocalHttpServer server([&](const HttpRequest&, int) {
        if (++arrived == 2) twoIn.Open();
        // The 3 s wait is below the sender's 5 s headers limit. A client sending one at a time
        // still gets its answers and fails at the MaxConcurrent check, not through timeouts.
        twoIn.Wait(std::chrono::seconds(3));
        return HttpResponse{};
    });
    Init(server.Url("/{API_KEY}"));
    std::vector<SendOperation> ops;
    for (int i = 0; i < 4; ++i) ops.push_back(sender.Send(std::string("{}")));
    for (auto& op : ops) EXPECT_TRUE(Await(op).IsSuccess());
    // Two is all that the gate ensures: once open it stays open, so the third and fourth requests
    // may be answered without overlapping.
    EXPECT_GE(server.MaxConcurrent(), 2);
}

TEST_F(HttpEventSenderTest, DisposeEndsRequestsInFlightAsCancelled) {
    LocalHttpServer server([](const HttpRequest&, int) {
        HttpResponse r;
        r.silent = true;
        return r;
    });
    Init(server.Url("/{API_KEY}"));
    SendOperation op = sender.Send(std::string("{}"));
    // The server counts a request once it has read it fully, before the handler runs. Waiting for
    // that makes Dispose meet a request in flight and not one still unsent.
    ASSERT_TRUE(TickUntil(runtime, [&] { return server.RequestCount() == 1; }));
    sender.Dispose();
    SendingResult r = Await(op);
    EXPECT_TRUE(r.IsCancelled());
    EXPECT_EQ(r.ErrorText(), "Operation cancelled from user code.");
    // Send stays callable after Dispose: it has to return an operation that completes as
    // cancelled.
    SendOperation later = sender.Send(std::string("{}"));
    EXPECT_TRUE(Await(later).IsCancelled());
}

TEST(HttpEventSenderHost, TemplateWithoutTheKeyWordIsRefused) {
    HttpEventSender sender;
    try {
        sender.Initialization("key", "https://collect.example/events");
        // Reached only if Initialization did not throw.
        FAIL() << "no error";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Incrorrect host, API_KEY dosen't exist");
    }
}

TEST(HttpEventSenderHost, EveryBracedKeyIsReplaced) {
    struct Case {
        const char* hostTemplate;
        const char* expected;
    };
    const Case cases[] = {
        {"https://h/{API_KEY}", "https://h/K"},
        {"https://h/{API_KEY}/x?k={API_KEY}", "https://h/K/x?k=K"},
        {"https://h/API_KEY", "https://h/API_KEY"},  // the bare word passes the check, nothing is put in
    };
    for (const Case& c : cases)
        EXPECT_EQ(HttpEventSender::HostFor(c.hostTemplate, "K"), c.expected) << c.hostTemplate;
    HttpEventSender sender;
    EXPECT_NO_THROW(sender.Initialization("K", "https://h/API_KEY"));
}

// The letters are not valid JSON, which shows that texts are joined as they stand, without being
// parsed.
TEST(HttpEventSenderHost, BatchBodyJoinsTextsWithCommas) {
    EXPECT_EQ(HttpEventSender::RequestBody({"a", "b", "c"}), "[a,b,c]");
    EXPECT_EQ(HttpEventSender::RequestBody({"a"}), "[a]");
}

}  // namespace
