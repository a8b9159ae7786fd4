#pragma once

#include "framework/movement_model.h"

class PlaceController;
namespace engine {
class SpriteRenderer;
}

// A thing of the room; its silhouette marks where it belongs.
class PlaceModel : public MovementModel<PlaceController, PlaceModel> {
  public:
    // The silhouette at the thing's place: its world position is the drop target.
    engine::Ref<engine::SpriteRenderer> SpritePlace;

    void SetPlaceVisible(bool visible);
};
