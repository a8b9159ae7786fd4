// What drawing the menu costs on the software renderer, without a window
// system in between: the animated menu frame by frame, building the draw
// list, drawing it with every picture already rasterised, and the first frame
// (every picture rasterised anew).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "app/command_line.h"
#include "app/game_app.h"
#include "engine/platform/sdl/offscreen_renderer.h"
#include "engine/platform/sdl/sdl_renderer.h"
#include "engine/render/draw_list.h"

namespace {

// A headless 1280x800 game on the data in `data`, `frames` frames in.
app::GameApp* StartGame(const std::filesystem::path& data, int frames) {
    const std::string dir = data.string();
    const char* argv[] = {"polyanka", "--headless", "--size",    "1280x800",    "--seed",
                          "1",        "--data-dir", dir.c_str(), "--cache-dir", "none"};
    auto* g = new app::GameApp();
    if (!g->Init(app::ParseCommandLine(10, argv))) std::abort();
    for (int i = 0; i < frames; ++i) g->Step();
    return g;
}

app::GameApp& Menu() {
    static app::GameApp* game = StartGame(std::filesystem::temp_directory_path() / "polyanka_draw_bench", 30);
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

// Frames of a game one frame at a time, each drawn over the last as a window
// with software drawing does: the time per frame, and the shares of the
// screen drawn again and changed.
void Animate(benchmark::State& state, app::GameApp& game) {
    engine::DrawList list;
    engine::OffscreenRenderer offscreen;
    std::string error;
    list.Build(game.Runtime());
    offscreen.Render(list, 1280, 800, error);
    offscreen.Drawer()->CountChangedPixels(true);
    double redrawn = 0, changed = 0;
    for (auto _ : state) {
        game.Step();
        list.Build(game.Runtime());
        offscreen.RenderChanges(list, 1280, 800, error);
        if (!offscreen.Drawer()->Damage().empty()) redrawn += offscreen.Drawer()->DamageShare();
        changed += static_cast<double>(offscreen.Drawer()->ChangedPixels()) / (1280.0 * 800.0);
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["redrawn_share"] = redrawn / frames;
    state.counters["changed_share"] = changed / frames;
}

app::GameApp* FreshGame(const char* name, bool consentGiven, int frames) {
    auto data = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    if (consentGiven)
        std::ofstream(data / "settings.json")
            << R"({"version": 1, "values": {"IsPrivacyAgree": {"type": "int", "value": 1}}})";
    return StartGame(data, frames);
}

// The menu a family sees after the first start (consent given, splash and
// film over), animating. Its own game, so the other benchmarks' menu stays
// where it is.
void AnimatedMenuFrame(benchmark::State& state) {
    static app::GameApp* game = FreshGame("polyanka_animated_bench", true, 900);
    Animate(state, *game);
}

// The first start: the consent panel over the animated menu.
void ConsentFrame(benchmark::State& state) {
    static app::GameApp* game = FreshGame("polyanka_consent_bench", false, 300);
    Animate(state, *game);
}

}  // namespace

BENCHMARK(AnimatedMenuFrame)->Unit(benchmark::kMillisecond)->Iterations(1200);
BENCHMARK(ConsentFrame)->Unit(benchmark::kMillisecond)->Iterations(1200);
BENCHMARK(BuildDrawList)->Unit(benchmark::kMicrosecond);
BENCHMARK(DrawWarm)->Unit(benchmark::kMillisecond);
BENCHMARK(DrawFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_MAIN();
