#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "presentation/stars_controller.h"

namespace engine {
class GameObject;
}

// One slot of a rating row: its number (1 for the leftmost) and the filled-star
// picture the row shows or hides.
class StarPlace : public engine::Component {
  public:
    engine::Ref<engine::GameObject> Star;
    int Num = 0;

    void SetController(StarsController* controller) { _controller = controller; }

    // Bound to the slot's tap: tells the row which slot it was.
    void StarClick();

  private:
    engine::Ref<StarsController> _controller;
};
