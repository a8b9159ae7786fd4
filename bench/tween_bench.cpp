// Frame cost of the tween engine: a bare runtime with 1,000 objects, with and
// without 1,000 running tweens on them. Time per iteration is one frame.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/tween/tweens.h"

namespace {

constexpr int kObjects = 1000;
constexpr float kFrame = 1.0f / 60.0f;

std::vector<engine::GameObject*> MakeObjects() {
    std::vector<engine::GameObject*> objects;
    objects.reserve(kObjects);
    for (int i = 0; i < kObjects; ++i) {
        auto* o = engine::GameObject::Create("o" + std::to_string(i));
        o->GetTransform().SetLocalPosition({static_cast<float>(i % 40), static_cast<float>(i / 40), 0});
        objects.push_back(o);
    }
    return objects;
}

// Half the objects move, half pulse their scale; all loop forever (yoyo) with
// staggered lengths so cycles end on different frames.
void StartTweens(const std::vector<engine::GameObject*>& objects) {
    using engine::Tweens;
    for (int i = 0; i < kObjects; ++i) {
        engine::GameObject* o = objects[i];
        float duration = 0.5f + 0.001f * static_cast<float>(i % 500);
        auto h = i % 2 == 0 ? Tweens::LocalMove(o, o->GetTransform().LocalPosition() + engine::Vec3{0, 1, 0},
                                                duration)
                            : Tweens::Scale(o, 1.2f, duration);
        h->SetEase(engine::Ease::InOutSine)->SetLoops(-1, engine::LoopType::Yoyo);
    }
}

void BM_FrameWith1000Tweens(benchmark::State& state) {
    engine::Runtime runtime;
    auto objects = MakeObjects();
    StartTweens(objects);
    runtime.Tick(kFrame);  // first updates: capture start values
    for (auto _ : state) runtime.Tick(kFrame);
    state.SetItemsProcessed(state.iterations() * kObjects);
    state.counters["tweens"] = static_cast<double>(engine::Tweens::Manager().ActiveCount());
}
BENCHMARK(BM_FrameWith1000Tweens)->Unit(benchmark::kMicrosecond);

// The same frame with no tweens: the difference is the tween engine's share.
void BM_FrameWithoutTweens(benchmark::State& state) {
    engine::Runtime runtime;
    auto objects = MakeObjects();
    runtime.Tick(kFrame);
    for (auto _ : state) runtime.Tick(kFrame);
    benchmark::DoNotOptimize(objects.data());
}
BENCHMARK(BM_FrameWithoutTweens)->Unit(benchmark::kMicrosecond);

// Churn: every frame 1,000 short tweens are made, and the previous frame's finish.
void BM_FrameMaking1000ShortTweens(benchmark::State& state) {
    engine::Runtime runtime;
    auto objects = MakeObjects();
    for (auto _ : state) {
        for (engine::GameObject* o : objects) engine::Tweens::Scale(o, 1.1f, 0);
        runtime.Tick(kFrame);
    }
    state.SetItemsProcessed(state.iterations() * kObjects);
}
BENCHMARK(BM_FrameMaking1000ShortTweens)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
