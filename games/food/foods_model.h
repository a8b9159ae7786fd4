#pragma once

#include "engine/render/skeleton/skeleton_animation.h"
#include "framework/movement_model.h"

class FoodsController;
namespace engine {
class SpriteRenderer;
}

// One food a guest may ask for; dropped on that guest, the guest eats it.
class FoodsModel : public MovementModel<FoodsController, FoodsModel> {
  public:
    // Its picture, copied into the asking guest's bubble.
    engine::Ref<engine::SpriteRenderer> CurrentSprite;
    // The guest who eats it.
    engine::Ref<engine::SkeletonAnimation> Character;
};
