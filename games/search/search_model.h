#pragma once

#include <vector>

#include "engine/core/object.h"
#include "framework/clicked_model.h"

class SearchController;
namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine

// A toy hidden somewhere in the garden; CustomScale.x is the size of its
// picture in the speech bubble.
class SearchModel : public ClickedModel<SearchController, SearchModel> {
  public:
    // Where it may be hidden.
    std::vector<engine::Ref<engine::GameObject>> PlaceVariants;
    // Its picture, copied into the bubble when it is asked for.
    engine::Ref<engine::SpriteRenderer> CurrentSprite;
    // True while it is the toy asked for.
    bool isCorrectItem = false;
};
