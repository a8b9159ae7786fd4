/*
 * Submits a non-empty label as one draw item and reports its text to descriptions.
 */
#include "engine/render/text.h"

#include "engine/render/draw_context.h"
#include "engine/render/draw_info.h"

namespace engine {

void Text::CollectDraw(DrawContext& context) {
    if (Value.empty()) return;
    DrawItem item;
    item.Kind = DrawKind::Text;
    item.Text = Value;
    item.Font = Font;
    item.FontSize = FontSize;
    item.Alignment = Alignment;
    item.Size = Box;
    item.Tint = Color;
    context.Add(item, DrawPlacement::Of(GetTransform()));
}

void Text::Describe(DrawInfo& info) const {
    // The flag marks the slot as taken, so even an empty first label keeps later ones out.
    if (!info.hasText) {
        info.hasText = true;
        info.text = Value;
    }
}

}  // namespace engine
