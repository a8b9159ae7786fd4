#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/input/pointer_router.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "parental/block_timer.h"
#include "shell/audio_controller.h"
#include "tests/support/recording_audio.h"

// A drag game's real scene, built from its layout, with silent clips and the
// long-lived pieces the scenes expect (audio facade, play-time block). Scene 1
// is an empty scene to leave to.
template <class Controller>
class DragSceneTest : public ::testing::Test {
  protected:
    using Model = typename Controller::Model;

    DragSceneTest() : rt(Options()) {}

    static engine::RuntimeOptions Options() {
        engine::RuntimeOptions o;
        o.app.assetsPath = POLYANKA_ASSETS_DIR;
        return o;
    }

    void Open(std::function<void(engine::Scene&)> build, const std::string& root, uint64_t seed) {
        engine::Random::InitState(seed);
        engine::Screen::SetSize(1920, 1080);
        audio.Configure(testsupport::AllGroupNames());
        engine::GameObject::Create("AudioController")->AddComponent<AudioController>();
        engine::GameObject::Create("BlockTimer")->AddComponent<Nivra::Timer::BlockTimer>();
        rt.SetBuildList({{"game", build}, {"elsewhere", [](engine::Scene&) {}}});
        rt.LoadSceneNow(0);
        Frames(40);  // past the first set's growing
        game = rt.FindObject(root)->template GetComponent<Controller>();
        ASSERT_NE(game, nullptr);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) rt.Tick(1 / 60.f);
    }
    void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }
    engine::Vec2 Px(engine::Vec3 world) { return engine::Camera::Main()->WorldToScreen(world); }
    engine::PointerRouter& Router() { return rt.Service<engine::PointerRouter>(); }
    engine::Vec3 At(Model* m) { return m->GetTransform().Position(); }

    // Picks the model up where it stands and lets it go at `world`.
    void Drop(Model* m, engine::Vec3 world) {
        Router().InjectPress(Px(At(m)));
        Frames(1);
        Router().InjectMove(Px(world));
        Frames(1);
        Router().InjectRelease(Px(world));
        Frames(1);
    }
    void DropRight(Model* m) { Drop(m, game->GetTargetPosition(m)); }

    // Every object of the set on screen, right, with a pause for the feedback;
    // returns how many were placed.
    int PlaySet() {
        int placed = 0;
        const std::vector<Model*> set = game->_activeModels;
        for (Model* m : set) {
            if (!m || m->Data.IsSet) continue;
            DropRight(m);
            EXPECT_TRUE(m->Data.IsSet) << m->GetGameObject()->Path();
            Frames(45);
            ++placed;
        }
        return placed;
    }

    testsupport::RecordingAudio audio;
    engine::Runtime rt;
    Controller* game = nullptr;
};
