/*
 * Requests name a bubble by number and must pass HasBubble before any list is indexed. Showing and
 * hiding then hand Animations the whole way point list, from which it picks that bubble's points.
 */
#include "framework/bubble_controller.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/sprite_renderer.h"
#include "framework/animations.h"
#include "framework/game_services.h"

// Both lists must reach b and hold non-null entries, so a bubble without a picture is refused even
// for showing. The bounds are tested first because && stops before the indexing.
bool BubbleController::HasBubble(int b) const {
    bool ok = b >= 0 && b < static_cast<int>(_bubbles.size()) &&
              b < static_cast<int>(_inBubblesSprite.size()) && _bubbles[b] && _inBubblesSprite[b];
    if (!ok) engine::Log::Error("[BubbleController] no bubble " + std::to_string(b));
    return ok;
}

// Only the image is taken over; the bubble's own renderer keeps its transform.
void BubbleController::SetSprite(int bubbleNumber, engine::SpriteRenderer* newSprite) {
    if (!newSprite || !HasBubble(bubbleNumber)) return;
    _inBubblesSprite[bubbleNumber]->Sprite = newSprite->Sprite;
}

void BubbleController::SetScaleForBubblesSprite(int bubbleNumber, float s) {
    if (!HasBubble(bubbleNumber)) return;
    _inBubblesSprite[bubbleNumber]->GetTransform().SetLocalScale({s, s, s});
}

// The scaling argument is ignored: the sizes are fixed in Animations.
void BubbleController::ShowBubble(int parentNumber, float) {
    if (!HasBubble(parentNumber)) return;
    Animations::ShowBubble(_bubbles[parentNumber], _allPositionForBubbles, parentNumber);
    GameServices::PlaySound(ESoundName::MagicShineLightSpell03);
}

void BubbleController::HideBubble(int parentNumber, float) {
    if (!HasBubble(parentNumber)) return;
    Animations::HideBubble(_bubbles[parentNumber], _allPositionForBubbles, parentNumber);
}
