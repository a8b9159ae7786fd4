#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/input/box_collider2d.h"
#include "engine/input/pointer_handler.h"
#include "engine/input/pointer_router.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"

namespace engine::test {

// Writes every pointer call it gets into a shared journal: "Name.Down" ...
class PointerProbe : public Component, public PointerHandler {
  public:
    PointerProbe(std::vector<std::string>* journal, std::string name)
        : _journal(journal), _name(std::move(name)) {}
    void OnPointerDown(const PointerEvent& e) override { Note("Down", e); }
    void OnDrag(const PointerEvent& e) override { Note("Drag", e); }
    void OnPointerUp(const PointerEvent& e) override { Note("Up", e); }
    void OnPointerClick(const PointerEvent& e) override { Note("Click", e); }
    PointerEvent last;

  private:
    void Note(const char* what, const PointerEvent& e) {
        last = e;
        _journal->push_back(_name + "." + what);
    }
    std::vector<std::string>* _journal;
    std::string _name;
};

// 1920x1080 with a camera at the origin showing 5 units up and down (108 px
// per unit), so world (0, 0) is pixel (960, 540).
class InputFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        Screen::SetSize(1920, 1080);
        Make("Cam", {0, 0, -10})->AddComponent<Camera>()->OrthographicSize = 5;
    }
    void TearDown() override { Screen::SetSize(1920, 1080); }

    GameObject* Make(const std::string& name, Vec3 pos = {}, GameObject* parent = nullptr) {
        GameObject* o = GameObject::Create(name, parent);
        o->GetTransform().SetLocalPosition(pos);
        return o;
    }
    // A world object with a 1x1 box and a probe.
    GameObject* Target(const std::string& name, Vec3 pos, GameObject* parent = nullptr) {
        GameObject* o = Make(name, pos, parent);
        o->AddComponent<BoxCollider2D>();
        o->AddComponent<PointerProbe>(&journal, name);
        return o;
    }
    static Vec2 Px(Vec2 world) { return {960 + world.x * 108, 540 - world.y * 108}; }
    PointerRouter& Router() { return runtime.Service<PointerRouter>(); }
    void Frame() { runtime.Tick(1 / 60.f); }

    // Before the runtime: tearing the objects down still tells the handlers.
    std::vector<std::string> journal;
    Runtime runtime;
};

}  // namespace engine::test
