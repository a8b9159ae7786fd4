/*
 * Derives a target's box from its object's current position plus a stored size and offset, so the
 * tested area follows the object.
 */
#include "framework/drop_area.h"

#include <algorithm>

#include "engine/core/game_object.h"

engine::Rect DropArea::WorldBox() const {
    const engine::Vec3 at = GetTransform().Position();
    return Centred({at.x + Offset.x, at.y + Offset.y}, Size);
}

bool DropArea::Contains(engine::Vec3 world) const {
    return WorldBox().Contains({world.x, world.y});
}

engine::Rect DropArea::Around(const engine::Rect& a, const engine::Rect& b) {
    // Far edges are position plus size, so they are summed before comparing: spans 0 to 2 and 5 to
    // 6 give 0 to 6, gap included.
    return engine::Rect::FromCorners({std::min(a.X, b.X), std::min(a.Y, b.Y)},
                                     {std::max(a.X + a.W, b.X + b.W), std::max(a.Y + a.H, b.Y + b.H)});
}

engine::Rect DropArea::Centred(engine::Vec2 centre, engine::Vec2 size) {
    return {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
}

void DropArea::Cover(const engine::Rect& box) {
    const engine::Vec3 at = GetTransform().Position();
    const engine::Vec2 c = box.Center();
    Size = {box.W, box.H};
    // Measured from where the object stands now; moving it later carries the box along.
    Offset = {c.x - at.x, c.y - at.y};
}
