#pragma once

#include "engine/core/automation_goal.h"
#include "engine/input/pointer_handler.h"
#include "framework/base_controller.h"
#include "framework/game_services.h"

// An object the child taps. A press on its collider reaches the controller's
// OnClick, unless the play-time limit blocks the games.
template <class T, class T1>
class ClickedModel : public BaseModel<T, T1>,
                     public engine::PointerHandler,
                     public engine::ReportsAutomationGoal {
  public:
    // For the game's own use (the search game scales the object's picture in
    // the speech bubble by its x).
    engine::Vec2 CustomScale{1, 1};

    void OnPointerDown(const engine::PointerEvent&) override {
        if (GameServices::GameIsBlocked() || !this->controller) return;
        this->controller->OnClick.Raise(Self());
    }

    // Whether the controller would take a tap on this object now as right.
    engine::AutomationGoal Goal() const override {
        T* c = this->controller.Get();
        return engine::AutomationGoal::Tap(c && c->TapIsRight(const_cast<ClickedModel*>(this)->Self()));
    }

  private:
    T1* Self() { return static_cast<T1*>(this); }
};
