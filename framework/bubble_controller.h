#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine

// The speech bubbles of a scene: bubble b, its picture, and four way points per
// bubble (4b where it rests hidden ... 4b + 3 where it rests shown).
class BubbleController : public engine::Component {
  public:
    std::vector<engine::GameObject*> _bubbles;
    std::vector<engine::SpriteRenderer*> _inBubblesSprite;
    std::vector<engine::Vec3> _allPositionForBubbles;

    void SetSprite(int bubbleNumber, engine::SpriteRenderer* newSprite);
    void SetScaleForBubblesSprite(int bubbleNumber, float spriteScaleInBubble);
    void ShowBubble(int parentNumber, float customScaling);
    void HideBubble(int parentNumber, float customScaling);

  private:
    bool HasBubble(int b) const;
};
