/*
 * Maps Content's local y to a normalized position and back, and turns pointer drags into clamped
 * changes of it.
 */
#include "engine/input/scroll_rect.h"

#include <algorithm>

#include "engine/core/game_object.h"

namespace engine {

float ScrollRect::VerticalNormalizedPosition() const {
    // Without Content or a positive Travel this answers the rest position, which also avoids
    // dividing by zero.
    if (!Content || Travel <= 0) return 1;
    return 1 - (Content->GetTransform().LocalPosition().y - ContentTop) / Travel;
}

void ScrollRect::SetVerticalNormalizedPosition(float position) {
    if (!Content) return;
    Vec3 p = Content->GetTransform().LocalPosition();
    p.y = ContentTop + (1 - position) * Travel;
    Content->GetTransform().SetLocalPosition(p);
}

void ScrollRect::OnPointerDown(const PointerEvent& e) {
    _dragging = true;
    _lastY = e.world.y;
}

void ScrollRect::OnDrag(const PointerEvent& e) {
    if (!_dragging || Travel <= 0) return;
    const float dy = e.world.y - _lastY;
    _lastY = e.world.y;
    // Dragging up lowers the position: with Travel 1000, a dy of 100 takes 1 to 0.9, which puts
    // Content 100 units higher.
    SetVerticalNormalizedPosition(std::clamp(VerticalNormalizedPosition() - dy / Travel, 0.0f, 1.0f));
}

void ScrollRect::OnPointerUp(const PointerEvent&) {
    _dragging = false;
}

}  // namespace engine
