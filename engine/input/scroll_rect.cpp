#include "engine/input/scroll_rect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"

namespace engine {

namespace {
// Below this speed (local units per second) a carried list stops.
constexpr float kStopSpeed = 5;
// How quickly the measured speed follows the finger (per second).
constexpr float kSpeedFollow = 10;
}  // namespace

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

float ScrollRect::ContentY() const {
    return Content ? Content->GetTransform().LocalPosition().y : 0;
}

bool ScrollRect::MoveTo(float y) {
    if (!Content || Travel <= 0) return false;
    const float held = std::clamp(y, ContentTop, ContentTop + Travel);
    Vec3 p = Content->GetTransform().LocalPosition();
    p.y = held;
    Content->GetTransform().SetLocalPosition(p);
    return held == y;
}

void ScrollRect::OnPointerDown(const PointerEvent& e) {
    // A finger on a carried list stops it where it is.
    _dragging = true;
    _velocity = 0;
    _lastY = e.world.y;
    _previousContentY = ContentY();
}

void ScrollRect::OnDrag(const PointerEvent& e) {
    if (!_dragging) return;
    const float dy = e.world.y - _lastY;
    _lastY = e.world.y;
    MoveTo(ContentY() + dy);
}

void ScrollRect::OnPointerUp(const PointerEvent&) {
    _dragging = false;
    if (!Inertia || std::fabs(_velocity) < kStopSpeed) _velocity = 0;
}

void ScrollRect::Update() {
    const float dt = Time::DeltaTime();
    if (dt <= 0) return;
    if (_dragging) {
        // The finger's speed, smoothed over the last few frames: a finger held
        // still before it lets go leaves no speed behind.
        const float measured = (ContentY() - _previousContentY) / dt;
        _velocity += (measured - _velocity) * std::min(1.0f, dt * kSpeedFollow);
        _previousContentY = ContentY();
        return;
    }
    if (_velocity == 0) return;
    if (!MoveTo(ContentY() + _velocity * dt)) {
        _velocity = 0;  // at an end
        return;
    }
    _velocity *= std::pow(DecelerationRate, dt);
    if (std::fabs(_velocity) < kStopSpeed) _velocity = 0;
}

}  // namespace engine
