#include "app/game_app.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <thread>

#include "app/asset_location.h"
#include "app/backend_factory.h"
#include "app/data_paths.h"
#include "engine/audio/audio_manager.h"
#include "engine/core/automation_output.h"
#include "engine/core/deployment_settings.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "engine/core/time.h"
#include "engine/core/wall_clock.h"
#include "engine/platform/sdl/picture_disk_cache.h"
#include "engine/platform/sdl/sdl_backend.h"
#include "scenes/menu_scene.h"
#include "scenes/scene_table.h"

namespace app {

namespace fs = std::filesystem;

namespace {
double RealSeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// How long a minimised or hidden game sleeps between looks at its events: a
// script driving the window is still read this often.
constexpr double kSuspendedWait = 0.1;

std::optional<engine::WindowPlacement> LoadWindowPlacement(const fs::path& file) {
    const std::optional<std::string> text = engine::Resources::ReadFile(file);
    if (!text) return std::nullopt;
    auto placement = engine::ParseWindowPlacement(*text);
    if (!placement)
        engine::Log::Warning("The window's place in " + file.string() + " cannot be read; it is chosen anew");
    return placement;
}

// Written aside and renamed over the old one, so that a game stopped halfway
// leaves the previous place, never half of one.
void SaveWindowPlacement(const fs::path& file, const engine::WindowPlacement& placement) {
    fs::path aside = file;
    aside += ".tmp";
    {
        std::ofstream out(aside, std::ios::trunc);
        out << engine::WindowPlacementJson(placement);
        if (!out.flush()) {
            engine::Log::Warning("The window's place cannot be written to " + aside.string());
            return;
        }
    }
    std::error_code ec;
    fs::rename(aside, file, ec);
    if (ec)
        engine::Log::Warning("The window's place cannot be kept in " + file.string() + ": " + ec.message());
}
}  // namespace

GameApp::GameApp() = default;

GameApp::~GameApp() {
    Shutdown();
    _runtime.reset();
    _backend.reset();
    // By now the runtime and the backend are gone, while _pictureCache still owns the cache.
    // Members are freed after this body, and the shared pointer would dangle from then on. The
    // comparison leaves a different shared cache in place.
    if (engine::PictureDiskCache::Shared() == _pictureCache.get())
        engine::PictureDiskCache::SetShared(nullptr);
}

bool GameApp::Init(const CommandLine& cl) {
    _headless = cl.headless;
    _fps = cl.fps;
    const AssetLocation location = FindAssets(cl.assetsDir, ProgramPath(nullptr), POLYANKA_DEFAULT_ASSETS);
    if (location.Folder.empty()) {
        std::fprintf(stderr, "polyanka: %s\n", NoAssetsMessage(location).c_str());
        return false;
    }
    const fs::path assets = location.Folder;
    const fs::path dataDir = ResolveDataDir(cl.dataDir);
    // Before anything reads or writes the folder: a second game leaves it as
    // the first one has it. A folder the game cannot reach, write or hold is
    // no reason to keep a child from playing: settings are read if they can
    // be and kept in memory, and nothing is written there.
    std::string problem = DataDirProblem(dataDir);
    if (problem.empty()) {
        switch (_dataDirLock.Acquire(dataDir, &problem)) {
            case DataDirLock::Result::Held:
                break;
            case DataDirLock::Result::InUse:
                std::fprintf(stderr,
                             "polyanka: another Polyanka is already running with the data folder %s; "
                             "only one game at a time can use it\n",
                             dataDir.c_str());
                return false;
            case DataDirLock::Result::Unavailable:
                if (problem.empty()) problem = "it cannot be locked for this game";
                break;
        }
    }
    const bool memoryOnly = !problem.empty();
    if (memoryOnly)
        engine::Log::Warning("The data folder " + dataDir.string() + " cannot be used (" + problem +
                             "): the game plays, but settings and progress are kept only until it ends");

    engine::DeploymentSettings::Clear();
    engine::DeploymentSettings::LoadFile(assets / "resources" / "Deployment.json");
    if (!cl.configFile.empty() && !engine::DeploymentSettings::LoadFile(cl.configFile) && !cl.configMayFail) {
        std::fprintf(stderr, "polyanka: the settings file %s cannot be used\n", cl.configFile.c_str());
        return false;
    }

    engine::RuntimeOptions options;
    options.app = engine::AppInfo::FromHost();
    options.app.version = POLYANKA_VERSION;
    options.app.identifier = engine::DeploymentSettings::Get("app_package_id", options.app.identifier);
    // No data folder for analytics: its events of this run stay in memory.
    options.app.persistentDataPath = memoryOnly ? fs::path() : dataDir;
    options.app.assetsPath = assets;
    options.settingsFile = dataDir / "settings.json";
    options.settingsReadOnly = memoryOnly;
    _runtime = std::make_unique<engine::Runtime>(options);

    engine::Random::InitState(cl.seed ? *cl.seed : std::random_device{}());
    if (_headless) {
        std::chrono::system_clock::time_point start = std::chrono::system_clock::now();
        if (!cl.clock.empty() && !ParseIsoUtc(cl.clock, start)) {
            std::fprintf(
                stderr,
                "polyanka: --clock needs an ISO 8601 time from %s to %s, such as 2024-05-31T08:05:09Z\n",
                engine::WallClock::FirstDateText, engine::WallClock::LastDateText);
            return false;
        }
        engine::WallClock::StartSimulated(start);
    } else {
        engine::WallClock::UseSystemClock();
    }

    OpenPictureCache(cl.cacheDir);
    std::optional<engine::WindowPlacement> saved;
#ifndef __EMSCRIPTEN__
    // The page decides the size in a browser.
    if (!_headless) {
        _placementFile = dataDir / "window.json";
        // A size the player asks for wins over the one of last time.
        if (!cl.sizeGiven) saved = LoadWindowPlacement(_placementFile);
    }
#endif
    std::string error;
    _backend = MakeBackend(cl, saved, error);
    if (!_backend || !_backend->Start(*_runtime, error)) {
        std::fprintf(stderr, "polyanka: %s\n", error.c_str());
        return false;
    }
    engine::AudioManager::Instance().Configure(&_backend->Audio(), assets / "audio" / "audio.json");
    _runtime->SetBuildList(scenes::BuildList(scenes::BuildMenuScene));
    _runtime->LoadSceneNow(0);
    // The window shows the scene as soon as it exists: the first frame's
    // logic starts every component (the music decodes its whole track), and
    // the window would stay blank meanwhile. On the first menu visit what
    // shows is the splash; the renderer waits only for the pictures it shows.
    if (_backend->IsRealTime()) _backend->Present();
    _lastFrame = RealSeconds();
    return true;
}

void GameApp::OpenPictureCache(const std::string& given) {
#ifdef __EMSCRIPTEN__
    // The browser keeps no files of its own between visits worth the space.
    (void)given;
#else
    if (given == "none") return;
    std::error_code ec;
    std::optional<fs::path> dir = engine::PictureDiskCache::DefaultDir();
    if (!given.empty()) {
        fs::path full = fs::absolute(given, ec);
        dir = ec ? fs::path(given) : full;
    }
    if (!dir) {
        engine::Log::Info("No folder for the picture cache; pictures are rasterised each run");
        return;
    }
    // Null when the folder cannot be made: the game then just rasterises.
    _pictureCache =
        engine::PictureDiskCache::Open(*dir, engine::PictureDiskCache::kDefaultBudget, given.empty());
    engine::PictureDiskCache::SetShared(_pictureCache.get());
#endif
}

void GameApp::Step() {
    if (!_backend->PumpEvents()) _windowClosed = true;
    if (_backend->Suspended() && !_windowClosed && !_runtime->QuitRequested()) {
        // Minimised or hidden: no logic and no frame until the window is back.
        _backend->WaitForEvents(kSuspendedWait);
        _lastFrame = RealSeconds();
        return;
    }
    float dt = 1.0f / static_cast<float>(_fps);
    if (_backend->IsRealTime()) {
        double now = RealSeconds();
        dt = static_cast<float>(std::clamp(now - _lastFrame, 0.0, 0.1));
        _lastFrame = now;
    }
    bool first = engine::Time::FrameCount() == 0;
    _runtime->Tick(dt);
    // The application has the input focus once it runs.
    if (first) _runtime->SendFocus(true);
    _backend->Present();
}

int GameApp::RunInteractive() {
    double frame = 1.0 / _fps;
    while (!_windowClosed && !_runtime->QuitRequested()) {
        double started = RealSeconds();
        Step();
        if (!_backend->IsRealTime()) {
            // At 50 frames per second a frame has 0.02 s; if Step took 0.005 s, the loop sleeps
            // for 0.015 s. A frame that ran late is not followed by a sleep, and later ones do not
            // make up for it.
            double left = frame - (RealSeconds() - started);
            if (left > 0) std::this_thread::sleep_for(std::chrono::duration<double>(left));
        }
    }
    Shutdown();
    return 0;
}

void GameApp::Shutdown() {
    if (_shutDown || !_runtime) return;
    _shutDown = true;
    _runtime->Quit();
    if (auto* window = dynamic_cast<engine::SdlBackend*>(_backend.get()); window && !_placementFile.empty())
        if (auto placement = window->Placement()) SaveWindowPlacement(_placementFile, *placement);
    if (_backend) _backend->Stop();
}

}  // namespace app
