#pragma once

#include "framework/movement_model_controller.h"
#include "games/forms/forms_model.h"
#include "games/forms/forms_parent.h"

// The Forms game: each shape goes into the hole of the board it fits. Once the
// game is won the characters stop reacting to taps.
class FormsController : public MovementModelController<FormsController, FormsModel> {
  public:
    void Win() override;
    engine::Vec3 GetStartPosition(FormsModel* model) override;
};
