/*
 * Turns a UI picture's fields into one draw item placed at its object's transform, or none when
 * the Sprite path is empty.
 */
#include "engine/render/image.h"

#include "engine/render/draw_context.h"
#include "engine/render/draw_info.h"

namespace engine {

void Image::CollectDraw(DrawContext& context) {
    if (Sprite.empty()) return;
    DrawItem item;
    item.Kind = DrawKind::Image;
    item.Picture = Sprite;
    item.Size = Size;
    item.Tint = Color;
    item.PreserveAspect = PreserveAspect;
    item.Fill = Fill;
    // Clamped on the item only, so the FillAmount field keeps the value it was given.
    item.FillAmount = Clamp01(FillAmount);
    item.FillClockwise = FillClockwise;
    // An empty pie draws nothing at all.
    if (Fill == FillMethod::Radial360 && item.FillAmount <= 0) return;
    context.Add(item, DrawPlacement::Of(GetTransform()));
}

void Image::Describe(DrawInfo& info) const {
    // A sprite already reported in info is kept.
    if (info.sprite.empty()) info.sprite = Sprite;
}

}  // namespace engine
