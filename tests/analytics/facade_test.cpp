/*
 * Runs the analytics provider inside a complete engine runtime and checks what a game would see of
 * it: return values, log lines, cache files and HTTP requests. The fixture tests write a settings
 * asset, build a runtime on temporary folders and then ask for the provider's instance, in that
 * order, so that the settings are in place when the provider starts. A local server stands for the
 * collection service and records the requests. The last test needs no runtime: it parses the real
 * asset of the game.
 */
#include <gtest/gtest.h>

#include "analytics/client/data_platform_analytics_provider.h"
#include "analytics/client/data_platform_settings.h"
#include "analytics/client/file_event_cache.h"
#include "engine/core/deployment_settings.h"
#include "engine/core/log_capture.h"
#include "tests/analytics/analytics_test_support.h"
#include "tests/analytics/core_test_support.h"
#include "tests/analytics/local_http_server.h"

using Lumeno::DataPlatform::Core::FileEventCache;
using Lumeno::DataPlatform::Example::DataPlatformAnalyticsProvider;
using Lumeno::DataPlatform::Example::DataPlatformSettings;
using namespace analytics_test;
namespace fs = std::filesystem;

namespace {

// The log check below searches for this text, so it must be something that ordinary messages would
// not contain.
constexpr const char* kKey = "SECRET-KEY-42";

// Runtimes are locals of the tests, so they are gone before the two folders they use are removed
// with the fixture.
class FacadeTest : public ::testing::Test {
  protected:
    // Deployment settings are static and outlive a test. They are cleared here and again in the
    // destructor, so that values set by one test cannot override the asset of another.
    FacadeTest() {
        fs::create_directories(assets.Path() / "resources");
        engine::DeploymentSettings::Clear();
    }
    ~FacadeTest() override { engine::DeploymentSettings::Clear(); }

    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before a runtime is made. A second call replaces the earlier asset.
    void WriteAsset(const std::string& json) {
        std::ofstream(assets.Path() / "resources" / "DataPlatformSettings.json") << json;
    }
    std::unique_ptr<engine::Runtime> MakeRuntime() {
        return std::make_unique<engine::Runtime>(
            engine::RuntimeOptions{TestApp(data.Path(), assets.Path()), data.Path() / "settings.json"});
    }
    // Needs an initialized provider, because the chain of pointers is not checked. The cast is
    // unchecked too and relies on the provider using the file cache.
    static FileEventCache& CacheOf(DataPlatformAnalyticsProvider& provider) {
        return static_cast<FileEventCache&>(*provider.Analytics()->Impl()->EventCache());
    }

    TempDir assets;
    TempDir data;
};

TEST_F(FacadeTest, DeploymentValuesOverrideTheAssetAndParametersBecomeText) {
    // The index counts requests from 0: the first gets 500, and the retry gets 204.
    LocalHttpServer server([](const HttpRequest&, int index) {
        HttpResponse r;
        r.status = index == 0 ? 500 : 204;  // one failure, so that a warning is logged
        return r;
    });
    // With this empty baseUri the asset alone would not initialize the provider, so the later
    // IsInitialized check already depends on the deployment address.
    WriteAsset(R"({"apiKeyDev": "dev", "apiKeyProd": "shipped", "baseUri": ""})");
    engine::DeploymentSettings::Set("analytics_api_key", kKey);
    engine::DeploymentSettings::Set("analytics_base_uri", server.Url("/collect/{API_KEY}"));
    engine::LogCapture log;
    auto runtime = MakeRuntime();
    auto& provider = DataPlatformAnalyticsProvider::Instance();
    ASSERT_TRUE(provider.IsInitialized());
    EXPECT_TRUE(provider.SetUserId("user-1"));
    EXPECT_TRUE(provider.SetSendingAllowed(true));
    EXPECT_TRUE(
        provider.SendEventCustom("custom", {{"flag", true}, {"off", false}, {"n", 3}, {"s", "text"}}));
    // One event makes two requests, the refused one and its retry, so the body at index 1 must
    // carry the same event again.
    ASSERT_TRUE(TickUntil(*runtime, [&] { return server.RequestCount() == 2; }));
    auto events = EventsOf(server.Requests()[1].body);
    ASSERT_EQ(events.size(), 1u);
    auto& e = events[0];
    EXPECT_EQ(e["flag"], "True");
    EXPECT_EQ(e["off"], "False");
    EXPECT_EQ(e["n"], "3");
    EXPECT_EQ(e["s"], "text");
    EXPECT_EQ(e["user_id"], "user-1");
    EXPECT_EQ(e["event_name"], "custom");
    EXPECT_EQ(server.Requests()[1].target, std::string("/collect/") + kKey);
    // Shows that the failure was logged at all; otherwise the search for the key and the address
    // could pass on a log without that warning.
    EXPECT_GT(log.CountContaining("DataPlatform Analytics event sending error"), 0);
    for (auto& line : log.Lines()) {
        EXPECT_EQ(line.text.find(kKey), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find(server.Url()), std::string::npos) << line.text;
    }
}

TEST_F(FacadeTest, TwoUsesMakeOneClientOneLifecycleObjectAndOnePairOfFiles) {
    LocalHttpServer server;
    WriteAsset(R"({"apiKeyProd": "k", "baseUri": ")" + server.Url("/{API_KEY}") + R"("})");
    auto runtime = MakeRuntime();
    auto& first = DataPlatformAnalyticsProvider::Instance();
    auto& second = DataPlatformAnalyticsProvider::Instance();
    EXPECT_EQ(&first, &second);
    ASSERT_TRUE(first.IsInitialized());
    EXPECT_NE(first.Analytics()->LifecycleObject(), nullptr);
    int lifecycleObjects = 0;
    // The comparison adds 0 or 1 for a root object, so the sum is the number of lifecycle objects
    // among the roots of the loaded scenes.
    for (auto* scene : runtime->LoadedScenes())
        for (auto& root : scene->Roots())
            lifecycleObjects +=
                root->GetComponent<Lumeno::DataPlatform::Core::DataPlatformUnityObject>() != nullptr;
    EXPECT_EQ(lifecycleObjects, 1);
    // One pair is an .events file and a .sent file; a second client would have made it four.
    EXPECT_EQ(FilesIn(data.Path() / "EventsCache").size(), 2u);
}

TEST_F(FacadeTest, FocusGainsStartSessionsAndClosingTheAppRemovesDeliveredFiles) {
    LocalHttpServer server;
    WriteAsset(R"({"apiKeyProd": "k", "baseUri": ")" + server.Url("/{API_KEY}") + R"("})");
    auto runtime = MakeRuntime();
    auto& provider = DataPlatformAnalyticsProvider::Instance();
    auto* core = provider.Analytics()->Impl();
    provider.SetSendingAllowed(true);
    runtime->SendFocus(true);
    // Kept as a copy, because the later focus gain replaces the value in the client's parameters.
    std::string session = core->UserParams().at("session_id");
    EXPECT_EQ(core->UserParams().at("first_launch"), "true");
    runtime->SendFocus(false);
    EXPECT_EQ(core->UserParams().at("session_id"), session);
    runtime->SendFocus(true);
    EXPECT_NE(core->UserParams().at("session_id"), session);
    // Uses count, because at would throw for the parameter that is now gone.
    EXPECT_EQ(core->UserParams().count("first_launch"), 0u);
    provider.SendEventCustom("bye");
    // The event must be delivered before the app quits, or its files would rightly stay for the
    // next start.
    ASSERT_TRUE(TickUntil(*runtime, [&] { return CacheOf(provider).UnsentEvents().empty(); }));
    runtime->Quit();
    runtime.reset();  // joins the writers and the HTTP worker
    EXPECT_TRUE(FilesIn(data.Path() / "EventsCache").empty());
}

// The shipped settings name no service: analytics is off, said once as
// information, and nothing is sent or cached; a half-configured service is
// still an error.
TEST_F(FacadeTest, NoConfiguredServiceSaysAnalyticsIsOffOnceAndCallsAreDropped) {
    struct Case {
        const char* settings;
        bool off;
    };
    const Case cases[] = {
        {R"({"apiKeyDev": "", "apiKeyProd": "", "baseUri": ""})", true},
        {R"({"apiKeyDev": "", "apiKeyProd": "KEY", "baseUri": ""})", false},
    };
    for (const Case& c : cases) {
        WriteAsset(c.settings);
        // Made anew for each case so that the counts start at zero, and before the runtime so that
        // start-up messages are caught.
        engine::LogCapture log;
        auto runtime = MakeRuntime();
        auto& provider = DataPlatformAnalyticsProvider::Instance();
        EXPECT_FALSE(provider.IsInitialized());
        EXPECT_FALSE(provider.SetUserId("u"));
        EXPECT_FALSE(provider.SendEventCustom("x", {{"a", 1}}));
        EXPECT_FALSE(provider.SendEventCustom("y"));
        EXPECT_FALSE(fs::exists(data.Path() / "EventsCache"));
        int errors = 0, warnings = 0;
        for (const auto& line : log.Lines()) {
            errors += line.level == engine::LogLevel::Error;
            warnings += line.level == engine::LogLevel::Warning;
        }
        if (c.off) {
            EXPECT_EQ(
                log.Count(engine::LogLevel::Info, "Analytics is off: no collection service is configured"),
                1);
            EXPECT_EQ(errors, 0) << c.settings;
            EXPECT_EQ(warnings, 0) << c.settings;
        } else {
            // A key without an address counts as a mistake in the settings, unlike the case where
            // both are empty.
            EXPECT_EQ(log.Count(engine::LogLevel::Error, "Incrorrect host, API_KEY dosen't exist"), 1);
        }
    }
}

TEST_F(FacadeTest, MissingOrBrokenAssetIsAnErrorNotACrash) {
    struct Case {
        const char* asset;  // null: no asset at all
        const char* logged;
    };
    const Case cases[] = {{nullptr, "missing"}, {"{ not json", "broken"}};
    for (const Case& c : cases) {
        // Takes away the asset of the previous case; removing a file that does not exist is no
        // error here.
        fs::remove(assets.Path() / "resources" / "DataPlatformSettings.json");
        if (c.asset) WriteAsset(c.asset);
        engine::LogCapture log;
        auto runtime = MakeRuntime();
        EXPECT_FALSE(DataPlatformAnalyticsProvider::Instance().IsInitialized());
        EXPECT_EQ(log.CountContaining(c.logged), 1) << c.logged;
    }
}

TEST(DataPlatformSettings, ShippedAssetConfiguresNoService) {
    std::ifstream in(fs::path(POLYANKA_ASSETS_DIR) / "resources" / "DataPlatformSettings.json");
    std::stringstream text;
    text << in.rdbuf();
    DataPlatformSettings s = DataPlatformSettings::FromJson(text.str());
    EXPECT_EQ(s.ApiKey(), "");
    EXPECT_EQ(s.BaseUri(), "");
}

}  // namespace
