/*
 * Builds a small drag game inside an engine runtime and gives tests frame stepping, a scripted
 * pointer drag and lookups for where a model starts and belongs. Build comes first: it sets seed,
 * audio and screen, loads the scene through MakeScene, lets it run and undoes the start shuffle.
 * Until then the controller, tutor, window and back pointers are null. The slot index ties
 * everything together, since start, target, parent and ParentNumber all use the same k.
 */
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/input/box_collider2d.h"
#include "engine/input/pointer_router.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "framework/movement_model_controller.h"
#include "parental/block_timer.h"
#include "shell/audio_controller.h"
#include "tests/support/recording_audio.h"

class TestController;
class TestModel : public MovementModel<TestController, TestModel> {};
class TestParent : public MovementObjectParent<TestController, TestModel> {};
// The three classes add nothing of their own, so tests built on them exercise the framework
// templates directly. The forward declaration above is needed because the templates take each
// other's final types.
class TestController : public MovementModelController<TestController, TestModel> {};

// Stands in for the tutorial hand: counts what the game asks of it.
class FakeTutor : public engine::Component, public TutorSignals {
  public:
    // Subscriptions follow the enabled state, so the lists and the counter stand still while the
    // tutor object is inactive. The swipe signal's flag is dropped; only its object is kept.
    void OnEnable() override {
        OnChangeTarget.Add(this, [this](engine::GameObject* o) { targets.push_back(o); });
        OnPlaySwipeTutor.Add(this, [this](engine::GameObject* o, bool) { swipes.push_back(o); });
        OnStopOldTutor.Add(this, [this] { ++stops; });
    }
    void OnDisable() override {
        OnChangeTarget.Remove(this);
        OnPlaySwipeTutor.Remove(this);
        OnStopOldTutor.Remove(this);
    }
    std::vector<engine::GameObject*> targets, swipes;
    int stops = 0;
};

// Three slots, three objects per slot, start slots along the bottom and
// targets along the top, 100 screen pixels per world unit.
class DragGameTest : public ::testing::Test {
  public:
    static constexpr int kParents = 3;
    static constexpr int kPerParent = 3;

    void Build(int winScore) {
        engine::Random::InitState(5);
        audio.Configure(testsupport::AllGroupNames());
        engine::Screen::SetSize(1920, 1080);
        // winScore is captured by copy because the runtime keeps the builder after Build has
        // returned and runs it again on a later load.
        rt.SetBuildList({{"game", [this, winScore](engine::Scene&) { MakeScene(winScore); }}});
        rt.LoadSceneNow(0);
        Frame(40);  // the first set has grown to full size
        // The start shuffle trades the slots' places; the tests want each
        // slot's objects back on the start slot of their number.
        Unstack();
    }

    // Moves only the parents; their models are children and travel along. It pairs parents[k] with
    // start slot k, so there must be at least as many start positions as parents. Tests rely on
    // this for StartOf to give a model's real place.
    void Unstack() {
        for (size_t k = 0; k < controller->parents.size(); ++k)
            controller->parents[k]->GetTransform().SetPosition(
                controller->StartPositions()[k]->GetTransform().Position());
    }

    void MakeScene(int winScore) {
        using engine::GameObject;
        GameObject::Create("BlockTimer")->AddComponent<Nivra::Timer::BlockTimer>();
        GameObject::Create("AudioController")->AddComponent<AudioController>();
        auto* cam = GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->GetTransform().SetPosition({0, 0, -10});
        cam->AddComponent<engine::Camera>()->OrthographicSize = 5.4f;
        auto* tutorObject = GameObject::Create("Tutor");
        tutor = tutorObject->AddComponent<FakeTutor>();
        tutor->TimeDurationForTutor = 3;
        window = GameObject::Create("WinWindow");
        window->SetActive(false);
        back = GameObject::Create("BackButton");
        auto* game = GameObject::Create("Game");
        controller = game->AddComponent<TestController>();
        controller->WinScoreFromGame = winScore;
        controller->SoundNameForStart = ESoundName::Sort;
        controller->_tutorController = tutor;
        controller->WinWindow = window;
        controller->BackButton = back;
        controller->_bounds = {1, 1};
        for (int k = 0; k < kParents; ++k) {
            // The slots stand at x = -6, 0 and 6, with starts at y = -4 and targets at y = 3.
            float x = -6.0f + 6.0f * k;
            auto* start = GameObject::Create("Start" + std::to_string(k), game);
            start->GetTransform().SetPosition({x, -4, 0});
            auto* target = GameObject::Create("Target" + std::to_string(k), game);
            target->GetTransform().SetPosition({x, 3, 0});
            controller->_startPositions.push_back(start);
            controller->_targetPositions.push_back(target);
            auto* parentObject = GameObject::Create("Parent" + std::to_string(k), game);
            parentObject->GetTransform().SetPosition({x, -4, 0});
            auto* parent = parentObject->AddComponent<TestParent>();
            for (int m = 0; m < kPerParent; ++m) {
                auto* o = GameObject::Create("Model" + std::to_string(m), parentObject);
                // Models begin at zero size and the game grows them, which is why Build runs 40
                // frames, about 0.67 s, before handing over to the test.
                o->GetTransform().SetLocalScale({0, 0, 0});
                auto* model = o->AddComponent<TestModel>();
                model->controller = controller;
                // TargetOf and StartOf index the slot lists with this number, so it must stay
                // below kParents.
                model->Data.ParentNumber = k;
                model->DefaultParent = parentObject;
                auto* box = o->AddComponent<engine::BoxCollider2D>();
                model->Collider = box;
                parent->Models.push_back(model);
            }
            controller->parents.push_back(parent);
        }
    }

    void Frame(int n = 1) {
        for (int i = 0; i < n; ++i) rt.Tick(1 / 60.f);
    }
    // Adding one half before the cast rounds to the nearest frame; plain truncation would lose a
    // frame when the product lands just under a whole number. Negative times are not expected.
    void Wait(float seconds) { Frame(static_cast<int>(seconds * 60 + 0.5f)); }

    engine::Vec2 ScreenOf(engine::Vec3 world) { return engine::Camera::Main()->WorldToScreen(world); }
    engine::PointerRouter& Router() { return rt.Service<engine::PointerRouter>(); }

    // Picks the model up, drags it in a few steps to `to` and lets go there.
    void DragTo(TestModel* model, engine::Vec3 to) {
        // Taken before the press, because the model follows the pointer afterwards and its
        // position would no longer be the starting point.
        engine::Vec2 from = ScreenOf(model->GetTransform().Position());
        engine::Vec2 dest = ScreenOf(to);
        Router().InjectPress(from);
        Frame();
        // Five equal steps with a frame each, the last exactly on the destination. From x = 360 to
        // 960 the pointer passes 480, 600, 720 and 840. A single jump would give the drag code
        // only one move to react to.
        for (int i = 1; i <= 5; ++i) {
            Router().InjectMove({from.x + (dest.x - from.x) * i / 5, from.y + (dest.y - from.y) * i / 5});
            Frame();
        }
        Router().InjectRelease(dest);
        // Only one frame follows the release. A test that needs a snap or a return flight to
        // finish has to wait for it itself.
        Frame();
    }
    engine::Vec3 TargetOf(TestModel* m) {
        return controller->TargetPositions()[m->Data.ParentNumber]->GetTransform().Position();
    }
    engine::Vec3 StartOf(TestModel* m) {
        return controller->StartPositions()[m->Data.ParentNumber]->GetTransform().Position();
    }

    // Must stay above the runtime: members are destroyed in reverse order, so the audio outlives
    // the scene objects that may still use it.
    testsupport::RecordingAudio audio;
    engine::Runtime rt;
    TestController* controller = nullptr;
    FakeTutor* tutor = nullptr;
    engine::GameObject* window = nullptr;
    engine::GameObject* back = nullptr;
};
