#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/app_info.h"
#include "engine/core/deployment_settings.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/wall_clock.h"
#include "engine/input/pointer_router.h"
#include "engine/render/draw_info.h"
#include "engine/render/screen.h"
#include "engine/render/video_player.h"
#include "framework/game_services.h"
#include "framework/scene_flow_signals.h"
#include "scenes/menu_scene.h"
#include "shell/only_menu_marker.h"
#include "tests/support/recording_audio.h"
#include "tests/support/temp_dir.h"

// Stands in for the parent gate: remembers the action it was handed, and a
// test answers right (the action runs) or wrong (it is dropped).
class FakeParentGate : public ParentGateService {
  public:
    FakeParentGate() {
        live = this;
        Provide();
    }
    ~FakeParentGate() {
        if (live == this) live = nullptr;
    }
    // The menu's own gate provides itself when the menu wakes; the test's stand-in takes over again.
    void Claim() { Provide(); }
    static inline FakeParentGate* live = nullptr;
    void InvokeAfterProtect(std::function<void()> action) override {
        ++asked;
        _pending = std::move(action);
    }
    void AnswerRight() {
        auto action = std::move(_pending);
        _pending = nullptr;
        if (action) action();
    }
    void AnswerWrong() { _pending = nullptr; }
    int asked = 0;

  private:
    std::function<void()> _pending;
};

// The real menu scene in a headless run, with a settings file that outlives
// the run so that a test can restart the application. Scene 1 stands in for
// any game: leaving it marks a game as played, as the game controllers do.
class MenuFixture : public ::testing::Test {
  protected:
    static constexpr double kClipSeconds = 4;
    // 2026-05-04T10:00:00Z
    static constexpr int64_t kStartUnix = 1777888800;

    void SetUp() override {
        engine::Screen::SetSize(1920, 1080);
        engine::DeploymentSettings::Set("publisher_site", "site.example.org");
        engine::DeploymentSettings::Set("support_mail", "help@site.example.org");
        engine::DeploymentSettings::Set("app_package_id", "org.example.kids");
        engine::DeploymentSettings::Set("promo_link", "https://promo.example.org/app");
        engine::Application::SetUrlOpener([this](const std::string& address) { opened.push_back(address); });
        engine::VideoPlayer::SetDurationProbe([](const std::filesystem::path&) { return kClipSeconds; });
        engine::WallClock::StartSimulated(
            std::chrono::system_clock::time_point(std::chrono::seconds(kStartUnix)));
    }
    void TearDown() override {
        _rt.reset();
        engine::Application::SetUrlOpener(nullptr);
        engine::VideoPlayer::SetDurationProbe(nullptr);
        engine::WallClock::UseSystemClock();
        engine::DeploymentSettings::Clear();
    }

    // A new process: what lives in memory is gone, the settings file stays.
    void StartApp() {
        if (_rt) engine::Prefs::Save();
        _rt.reset();
        OnlyMenuMarker::_bShowSplah = false;
        SceneFlowSignals::GameIsPlaying = false;
        engine::RuntimeOptions o;
        o.app.assetsPath = POLYANKA_ASSETS_DIR;
        o.settingsFile = _data.Path() / "settings.json";
        _rt = std::make_unique<engine::Runtime>(o);
        audio.started.clear();
        audio.Configure(testsupport::AllGroupNames());
        _rt->SetBuildList({{"menu", scenes::BuildMenuScene}, {"game", nullptr}});
        _rt->LoadSceneNow(0);
        if (FakeParentGate::live) FakeParentGate::live->Claim();
        Frames(1);
    }
    void Flush() { engine::Prefs::Save(); }

    // Into a game and back, `seconds` of wall clock later.
    void PlayAGameAndReturn(double seconds = 1, bool won = true) {
        _rt->LoadSceneNow(1);
        if (won) engine::Prefs::SetInt("FirstPlay", 1);
        engine::WallClock::Advance(seconds);
        SceneFlowSignals::GameIsPlaying = true;
        _rt->LoadSceneNow(0);
        if (FakeParentGate::live) FakeParentGate::live->Claim();
        Frames(1);
        // The menu takes no taps for a moment after a game (a late tap meant
        // for the game's last window); a child's next tap comes after it.
        Wait(0.6);
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) _rt->Tick(1 / 60.f);
    }
    void Wait(double seconds) { Frames(static_cast<int>(seconds * 60 + 0.5)); }

    engine::GameObject* Find(const std::string& path) { return _rt->FindObject(path); }
    bool Shown(const std::string& path) {
        engine::GameObject* o = Find(path);
        return o && o->ActiveInHierarchy();
    }
    // A press and a release on the object's centre, as a finger would.
    void Tap(const std::string& path) {
        engine::GameObject* o = Find(path);
        ASSERT_NE(o, nullptr) << path;
        ASSERT_TRUE(o->ActiveInHierarchy()) << path << " is not shown";
        const engine::Vec2 at = engine::ScreenPositionOf(*o);
        auto& router = _rt->Service<engine::PointerRouter>();
        router.InjectPress(at);
        Frames(1);
        router.InjectRelease(at);
        Frames(1);
    }
    int Prefs(const std::string& key, int fallback = -1) { return engine::Prefs::GetInt(key, fallback); }
    // Through the splash, the consent and the video, until the buttons are in.
    void PastTheStart() {
        Wait(3);
        if (Shown("Menu/Privacy/Block")) Tap("Menu/Privacy/Block/Panel/Yes");
        Wait(kClipSeconds + 2.5);
    }

    testsupport::RecordingAudio audio;
    std::vector<std::string> opened;
    engine::Runtime& Rt() { return *_rt; }

  private:
    testsupport::TempDir _data{"menu_run"};
    std::unique_ptr<engine::Runtime> _rt;
};
