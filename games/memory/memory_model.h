#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "framework/clicked_model.h"

class MemoryController;
class SubMemoryModel;
namespace engine {
class SpriteRenderer;
}

// One pictured object of a set. It is never tapped itself (its collider stays
// off): when it vanishes, the child answers on its row of choice pictures.
class MemoryModel : public ClickedModel<MemoryController, MemoryModel> {
  public:
    // Where the object stands; the right choice flies back to it.
    engine::Vec3 StartPosition;
    // Transparent until its set is played.
    engine::Ref<engine::SpriteRenderer> CurrentSprite;
    // The choices offered when this object vanishes; inactive until then.
    std::vector<SubMemoryModel*> SubMemoryModels;
    // The choice tapped last.
    SubMemoryModel* ClickedModel = nullptr;
    // Which choice receives this object's picture.
    int NumberInParent = 0;
    // Picked to vanish; after a tap, whether the tapped choice was the right one.
    bool isCorrect = false;

    void Click();
};
