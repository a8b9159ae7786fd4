/*
 * Scales an object down uniformly until its box fits the root canvas's visible area.
 */
#include "engine/render/canvas_fit.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/render/canvas.h"

namespace engine {

void CanvasFit::Fit() {
    const Canvas* canvas = RootCanvasOf(*GetGameObject());
    if (!canvas || Size.x <= 0 || Size.y <= 0) return;
    // Kept from the first fit: scaling the current value would shrink it again every frame.
    if (!_ownScale) _ownScale = GetTransform().LocalScale();
    const Vec2 room = canvas->VisibleSize() - Margin * 2;
    _shrink = std::clamp(std::min(room.x / Size.x, room.y / Size.y), 0.01f, 1.0f);
    GetTransform().SetLocalScale(*_ownScale * _shrink);
}

}  // namespace engine
