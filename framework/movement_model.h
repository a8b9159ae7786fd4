#pragma once

#include "engine/core/automation_goal.h"
#include "engine/core/game_object.h"
#include "engine/input/pointer_handler.h"
#include "engine/render/camera.h"
#include "framework/base_controller.h"
#include "framework/drop_area.h"
#include "framework/game_services.h"
#include "framework/model_data.h"

// An object the child drags. It follows the pointer at depth -7 and tells its
// controller when it is picked up and released; nothing happens while the
// play-time limit blocks the games.
template <class T, class T1>
class MovementModel : public BaseModel<T, T1>,
                      public engine::PointerHandler,
                      public engine::ReportsAutomationGoal {
  public:
    ModelData Data;
    // Where the object is attached whenever it goes back to its start.
    engine::Ref<engine::GameObject> DefaultParent;

    void OnPointerDown(const engine::PointerEvent&) override {
        if (GameServices::GameIsBlocked() || !this->controller) return;
        this->controller->OnClick.Raise(Self());
    }

    void OnDrag(const engine::PointerEvent& e) override {
        if (GameServices::GameIsBlocked()) return;
        engine::Camera* camera = engine::Camera::Main();
        if (!camera) return;
        engine::Vec3 world = camera->ScreenToWorld(e.screen);
        Data.MousePosition = {world.x, world.y};
        this->GetTransform().SetPosition({world.x, world.y, -7});
    }

    void OnPointerUp(const engine::PointerEvent&) override {
        if (GameServices::GameIsBlocked() || !this->controller) return;
        this->controller->OnDrop.Raise(Self());
    }

    // The centre of where the controller would accept this piece now.
    engine::AutomationGoal Goal() const override {
        T* c = this->controller.Get();
        if (!c) return {};
        T1* self = const_cast<MovementModel*>(this)->Self();
        const engine::Vec3 at = c->GetTargetPosition(self);
        // A box the controller takes the drop anywhere in: the target as the
        // child sees it, or else the tolerance around its middle.
        const engine::Vec2 b = c->Bounds();
        engine::Rect box{at.x - b.x, at.y - b.y, 2 * b.x, 2 * b.y};
        if (const DropArea* area = c->TargetArea(self)) box = area->WorldBox();
        return engine::AutomationGoal::DropAt({at.x, at.y}, box.Min(), box.Max());
    }

  private:
    T1* Self() { return static_cast<T1*>(this); }
};

// One slot of a set; its Models wait (at scale zero) as its children.
template <class T, class T1>
class MovementObjectParent : public BaseParent<T, T1> {};
