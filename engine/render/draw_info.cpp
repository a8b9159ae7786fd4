/*
 * Sums up an object's drawing state and finds its place on the screen. The description is gathered
 * from the object's enabled drawables, then the draws flag is withdrawn if the object is inactive
 * or a canvas above it is disabled.
 */
#include "engine/render/draw_info.h"

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/render/drawable.h"
#include "engine/tween/alpha_target.h"

namespace engine {

DrawInfo DescribeDrawing(const GameObject& object) {
    DrawInfo info;
    bool haveAlpha = false;
    for (const auto& c : object.Components()) {
        if (c->LifeToken().expired() || !c->Enabled()) continue;
        auto* drawable = dynamic_cast<const IDrawable*>(c.get());
        if (!drawable) continue;
        info.draws = true;
        drawable->Describe(info);
        // Alpha is read only from components that are also drawable, and the first one found keeps
        // its value.
        if (auto* a = dynamic_cast<const IAlphaTarget*>(c.get()); a && !haveAlpha) {
            info.alpha = a->Alpha();
            haveAlpha = true;
        }
    }
    // A drawable on an inactive object still tells its picture and text, but
    // it does not draw.
    if (!object.ActiveInHierarchy() || (CanvasOf(object) && !CanvasChainEnabled(object))) info.draws = false;
    return info;
}

Vec2 ScreenPositionOf(const GameObject& object) {
    Vec3 pos = object.GetTransform().Position();
    // The outermost canvas is asked because its units are the ones the draw list uses too.
    if (const Canvas* canvas = RootCanvasOf(object)) return canvas->WorldToScreen(pos);
    if (const Camera* cam = Camera::Main()) return cam->WorldToScreen(pos);
    return {0, 0};
}

}  // namespace engine
