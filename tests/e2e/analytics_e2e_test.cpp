#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <map>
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
