#pragma once

#include <vector>

#include "framework/movement_model_controller.h"
#include "games/colors/colors_model.h"
#include "games/colors/colors_parent.h"

// The Colors game: each thing goes into the basket of its colour. A right drop
// answers with a second, softer sound a moment after the usual one, and once
// the game is won the characters stop reacting to taps.
class ColorsController : public MovementModelController<ColorsController, ColorsModel> {
  public:
    // The box sound follows a right drop after this long; leaving the scene
    // before then drops it with the other tweens.
    static constexpr float kSmallBoxDelay = 0.3f;

    // Scene data: where the things that land in each basket come to rest in
    // turn, from where they land (world units), so that they lie side by side
    // inside it instead of on one spot.
    std::vector<std::vector<engine::Vec2>> _restSpots;

    void Win() override;
    void AdditionalLogic(ColorsModel* model, bool isTruePos) override;
    engine::Vec3 GetStartPosition(ColorsModel* model) override;

  private:
    // How many things each basket holds.
    std::vector<int> _landed;
};
