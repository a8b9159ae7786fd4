/*
 * Plays launches of the game with the analytics controller in its menu scene and reads the
 * resulting events back from a local collection service. Launch builds a runtime on the fixture's
 * folders, Play moves game time on, and Settle or WaitForEvents lets the real HTTP traffic catch
 * up before the events are checked. Launches share one settings file and one event cache, so a
 * runtime must be destroyed before the next launch of the same test. The last two tests cover the
 * installation id and the saved first-launch flag by themselves.
 */
#include "analytics/game/analityc_controller.h"

#include <gtest/gtest.h>

#include <map>

#include "analytics/client/data_platform_analytics_provider.h"
#include "analytics/client/file_event_cache.h"
#include "analytics/game/installation_id.h"
#include "engine/core/deployment_settings.h"
#include "engine/core/game_object.h"
#include "engine/core/log_capture.h"
#include "tests/analytics/analytics_test_support.h"
#include "tests/analytics/core_test_support.h"
#include "tests/analytics/local_http_server.h"

using Lumeno::DataPlatform::Example::DataPlatformAnalyticsProvider;
using namespace analytics_test;
namespace fs = std::filesystem;

namespace {

// The menu scene with the controller, a local collection service and a
// settings store that lives in a file, so that "launches" can follow each other.
class AnalitycControllerTest : public ::testing::Test {
  protected:
    // The server member already exists when this body runs, so its address can be written into the
    // asset.
    AnalitycControllerTest() {
        fs::create_directories(assets.Path() / "resources");
        std::ofstream(assets.Path() / "resources" / "DataPlatformSettings.json")
            << R"({"apiKeyProd": "k", "baseUri": ")" + server.Url("/{API_KEY}") + R"("})";
        engine::DeploymentSettings::Clear();
    }

    // `agreed`: a parent has accepted the privacy terms (nothing is sent before).
    std::unique_ptr<engine::Runtime> Launch(bool agreed = true) {
        // The same data folder at each launch is what makes a second runtime a later launch of the
        // same installation.
        auto runtime = std::make_unique<engine::Runtime>(
            engine::RuntimeOptions{TestApp(data.Path(), assets.Path()), data.Path() / "settings.json"});
        // Stored before the scene is loaded, so the controller finds the consent when it starts.
        if (agreed) runtime->Settings().SetInt(AnalitycController::kConsentKey, 1);
        // The position in this list is the scene number: 0 is the menu with a controller, 1 is an
        // empty game scene.
        runtime->SetBuildList(
            {{"Menu",
              [](engine::Scene&) {
                  engine::GameObject::Create("Analytics")->AddComponent<AnalitycController>();
              }},
             {"Game", [](engine::Scene&) {}}});
        runtime->LoadSceneNow(0);
        runtime->SendFocus(true);
        return runtime;
    }
    // Game seconds pass in steps of 0.1 s, as fast as the frames run; what the
    // controller sends meanwhile lands in Settle or WaitForEvents.
    void Play(engine::Runtime& runtime, float seconds) {
        // Adding a half rounds to the nearest step, so that a product such as 8.9999 still gives 9
        // steps and not 8.
        int steps = static_cast<int>(seconds * 10 + 0.5f);
        for (int i = 0; i < steps; ++i) runtime.Tick(0.1f);
    }
    // Waits, without game time passing, until every event handed to the client
    // so far has reached the service: nothing unsent, nothing in flight. Then
    // what the service has not got was never sent.
    bool Settle(engine::Runtime& runtime) {
        return TickUntil(runtime, [] {
            auto* analytics = DataPlatformAnalyticsProvider::Instance().Analytics();
            // Without a configured service there is no client and so nothing to wait for.
            if (!analytics) return true;
            auto* core = analytics->Impl();
            auto& cache = static_cast<Lumeno::DataPlatform::Core::FileEventCache&>(*core->EventCache());
            // IsLoaded comes first because an empty list says nothing while events of earlier runs
            // are still being read. Locked events are those in a request under way.
            return cache.IsLoaded() && cache.UnsentEvents().empty() && core->LockedCount() == 0;
        });
    }
    // Events come in the order of the requests and, within a request, in the order of its body;
    // tests that index the result rely on this.
    std::vector<nlohmann::ordered_json> Events() const {
        std::vector<nlohmann::ordered_json> all;
        for (auto& q : server.Requests())
            for (auto& e : EventsOf(q.body)) all.push_back(e);
        return all;
    }
    std::vector<nlohmann::ordered_json> Named(const std::string& name) const {
        std::vector<nlohmann::ordered_json> out;
        for (auto& e : Events())
            if (e["event_name"] == name) out.push_back(e);
        return out;
    }
    // Counts events of every name, so the expected number must include clicks and windows as well
    // as the events a test is about. More than that number also ends the wait.
    bool WaitForEvents(engine::Runtime& runtime, size_t count) {
        return TickUntil(runtime, [&] { return Events().size() >= count; });
    }

    // Declared first and therefore destroyed last of the three; the constructor needs its address.
    LocalHttpServer server;
    TempDir assets;
    TempDir data;
};

TEST_F(AnalitycControllerTest, FirstLaunchSendsStartupEventsAndLaterLaunchesSayFalse) {
    engine::LogCapture log;
    {
        auto runtime = Launch();
        ASSERT_NE(AnalitycController::Instance(), nullptr);
        // Together the four Play calls bracket the start-up events: the first comes between 0.9
        // and 1.1 game seconds, the second between 3.9 and 4.2.
        Play(*runtime, 0.9f);
        // Without this, a missing event could merely be late. After it, an event the service does
        // not have was not made.
        ASSERT_TRUE(Settle(*runtime));
        EXPECT_TRUE(Named("inicialisacion").empty());
        Play(*runtime, 0.2f);
        ASSERT_TRUE(Settle(*runtime));
        auto init = Named("inicialisacion");
        ASSERT_EQ(init.size(), 1u);
        // The client's own first-launch property wins over the event's.
        EXPECT_EQ(init[0]["first_launch"], "true");
        // The controller puts its own first_launch into the event, which collides with the
        // client's property of that name and is reported.
        EXPECT_EQ(log.Count("Duplicate user property: first_launch in event: inicialisacion"), 1);
        EXPECT_EQ(init[0]["user_id"], runtime->Settings().GetString(InstallationId::Key));
        Play(*runtime, 2.8f);
        ASSERT_TRUE(Settle(*runtime));
        EXPECT_TRUE(Named("user_in_mw").empty());
        Play(*runtime, 0.3f);
        ASSERT_TRUE(Settle(*runtime));
        EXPECT_EQ(Named("user_in_mw").size(), 1u);
        // The inner block then destroys the runtime, so the second launch does not overlap with
        // the first.
        runtime->Quit();
    }
    auto runtime = Launch();
    Play(*runtime, 1.2f);
    // This start's events and what the first run left unsent are all in.
    ASSERT_TRUE(Settle(*runtime));
    auto init = Named("inicialisacion");
    ASSERT_EQ(init.size(), 2u);
    // The capital letter shows the source: "False" is the controller's value turned into text,
    // while the client's own property reads "true". At this launch the client adds none, so the
    // controller's value gets through.
    EXPECT_EQ(init[1]["first_launch"], "False");
    // "session_end" was still in flight as the first run closed: it is kept on
    // disk and comes again at this start (at least once, possibly twice if the
    // first attempt got through before the run ended).
    auto ends = Named("session_end");
    EXPECT_GE(ends.size(), 1u);
    EXPECT_LE(ends.size(), 2u);
}

TEST_F(AnalitycControllerTest, LevelStartsCountUpAndEachEndCarriesItsStartsNumber) {
    auto runtime = Launch();
    Play(*runtime, 0.1f);
    auto* analytics = AnalitycController::Instance();
    const char* games[] = {"Colors", "PlaceRoom", "Memory"};
    for (const char* game : games) {
        analytics->LogClickButton(game, "main_menu");
        analytics->LevelStart(game, "free");
        analytics->LevelEnd(game, "free", "win");
    }
    // An end without a start: it must not raise the counter, and it carries the number of the last
    // start, 3.
    analytics->LogClickButton("Menu", "game_menu");
    analytics->LevelEnd("Menu", "free", "exit");
    // Three games give a click, a start and an end each, which is 9, and the menu adds a click and
    // an end. The start-up events are not due yet at 0.1 game seconds.
    ASSERT_TRUE(WaitForEvents(*runtime, 11));
    auto starts = Named("level_start"), ends = Named("level_end");
    ASSERT_EQ(starts.size(), 3u);
    ASSERT_EQ(ends.size(), 4u);
    std::map<std::string, std::string> startCount;
    // The id can serve as the key because no game is started twice here.
    for (auto& s : starts) startCount[s["match_id"]] = s["match_count"];
    EXPECT_EQ(startCount,
              (std::map<std::string, std::string>{{"Colors", "1"}, {"PlaceRoom", "2"}, {"Memory", "3"}}));
    for (auto& e : ends) {
        if (e["match_id"] == "Menu") {
            EXPECT_EQ(e["match_result"], "exit");
            EXPECT_EQ(e["match_count"], "3");
        } else {
            EXPECT_EQ(e["match_count"], startCount[e["match_id"]]);
            EXPECT_EQ(e["match_result"], "win");
        }
        EXPECT_EQ(e["match_type"], "free");
    }
    // The ordered JSON type keeps the keys as they were sent, so this checks that the event's own
    // parameters come before those added by the client.
    auto first = starts[0];
    auto keys = std::vector<std::string>{};
    for (auto& [k, v] : first.items()) keys.push_back(k);
    ASSERT_GE(keys.size(), 3u);
    EXPECT_EQ((std::vector<std::string>(keys.begin(), keys.begin() + 3)),
              (std::vector<std::string>{"match_id", "match_type", "match_count"}));
    // The counter is kept in the settings store under this key.
    EXPECT_EQ(runtime->Settings().GetInt("Snum"), 3);
}

TEST_F(AnalitycControllerTest, WindowsButtonsAndCaptchaEvents) {
    auto runtime = Launch();
    Play(*runtime, 0.1f);
    auto* analytics = AnalitycController::Instance();
    analytics->LogClickButton("rate_us", "game_menu");
    analytics->ShowWindows("rate_us", "main_menu");
    analytics->LogCaptcha(true);
    analytics->LogCaptcha(false);
    ASSERT_TRUE(WaitForEvents(*runtime, 4));
    auto click = Named("click_button"), show = Named("show_windows"), captcha = Named("Captcha");
    ASSERT_EQ(click.size(), 1u);
    EXPECT_EQ(click[0]["button_id"], "rate_us");
    EXPECT_EQ(click[0]["from_page"], "game_menu");
    ASSERT_EQ(show.size(), 1u);
    EXPECT_EQ(show[0]["page_id"], "rate_us");
    EXPECT_EQ(show[0]["from_page_id"], "main_menu");
    ASSERT_EQ(captcha.size(), 2u);
    // The multiset compares the two values without regard to which of them arrived first. The flag
    // travels under match_type.
    std::multiset<std::string> values = {captcha[0]["match_type"], captcha[1]["match_type"]};
    EXPECT_EQ(values, (std::multiset<std::string>{"True", "False"}));
}

// The events of the start are made and kept while the consent panel is up;
// the moment the consent is stored they go, in the order they were made.
TEST_F(AnalitycControllerTest, NothingIsSentUntilTheConsentIsStoredThenTheKeptEventsGo) {
    auto runtime = Launch(/*agreed=*/false);
    // Long enough for both start-up events to be made, at about 1 and 4 game seconds.
    Play(*runtime, 4.5f);
    // Gives real time to the HTTP worker, so that a request sent too early would have reached the
    // server before the count is checked.
    TickFor(*runtime, std::chrono::milliseconds(100));
    EXPECT_EQ(server.RequestCount(), 0u) << "sent before consent";
    // Storing the value is enough: the running controller notices it without a restart or a call.
    runtime->Settings().SetInt(AnalitycController::kConsentKey, 1);
    ASSERT_TRUE(WaitForEvents(*runtime, 2));
    ASSERT_TRUE(Settle(*runtime));
    auto events = Events();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]["event_name"], "inicialisacion");
    EXPECT_EQ(events[1]["event_name"], "user_in_mw");
    EXPECT_EQ(server.RequestCount(), 1u) << "kept events go together, in one pass";
}

TEST_F(AnalitycControllerTest, OneControllerSurvivesMenuReloadsAndDuplicatesGo) {
    auto runtime = Launch();
    auto* first = AnalitycController::Instance();
    Play(*runtime, 0.1f);
    // The load happens during the following frames, which is why Play comes after it.
    runtime->LoadScene(1);
    Play(*runtime, 0.1f);
    runtime->LoadScene(0);  // the menu again, with a second controller in it
    Play(*runtime, 0.2f);
    EXPECT_EQ(AnalitycController::Instance(), first);
    int controllers = 0;
    // An object marked for destruction can still be listed among the roots, so such objects are
    // left out of the count.
    for (auto* scene : runtime->LoadedScenes())
        for (auto& root : scene->Roots())
            controllers += root->GetComponent<AnalitycController>() != nullptr && !root->IsDestroyPending();
    EXPECT_EQ(controllers, 1);
    runtime.reset();
    // The static instance must be cleared with the runtime, or the next launch would find a
    // pointer to a destroyed controller.
    EXPECT_EQ(AnalitycController::Instance(), nullptr);
}

TEST_F(AnalitycControllerTest, WithoutAServiceTheCallsGoOnQuietly) {
    // Replaces the asset written by the constructor, which has to happen before Launch.
    std::ofstream(assets.Path() / "resources" / "DataPlatformSettings.json")
        << R"({"apiKeyDev": "", "apiKeyProd": "", "baseUri": ""})";
    engine::LogCapture log;
    auto runtime = Launch();
    // Past the time of both start-up events, so their absence is due to the missing service and
    // not to a short run.
    Play(*runtime, 5);
    auto* analytics = AnalitycController::Instance();
    ASSERT_NE(analytics, nullptr);
    EXPECT_NO_THROW({
        analytics->LevelStart("Food", "free");
        analytics->LevelEnd("Food", "free", "win");
        analytics->ShowWindows("setting", "main_menu");
    });
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "Analytics is off: no collection service is configured"), 1);
    for (const auto& line : log.Lines()) EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
    EXPECT_EQ(server.RequestCount(), 0u);
    // The start-up routine ended early: the first-launch record is untouched.
    EXPECT_FALSE(runtime->Settings().HasKey("SaveFullGame"));
}

TEST(InstallationId, MadeOnceAndKeptAcrossLaunches) {
    TempDir data;
    std::string first;
    {
        engine::Runtime runtime({TestApp(data.Path()), data.Path() / "settings.json"});
        first = InstallationId::Get();
        EXPECT_EQ(InstallationId::Get(), first);
    }
    engine::Runtime runtime({TestApp(data.Path()), data.Path() / "settings.json"});
    EXPECT_EQ(InstallationId::Get(), first);
    // The length of a GUID in text form: 32 digits and 4 hyphens.
    EXPECT_EQ(first.size(), 36u);
    TempDir other;
    // Made while the previous runtime is still alive: Get has to use the settings of the newest
    // one, whose folder is empty, and so makes a new id.
    engine::Runtime fresh({TestApp(other.Path()), other.Path() / "settings.json"});
    EXPECT_NE(InstallationId::Get(), first);
}

TEST(SaveAnalitycSysteam, StoresItsFlagAsJsonAndLoadsItBack) {
    engine::Runtime runtime;
    SaveAnalitycSysteam save;
    EXPECT_TRUE(save.Analityc);
    // With nothing stored, Load leaves the default of true as it was.
    save.Load();  // nothing stored yet
    EXPECT_TRUE(save.Analityc);
    save.Analityc = false;
    save.Save();
    EXPECT_EQ(runtime.Settings().GetString("SaveFullGame"), R"({"Analityc":false})");
    // A new object starts with true, so the false checked below can only come from the store.
    SaveAnalitycSysteam loaded;
    loaded.Load();
    EXPECT_FALSE(loaded.Analityc);
    // Text that is not JSON must neither throw nor change the flag.
    runtime.Settings().SetString("SaveFullGame", "broken");
    SaveAnalitycSysteam kept;
    kept.Load();
    EXPECT_TRUE(kept.Analityc);
}

}  // namespace
