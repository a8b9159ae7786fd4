/*
 * Turns the component's fields into one draw item and offers its picture path to a description
 * that has none yet.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/draw_context.h"
#include "engine/render/draw_info.h"

namespace engine {

void SpriteRenderer::CollectDraw(DrawContext& context) {
    if (Sprite.empty()) return;
    DrawItem item;
    item.Kind = DrawKind::Sprite;
    item.Picture = Sprite;
    item.Size = Size;
    item.Tint = Tint;
    item.FlipX = FlipX;
    item.FlipY = FlipY;
    item.PreserveAspect = true;
    DrawPlacement at = DrawPlacement::Of(GetTransform());
    // Set after the placement is built, so these fields replace whatever Of filled in.
    at.SortingOrder = SortingOrder;
    at.Layer = Layer;
    context.Add(item, at);
}

void SpriteRenderer::Describe(DrawInfo& info) const {
    if (info.sprite.empty()) info.sprite = Sprite;
}

}  // namespace engine
