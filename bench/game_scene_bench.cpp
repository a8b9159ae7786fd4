// What a frame of a game scene costs with its characters: the game logic step
// (routines, tweens, skeleton animation) and building plus drawing the frame's
// picture on the software renderer, for Place room (scene 3: two onlookers and
// the idle visitor in view) and Food (scene 4: four guests, their bubbles),
// each with the cast in view and with it switched off. Time per iteration is
// one frame.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "app/command_line.h"
#include "app/game_app.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/platform/sdl/offscreen_renderer.h"
#include "engine/render/draw_list.h"

namespace {

constexpr int kWidth = 1280, kHeight = 800;

app::GameApp& Game() {
    static app::GameApp* game = [] {
        static std::string data = (std::filesystem::temp_directory_path() / "polyanka_scene_bench").string();
        const char* argv[] = {"polyanka", "--headless", "--size",     "1280x800",    "--seed",
                              "1",        "--data-dir", data.c_str(), "--cache-dir", "none"};
        auto* g = new app::GameApp();
        if (!g->Init(app::ParseCommandLine(10, argv))) std::abort();
        g->Step();
        return g;
    }();
    return *game;
}

// The game sitting in scene `number`, 15 s in: past the intro voice and the
// first set, and with the visitor in view where the scene has one. The cast
// (and the Food guests) are switched on or off.
app::GameApp& Open(int number, bool withCast) {
    static int current = -1;
    app::GameApp& game = Game();
    if (current != number) {
        engine::SceneManager::LoadScene(number);
        for (int i = 0; i < 15 * 60; ++i) game.Step();
        current = number;
    }
    for (const char* path : {"PlaceRoom/Characters", "Food/Characters", "Food/Guests", "Food/Bubbles"})
        if (engine::GameObject* o = game.Runtime().FindObject(path)) o->SetActive(withCast);
    game.Step();
    return game;
}

std::string Label(const benchmark::State& state) {
    return std::string(state.range(0) == 3 ? "PlaceRoom" : "Food") +
           (state.range(1) ? " with characters" : " without characters");
}

// state.range(0): the scene number; state.range(1): 1 with the cast, 0 without.
void LogicFrame(benchmark::State& state) {
    app::GameApp& game = Open(static_cast<int>(state.range(0)), state.range(1) == 1);
    for (auto _ : state) game.Step();
    state.SetLabel(Label(state));
}

void DrawFrame(benchmark::State& state) {
    app::GameApp& game = Open(static_cast<int>(state.range(0)), state.range(1) == 1);
    engine::DrawList list;
    list.Build(game.Runtime());
    engine::OffscreenRenderer offscreen;
    std::string error;
    offscreen.Render(list, kWidth, kHeight, error);  // every picture rasterised once
    for (auto _ : state) {
        list.Build(game.Runtime());
        offscreen.Render(list, kWidth, kHeight, error);
    }
    state.counters["items"] = static_cast<double>(list.Items().size());
    state.SetLabel(Label(state));
}

}  // namespace

BENCHMARK(LogicFrame)->Args({3, 1})->Args({3, 0})->Args({4, 1})->Args({4, 0})->Unit(benchmark::kMicrosecond);
BENCHMARK(DrawFrame)->Args({3, 1})->Args({3, 0})->Args({4, 1})->Args({4, 0})->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
