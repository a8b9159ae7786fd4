#pragma once

#include "engine/core/math.h"
#include "framework/movement_model.h"

class SortingController;

// A food to put away. Its engine tag ("fridge" or "cupboard") names where it
// belongs; Data.ParentNumber selects that target and the start place it goes
// back to after a wrong drop.
class SortingModel : public MovementModel<SortingController, SortingModel> {
  public:
    // The scale it takes when it is stored.
    engine::Vec2 CustomFinalScale{1, 1};
};
