// The game in a browser page: the same GameApp as on the desktop, driven by
// the browser's animation frames instead of a loop of its own, with its data
// folder kept in IndexedDB.
#include <emscripten.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/game_app.h"
#include "app/object_record.h"
#include "app/web/browser_storage.h"
#include "app/web/browser_video_decoder.h"
#include "engine/core/app_info.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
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
// Whether the page wants the game to run: it is shown and held wide. The
// page says so (shell.html) before the game starts and on every change.
bool g_wanted = true;
// Whether the game itself runs: its main loop and the pause it was told of.
bool g_running = false;
bool g_ended = false;
// The highest the game's memory reached (the top of the heap), for the
// page's figures.
uintptr_t g_peakMemory = 0;

// clang-format off
// Opens an address the game hands over, in the browser; false when the
// browser refused (a pop-up blocker) or the address is not a web or mail one.
EM_JS(int, polyanka_open_in_browser, (const char* address), {
    return Module.polyankaOpenUrl ? (Module.polyankaOpenUrl(UTF8ToString(address)) ? 1 : 0) : 0;
});
// Sound and the start-up film stop with the game and go on with it.
EM_JS(void, polyanka_media_running, (int running), {
    if (Module.polyankaMediaRunning) Module.polyankaMediaRunning(!!running);
});
// clang-format on

void NoteMemory() {
    g_peakMemory = std::max(g_peakMemory, reinterpret_cast<uintptr_t>(sbrk(0)));
}

// The desktop writes the settings store when the game quits; a page is never
// asked, it is just closed, so every change is written at once.
void FlushAndSave() {
    g_game->Runtime().Settings().Flush();
    BrowserStorage::Save();
    g_lastSave = emscripten_get_now() / 1000.0;
}

void Frame() {
    if (g_ended) return;
    g_game->Step();
    NoteMemory();
    const double now = emscripten_get_now() / 1000.0;
    if (g_game->Runtime().Settings().IsDirty() || now - g_lastSave >= SaveEverySeconds) FlushAndSave();
    if (g_game->WindowClosed() || g_game->Runtime().QuitRequested()) {
        g_ended = true;
        emscripten_cancel_main_loop();
        g_game->Shutdown();
        BrowserStorage::Save();
        EM_ASM(if (Module.polyankaEnded) Module.polyankaEnded(););
    }
}

// Stops or starts the game as the page wants it: a hidden page or one held
// upright shows no game, so its frames, sound and film stop; the game is told
// it is paused, as an app sent to the background is, and back again (the
// play-time limit then counts on by the wall clock).
void Follow() {
    if (!g_game || g_ended || g_wanted == g_running) return;
    g_running = g_wanted;
    if (g_running) {
        g_game->Runtime().SendPause(false);
        emscripten_resume_main_loop();
    } else {
        emscripten_pause_main_loop();
        g_game->Runtime().SendPause(true);
        // A hidden page may be closed without a word: store everything now.
        FlushAndSave();
    }
    polyanka_media_running(g_running ? 1 : 0);
}

// Links leave the game in the browser. Browsers open a new tab only while
// they handle a tap or a click, and the game sees that tap on its next frame;
// so the page runs that frame inside its touchend and mouseup handlers
// (polyanka_input_now), and the link the frame opens opens inside the same
// gesture.
void OpenInBrowser(const std::string& address) {
    if (!polyanka_open_in_browser(address.c_str()))
        engine::Log::Warning("The browser did not open the link " + address);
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
    app::CommandLine cl = app::ParseCommandLine(static_cast<int>(argv.size()), argv.data());
    // The host's file is read by the game's own parser, as every deployment
    // value is: one it refuses is reported in the page's log and the game
    // plays with the values it ships with.
    cl.configMayFail = true;
    // Before the first scene, which may start the start-up film.
    app::web::BrowserVideoDecoder::Install();
    engine::Application::SetUrlOpener(OpenInBrowser);
    g_game = new app::GameApp();
    if (!g_game->Init(cl)) {
        EM_ASM(if (Module.polyankaFailed) Module.polyankaFailed(););
        return;
    }
    g_lastSave = emscripten_get_now() / 1000.0;
    NoteMemory();
    // 0 frames per second: one step per animation frame of the browser.
    emscripten_set_main_loop(Frame, 0, EM_FALSE);
    g_running = true;
    Follow();
    EM_ASM(if (Module.polyankaStarted) Module.polyankaStarted(););
}

}  // namespace

// The page: whether the game should run (shown and held wide).
extern "C" EMSCRIPTEN_KEEPALIVE void polyanka_set_running(int running) {
    g_wanted = running != 0;
    Follow();
}

// The page, at the end of a tap or a click: the game takes it at once, in
// the browser's handler of that gesture, rather than on the next frame.
extern "C" EMSCRIPTEN_KEEPALIVE void polyanka_input_now() {
    if (g_game && g_running && !g_ended) Frame();
}

// For the page's figures: the top of the game's memory now and at its
// highest, in bytes.
extern "C" EMSCRIPTEN_KEEPALIVE double polyanka_memory_now() {
    return static_cast<double>(reinterpret_cast<uintptr_t>(sbrk(0)));
}
extern "C" EMSCRIPTEN_KEEPALIVE double polyanka_memory_peak() {
    NoteMemory();
    return static_cast<double>(g_peakMemory);
}

// For the page's tests: frames the game has stepped.
extern "C" EMSCRIPTEN_KEEPALIVE double polyanka_frame_count() {
    return static_cast<double>(engine::Time::FrameCount());
}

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
