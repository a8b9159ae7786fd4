// What drawing the menu costs on the software renderer, without a window
// system in between: building the draw list, drawing it with every picture
// already rasterised, and the first frame (every picture rasterised anew).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/command_line.h"
#include "app/game_app.h"
#include "engine/platform/sdl/offscreen_renderer.h"
#include "engine/render/draw_list.h"

namespace {

app::GameApp& Menu() {
    static app::GameApp* game = [] {
        static std::string data = (std::filesystem::temp_directory_path() / "polyanka_draw_bench").string();
        const char* argv[] = {"polyanka", "--headless", "--size",     "1280x800",    "--seed",
                              "1",        "--data-dir", data.c_str(), "--cache-dir", "none"};
        auto* g = new app::GameApp();
        if (!g->Init(app::ParseCommandLine(10, argv))) std::abort();
        for (int i = 0; i < 30; ++i) g->Step();
        return g;
    }();
    return *game;
}

void BuildDrawList(benchmark::State& state) {
    auto& runtime = Menu().Runtime();
    engine::DrawList list;
    for (auto _ : state) {
        list.Build(runtime);
        benchmark::DoNotOptimize(list.Items().data());
    }
    state.counters["items"] = static_cast<double>(list.Items().size());
}

void DrawWarm(benchmark::State& state) {
    auto& runtime = Menu().Runtime();
    engine::DrawList list;
    list.Build(runtime);
    engine::OffscreenRenderer offscreen;
    std::string error;
    offscreen.Render(list, 1280, 800, error);
    for (auto _ : state) offscreen.Render(list, 1280, 800, error);
}

void DrawFirstFrame(benchmark::State& state) {
    auto& runtime = Menu().Runtime();
    engine::DrawList list;
    list.Build(runtime);
    std::string error;
    for (auto _ : state) {
        engine::OffscreenRenderer offscreen;
        offscreen.Render(list, 1280, 800, error);
    }
}

}  // namespace

BENCHMARK(BuildDrawList)->Unit(benchmark::kMicrosecond);
BENCHMARK(DrawWarm)->Unit(benchmark::kMillisecond);
BENCHMARK(DrawFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_MAIN();
