#pragma once

#include <vector>

#include "engine/core/object.h"
#include "framework/movement_model.h"

class SizesController;
namespace engine {
class SpriteRenderer;
}

// One object of a Sizes set. Its pivot is at its foot, so that objects of
// different sizes stand on one line; Data.ParentNumber is its index in the
// row and picks both its place and its start place.
class SizesModel : public MovementModel<SizesController, SizesModel> {
  public:
    // The picture, transparent until its set is shown.
    engine::Ref<engine::SpriteRenderer> CurrentSprite;
    // The places of the object's set, by position in the row.
    std::vector<engine::Ref<engine::GameObject>> Places;
};
