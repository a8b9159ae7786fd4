/*
 * Places an object at a fraction of half the visible canvas plus an offset, keeping its z; without
 * a canvas it stays put.
 */
#include "engine/render/canvas_anchor.h"

#include "engine/core/game_object.h"
#include "engine/render/canvas.h"

namespace engine {

void CanvasAnchor::Place() {
    const Canvas* canvas = RootCanvasOf(*GetGameObject());
    if (!canvas) return;
    Vec2 half = canvas->VisibleSize() * 0.5f;
    Vec3 p = GetTransform().Position();
    GetTransform().SetPosition({Anchor.x * half.x + Offset.x, Anchor.y * half.y + Offset.y, p.z});
}

}  // namespace engine
