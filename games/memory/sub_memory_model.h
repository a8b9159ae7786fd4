#pragma once

#include "engine/core/automation_goal.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/input/pointer_handler.h"

class MemoryModel;
namespace engine {
class Collider2D;
class SpriteRenderer;
}  // namespace engine

// One choice picture under a vanished object. The right one answers through
// its object; a wrong one shakes and is answered at once, every time.
class SubMemoryModel : public engine::Component,
                       public engine::PointerHandler,
                       public engine::ReportsAutomationGoal {
  public:
    engine::Ref<engine::Collider2D> Collider;
    engine::Ref<MemoryModel> ParentModel;
    engine::Ref<engine::SpriteRenderer> Sprite;
    // This choice shows the vanished object.
    bool isTrue = false;

    void OnPointerDown(const engine::PointerEvent& e) override;
    engine::AutomationGoal Goal() const override;
};
