// What a frame costs the engine before any pixel is drawn, for 1k, 10k and 30k
// pictures on a canvas, half of them moving and half pulsing in endless
// tweens: the tween update plus the draw list built from the scene. The list
// alone is measured too, so the two shares can be told apart.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/render/canvas.h"
#include "engine/render/draw_list.h"
#include "engine/render/image.h"
#include "engine/render/screen.h"
#include "engine/tween/tweens.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Pictures in rows of 100 under a few groups, as a real scene nests them.
void MakeScene(int count) {
    engine::Screen::SetSize(1280, 800);
    auto* root = engine::GameObject::Create("Canvas");
    root->AddComponent<engine::Canvas>()->ReferenceSize = {1280, 800};
    engine::GameObject* group = nullptr;
    for (int i = 0; i < count; ++i) {
        if (i % 100 == 0) group = engine::GameObject::Create("Row" + std::to_string(i / 100), root);
        auto* o = engine::GameObject::Create("Picture" + std::to_string(i), group);
        o->GetTransform().SetLocalPosition(
            {static_cast<float>(i % 100) * 12 - 600, static_cast<float>(i / 100 % 60) * 12 - 360, 0});
        auto* image = o->AddComponent<engine::Image>();
        image->Sprite = "pictures/menu/background.svg";
        image->Size = {10, 10};
        float duration = 0.5f + 0.001f * static_cast<float>(i % 500);
        auto h = i % 2 == 0 ? engine::Tweens::LocalMove(
                                  o, o->GetTransform().LocalPosition() + engine::Vec3{0, 5, 0}, duration)
                            : engine::Tweens::Scale(o, 1.2f, duration);
        h->SetEase(engine::Ease::InOutSine)->SetLoops(-1, engine::LoopType::Yoyo);
    }
}

void FrameWithTweens(benchmark::State& state) {
    engine::Runtime runtime;
    MakeScene(static_cast<int>(state.range(0)));
    engine::DrawList list;
    runtime.Tick(kFrame);
    list.Build(runtime);
    for (auto _ : state) {
        runtime.Tick(kFrame);
        list.Build(runtime);
        benchmark::DoNotOptimize(list.Items().data());
    }
    state.counters["items"] = static_cast<double>(list.Items().size());
}

void DrawListOnly(benchmark::State& state) {
    engine::Runtime runtime;
    MakeScene(static_cast<int>(state.range(0)));
    engine::DrawList list;
    runtime.Tick(kFrame);
    for (auto _ : state) {
        list.Build(runtime);
        benchmark::DoNotOptimize(list.Items().data());
    }
    state.counters["items"] = static_cast<double>(list.Items().size());
}

}  // namespace

BENCHMARK(FrameWithTweens)->Arg(1000)->Arg(10000)->Arg(30000)->Unit(benchmark::kMillisecond);
BENCHMARK(DrawListOnly)->Arg(1000)->Arg(10000)->Arg(30000)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
