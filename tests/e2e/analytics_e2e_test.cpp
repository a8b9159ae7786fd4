#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <map>
#include <mutex>
#include <thread>

#include "tests/analytics/local_http_server.h"
#include "tests/support/game_process.h"
#include "tests/support/game_session.h"
#include "tests/support/menu_start.h"
#include "tests/support/temp_dir.h"

using nlohmann::json;

namespace {

// Every event the service accepted, in arrival order.
std::vector<json> Received(const analytics_test::LocalHttpServer& server) {
    std::vector<json> events;
    for (auto& r : server.Requests()) {
        json body = json::parse(r.body, nullptr, false);
        if (!body.is_array()) continue;
        for (auto& e : body) events.push_back(e);
    }
    return events;
}

std::vector<json> Named(const std::vector<json>& events, const std::string& name) {
    std::vector<json> out;
    for (auto& e : events)
        if (e.value("event_name", "") == name) out.push_back(e);
    return out;
}

// Lets frames and real time pass until `done`: the game's workers post and
// load in real time, and their results come back to the game in its frames.
// The deadline only bounds a failure.
bool WaitUntil(testsupport::GameSession& game, const std::function<bool()>& done) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        game.Run("frames 1");
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

}  // namespace

TEST(AnalyticsE2E, PlayingThroughTheMenuDeliversEveryGameEvent) {
    analytics_test::LocalHttpServer server;
    testsupport::TempDir data("e2e_analytics");
    std::string config = (data.Path() / "deploy.json").string();
    std::ofstream(config) << json{{"analytics_api_key", "K3Y"},
                                  {"analytics_base_uri", server.Url("/collect?key={API_KEY}")}}
                                 .dump();
    std::vector<json> logs;
    {
        testsupport::GameSession game(data.Path().string(), {"--config", config});
        ASSERT_TRUE(game.Running());
        game.Run(testsupport::kPastFreshStart);
        game.Run("tap Menu/LevelButtons/PlaceRoom");
        game.Run("wait 1");
        game.Run("tap Game/BackButton");
        game.Run("wait 1");
        // Each event is a request of its own, and they may land in any order.
        ASSERT_TRUE(WaitUntil(game, [&] {
            auto got = Received(server);
            return !Named(got, "inicialisacion").empty() && !Named(got, "user_in_mw").empty() &&
                   Named(got, "click_button").size() >= 2 && !Named(got, "level_start").empty() &&
                   !Named(got, "level_end").empty();
        }));
        logs = game.all;
    }
    auto events = Received(server);
    ASSERT_EQ(Named(events, "inicialisacion").size(), 1u);
    // The client's first-session property of the same name comes after it and wins.
    EXPECT_EQ(Named(events, "inicialisacion")[0]["first_launch"], "true");
    EXPECT_EQ(Named(events, "user_in_mw").size(), 1u);
    auto clicks = Named(events, "click_button");
    ASSERT_EQ(clicks.size(), 2u);
    // Requests may land in any order: each click is found by its button.
    std::map<std::string, std::string> pageOf;
    for (auto& c : clicks) pageOf[c.value("button_id", "")] = c.value("from_page", "");
    EXPECT_EQ(pageOf["PlaceRoom"], "main_menu");
    EXPECT_EQ(pageOf["Menu"], "game_menu");
    auto starts = Named(events, "level_start");
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0]["match_id"], "PlaceRoom");
    EXPECT_EQ(starts[0]["match_type"], "free");
    EXPECT_EQ(starts[0]["match_count"], "1");
    auto ends = Named(events, "level_end");
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0]["match_id"], "Menu");
    EXPECT_EQ(ends[0]["match_result"], "exit");
    EXPECT_EQ(ends[0]["match_count"], "1");
    for (auto& e : events) {
        EXPECT_EQ(e.value("platform", ""), "android");
        EXPECT_EQ(e.value("dp_event_id", "").size(), 32u);
        EXPECT_TRUE(e.contains("session_id"));
    }
    for (auto& r : server.Requests()) {
        EXPECT_EQ(r.method, "POST");
        EXPECT_EQ(r.target, "/collect?key=K3Y");
    }
    // The key travels in the address only; it never reaches the log.
    for (auto& l : logs) {
        if (l.value("ev", "") != "log") continue;
        EXPECT_EQ(l.value("text", "").find("K3Y"), std::string::npos);
    }

    // session_end went to disk as the game quit; the next start sends it.
    {
        testsupport::GameSession again(data.Path().string(), {"--config", config});
        ASSERT_TRUE(again.Running());
        again.Run("wait 1.5");
        ASSERT_TRUE(WaitUntil(again, [&] {
            return !Named(Received(server), "session_end").empty() &&
                   Named(Received(server), "inicialisacion").size() >= 2;
        }));
    }
    EXPECT_GE(Named(Received(server), "session_end").size(), 1u);
    auto secondStart = Named(Received(server), "inicialisacion");
    ASSERT_GE(secondStart.size(), 2u);
    EXPECT_EQ(secondStart.back()["first_launch"], "False");
}

namespace {

std::string WriteConfig(const testsupport::TempDir& data, const std::string& name, const std::string& url) {
    const std::string path = (data.Path() / name).string();
    std::ofstream(path) << json{{"analytics_api_key", "K3Y"}, {"analytics_base_uri", url}}.dump();
    return path;
}

}  // namespace

// Before, "inicialisacion", "user_in_mw" and "session_end" reached the
// service while the consent panel was still up. Now not one byte goes out
// before a parent accepts; the events are kept (across a quit too) and go
// out, each once and in the order made, the moment the panel is accepted.
TEST(AnalyticsE2E, NothingLeavesBeforeConsentAndEveryKeptEventGoesOnceAfterIt) {
    analytics_test::LocalHttpServer server;
    testsupport::TempDir data("e2e_consent");
    const std::string config = WriteConfig(data, "deploy.json", server.Url("/collect?key={API_KEY}"));
    {
        // A first run that quits with the panel still up.
        testsupport::GameSession game(data.Path().string(), {"--config", config});
        ASSERT_TRUE(game.Running());
        game.Run("wait 6");
        game.Run("focus lost");
        game.Run("focus gained");
        game.Run("quit");
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(server.RequestCount(), 0u) << "sent before consent";
    std::vector<json> consentLines;
    {
        testsupport::GameSession game(data.Path().string(), {"--config", config});
        ASSERT_TRUE(game.Running());
        game.Run("wait 6");
        // Real time for the client's workers, still no consent.
        for (int i = 0; i < 20; ++i) {
            game.Run("frames 1");
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        EXPECT_EQ(server.RequestCount(), 0u) << "sent before consent";
        for (auto& l : game.Run("tap Menu/Privacy/Block/Panel/Yes")) ASSERT_NE(l.value("ev", ""), "error");
        // Two runs' start-up events and the first run's end.
        ASSERT_TRUE(WaitUntil(game, [&] {
            auto got = Received(server);
            return Named(got, "inicialisacion").size() >= 2 && Named(got, "user_in_mw").size() >= 2 &&
                   !Named(got, "session_end").empty();
        }));
        game.Run("quit");
    }
    auto events = Received(server);
    EXPECT_EQ(Named(events, "inicialisacion").size(), 2u);
    EXPECT_EQ(Named(events, "user_in_mw").size(), 2u);
    EXPECT_EQ(Named(events, "session_end").size(), 2u) << "the second run's end goes as it quits";
    std::map<std::string, int> seen;
    for (auto& e : events) ++seen[e.value("dp_event_id", "")];
    for (auto& [id, n] : seen) EXPECT_EQ(n, 1) << id;
    // The kept ones arrived in the order they were made: the first run's,
    // then the second's, each with the session it was made in.
    ASSERT_GE(events.size(), 5u);
    std::vector<std::string> order;
    for (size_t i = 0; i < 5; ++i) order.push_back(events[i].value("event_name", ""));
    EXPECT_EQ(order, (std::vector<std::string>{"inicialisacion", "user_in_mw", "session_end",
                                               "inicialisacion", "user_in_mw"}));
    EXPECT_EQ(events[0].value("first_launch", ""), "true");
    EXPECT_EQ(events[3].value("first_launch", ""), "False");
    EXPECT_NE(events[1].value("session_id", ""), events[4].value("session_id", ""));
}

// A service that redirects, or refuses for a reason of its own (a wrong key, a
// wrong address), must not cost a single event: before, a 301, 302 or 303
// turned the post into a body-less GET that "delivered" nothing (11 of 11
// lost), and any 4xx set every event aside for good. Each run here meets one
// of them; a last run against a working service delivers the rest. Every
// event made arrives exactly once, with its body.
TEST(AnalyticsE2E, RedirectsAndRefusalsOfTheServiceLoseNoEventAndDeliverNoneTwice) {
    std::mutex mutex;
    std::map<std::string, int> accepted;   // event id → times accepted at /final
    std::map<std::string, int> stillOpen;  // status → answers still to give on /refuse/<status>
    size_t bodiless = 0;
    analytics_test::LocalHttpServer server([&](const analytics_test::HttpRequest& q, int) {
        analytics_test::HttpResponse r;
        std::lock_guard lock(mutex);
        const std::string path = q.target.substr(0, q.target.find('?'));
        if (path.rfind("/moved/", 0) == 0) {
            r.status = std::stoi(path.substr(7));
            r.headers = {{"Location", "/final"}};
        } else if (path == "/loop") {
            r.status = 302;
            r.headers = {{"Location", "/loop"}};
        } else if (path.rfind("/refuse/", 0) == 0) {
            r.status = std::stoi(path.substr(8));
        } else {
            // The working service: it answers 200 to whatever reaches it.
            r.status = 200;
            json body = json::parse(q.body, nullptr, false);
            if (q.method != "POST" || !body.is_array() || body.empty()) ++bodiless;
            if (body.is_array())
                for (auto& e : body) ++accepted[e.value("dp_event_id", "")];
        }
        return r;
    });
    testsupport::TempDir data("e2e_redirects");
    const std::vector<std::string> services = {"/moved/301",  "/moved/302",  "/moved/303",  "/moved/307",
                                               "/moved/308",  "/loop",       "/refuse/401", "/refuse/403",
                                               "/refuse/404", "/refuse/405", "/refuse/410", "/final"};
    for (size_t i = 0; i < services.size(); ++i) {
        SCOPED_TRACE(services[i]);
        const std::string config = WriteConfig(data, "deploy" + std::to_string(i) + ".json",
                                               server.Url(services[i] + "?key={API_KEY}"));
        // inicialisacion, user_in_mw and session_end, each run.
        auto run = testsupport::RunGame("setprefs IsPrivacyAgree int 1\nwait 5\nquit\n", data.Path().string(),
                                        "--config '" + config + "'");
        ASSERT_EQ(run.exitCode, 0);
    }
    // The last run may quit before its retries are through: one more start.
    const std::string config = WriteConfig(data, "final.json", server.Url("/final?key={API_KEY}"));
    {
        testsupport::GameSession game(data.Path().string(), {"--config", config});
        ASSERT_TRUE(game.Running());
        ASSERT_TRUE(WaitUntil(game, [&] {
            std::lock_guard lock(mutex);
            return accepted.size() >= 3 * services.size() + 2;
        }));
        game.Run("quit");
    }
    std::lock_guard lock(mutex);
    EXPECT_EQ(accepted.size(), 3 * services.size() + 3) << "made: 3 events a run";
    for (auto& [id, n] : accepted) EXPECT_EQ(n, 1) << id << " delivered " << n << " times";
    EXPECT_EQ(bodiless, 0u) << "a request reached the service without its events";
    EXPECT_FALSE(std::filesystem::exists(data.Path() / "RejectedEvents.txt"))
        << "a refusal that did not blame the events set them aside";
}
