#pragma once

#include "framework/movement_model_controller.h"
#include "games/cooking/cooking_model.h"
#include "games/cooking/cooking_parent.h"

// The Cooking game: ingredients go into the bowl. A right drop hops the
// ingredient in, cracks an egg or pours a pourable one; ingredients with a
// sound of their own make it as they go in, and also when dropped wrongly.
class CookingController : public MovementModelController<CookingController, CookingModel> {
  public:
    // The state an egg's animators play.
    static constexpr const char* Crack = "Crack";

    void AdditionalLogic(CookingModel* model, bool isTruePos) override;
    engine::Vec3 GetStartPosition(CookingModel* model) override;

  private:
    void GoIn(CookingModel* model);
    static void PlayOwnSound(CookingModel* model);
};
