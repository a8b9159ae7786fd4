// The game in a browser page: the same GameApp as on the desktop, driven by
// the browser's animation frames instead of a loop of its own, with its data
// folder kept in IndexedDB.
#include <emscripten.h>
#include <emscripten/html5.h>

#include <cmath>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/game_app.h"
#include "app/object_record.h"
#include "app/web/browser_storage.h"
#include "app/web/browser_video_decoder.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/input/collider_queries.h"
#include "engine/render/camera.h"
#include "engine/render/text.h"

// app/web/sdl_support.js: calling it keeps the JavaScript helpers SDL needs.
extern "C" void polyanka_keep_sdl_helpers();

namespace {

using app::web::BrowserStorage;

// The analytics cache is written by its own threads, which the page cannot
// watch; what they wrote reaches IndexedDB at the latest this many seconds later.
constexpr double SaveEverySeconds = 3.0;
constexpr const char* DeploymentFile = "/deployment.json";

// Lives as long as the page: the browser's event loop outlives main().
app::GameApp* g_game = nullptr;
double g_lastSave = 0;

// The desktop writes the settings store when the game quits; a page is never
// asked, it is just closed, so every change is written at once.
void FlushAndSave() {
    g_game->Runtime().Settings().Flush();
    BrowserStorage::Save();
    g_lastSave = emscripten_get_now() / 1000.0;
}

void Frame() {
    g_game->Step();
    const double now = emscripten_get_now() / 1000.0;
    if (g_game->Runtime().Settings().IsDirty() || now - g_lastSave >= SaveEverySeconds) FlushAndSave();
    if (g_game->WindowClosed() || g_game->Runtime().QuitRequested()) {
        emscripten_cancel_main_loop();
        g_game->Shutdown();
        BrowserStorage::Save();
        EM_ASM(if (Module.polyankaEnded) Module.polyankaEnded(););
    }
}

EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* e, void*) {
    // A hidden page may be closed without a word: store everything now.
    if (e->hidden && g_game) FlushAndSave();
    return EM_FALSE;
}

void Start() {
    // The window is the page: SDL follows later resizes itself, the first
    // size is the page's.
    const int width = EM_ASM_INT(return window.innerWidth || 1280;);
    const int height = EM_ASM_INT(return window.innerHeight || 800;);
    const std::string size = std::to_string(width) + "x" + std::to_string(height);
    std::vector<const char*> argv = {"polyanka", "--data-dir", BrowserStorage::Folder, "--assets", "/assets",
                                     "--size",   size.c_str()};
    // The page wrote the host's deployment.json here when it had one.
    std::error_code missing;
    if (std::filesystem::is_regular_file(DeploymentFile, missing)) {
        argv.push_back("--config");
        argv.push_back(DeploymentFile);
    }
    const app::CommandLine cl = app::ParseCommandLine(static_cast<int>(argv.size()), argv.data());
    // Before the first scene, which may start the start-up film.
    app::web::BrowserVideoDecoder::Install();
    g_game = new app::GameApp();
    if (!g_game->Init(cl)) {
        EM_ASM(if (Module.polyankaFailed) Module.polyankaFailed(););
        return;
    }
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, OnVisibility);
    g_lastSave = emscripten_get_now() / 1000.0;
    // 0 frames per second: one step per animation frame of the browser.
    emscripten_set_main_loop(Frame, 0, EM_FALSE);
    EM_ASM(if (Module.polyankaStarted) Module.polyankaStarted(););
}

}  // namespace

// For the page and its tests: where an object would be pressed, in the
// canvas's drawing pixels ("x y"), or "" when it cannot be (switched off,
// or not there).
extern "C" EMSCRIPTEN_KEEPALIVE const char* polyanka_press_point(const char* path) {
    static std::string answer;
    answer.clear();
    if (!g_game) return answer.c_str();
    engine::GameObject* object = g_game->Runtime().FindObject(path);
    if (!object || !object->ActiveInHierarchy() || object->IsDestroyPending()) return answer.c_str();
    if (auto point = engine::ColliderScreenCenter(*object))
        answer = std::to_string(point->x) + " " + std::to_string(point->y);
    return answer.c_str();
}

// For the page's tests, which play a game as a child would without knowing
// its layout: every piece that reports a goal, with where it is pressed and,
// for a piece to drag, where it must go, both in drawing pixels; and whether
// the win window is open. JSON: {"win": bool, "pieces": [{path, at, to|tap}]}.
extern "C" EMSCRIPTEN_KEEPALIVE const char* polyanka_pieces() {
    static std::string answer;
    nlohmann::json pieces = nlohmann::json::array();
    bool win = false;
    if (g_game) {
        engine::Runtime& runtime = g_game->Runtime();
        engine::GameObject* window = runtime.FindObject("Game/WinWindow");
        win = window && window->ActiveInHierarchy();
        engine::Camera* camera = engine::Camera::Main();
        for (engine::Scene* scene : runtime.LoadedScenes())
            for (auto& root : scene->Roots())
                root->Walk([&](engine::GameObject& o) {
                    if (o.IsDestroyPending() || !o.ActiveInHierarchy()) return;
                    nlohmann::json record = app::ObjectRecord(o);
                    if (!record.contains("goal") || !record.value("collider", false)) return;
                    const auto& scale = record["scale"];
                    if (std::abs(scale[0].get<double>()) < 0.05 || std::abs(scale[1].get<double>()) < 0.05)
                        return;
                    auto at = engine::ColliderScreenCenter(o);
                    if (!at) return;
                    nlohmann::json piece{{"path", record["path"]}, {"at", {at->x, at->y}}};
                    const auto& goal = record["goal"];
                    if (goal.is_array()) {
                        if (!camera) return;
                        engine::Vec2 to =
                            camera->WorldToScreen({goal[0].get<float>(), goal[1].get<float>(), 0});
                        piece["to"] = {to.x, to.y};
                    } else {
                        piece["tap"] = goal.get<bool>();
                    }
                    pieces.push_back(piece);
                });
    }
    answer = nlohmann::json{{"win", win}, {"pieces", pieces}}.dump();
    return answer.c_str();
}

// For the page's tests, which read what a parent reads: the words of a shown
// label, or "" when it is not shown.
extern "C" EMSCRIPTEN_KEEPALIVE const char* polyanka_text(const char* path) {
    static std::string answer;
    answer.clear();
    engine::GameObject* object = g_game ? g_game->Runtime().FindObject(path) : nullptr;
    if (object && object->ActiveInHierarchy())
        if (const auto* text = object->GetComponent<engine::Text>()) answer = text->Value;
    return answer.c_str();
}

extern "C" EMSCRIPTEN_KEEPALIVE int polyanka_active_scene() {
    return g_game ? g_game->Runtime().ActiveSceneIndex() : -1;
}

int main() {
    polyanka_keep_sdl_helpers();
    BrowserStorage::Load(&Start);
    return 0;
}
