/*
 * Converts between canvas units, screen pixels and the transform space below a canvas, and finds
 * the canvases above an object. The conversions share ScaleFactor, which depends on the screen's
 * height alone. Points from objects pass through the canvas's own transform first, so its
 * position, turn and scale do not show on the screen.
 */
#include "engine/render/canvas.h"

#include "engine/core/game_object.h"
#include "engine/render/screen.h"

namespace engine {

namespace {
float SafeDiv(float a, float b) {
    return b == 0 ? 0.0f : a / b;
}
}  // namespace

float Canvas::ScaleFactor() const {
    // A reference height of zero or less falls back to 1080, which keeps the factor usable as a
    // divisor.
    float refH = ReferenceSize.y > 0 ? ReferenceSize.y : 1080.0f;
    return static_cast<float>(Screen::Height()) / refH;
}

Vec2 Canvas::VisibleSize() const {
    float k = ScaleFactor();
    // With the default reference, a 1280x720 screen gives k = 720 / 1080 = 2/3 and a visible size
    // of 1920x1080.
    return {Screen::Width() / k, Screen::Height() / k};
}

Vec2 Canvas::CanvasToScreen(Vec2 c) const {
    float k = ScaleFactor();
    return {Screen::Width() * 0.5f + c.x * k, Screen::Height() * 0.5f - c.y * k};
}

Vec2 Canvas::ScreenToCanvas(Vec2 px) const {
    float k = ScaleFactor();
    return {(px.x - Screen::Width() * 0.5f) / k, (Screen::Height() * 0.5f - px.y) / k};
}

Vec2 Canvas::WorldToScreen(Vec3 world) const {
    return CanvasToScreen(GetTransform().InverseTransformPoint(world).XY());
}

Vec3 Canvas::ScreenToWorld(Vec2 px) const {
    return GetTransform().TransformPoint(Vec3(ScreenToCanvas(px), 0));
}

float Canvas::RotationOnScreen(float worldDegrees) const {
    return worldDegrees - GetTransform().EulerZ();
}

Vec2 Canvas::ScaleOnScreen(Vec2 lossy) const {
    Vec3 own = GetTransform().LossyScale();
    float k = ScaleFactor();
    // The canvas's own scale is divided out, matching WorldToScreen; an axis it scales to zero
    // comes out as 0 instead of infinity.
    return {SafeDiv(lossy.x, own.x) * k, SafeDiv(lossy.y, own.y) * k};
}

Canvas* CanvasOf(const GameObject& object) {
    return object.GetComponentInParent<Canvas>();
}

Canvas* RootCanvasOf(const GameObject& object) {
    Canvas* found = nullptr;
    // The walk goes on to the top, so a later, outer canvas replaces an inner one.
    for (const GameObject* o = &object; o; o = o->Parent())
        if (Canvas* c = o->GetComponent<Canvas>()) found = c;
    return found;
}

bool CanvasChainEnabled(const GameObject& object) {
    bool any = false;
    for (const GameObject* o = &object; o; o = o->Parent())
        if (Canvas* c = o->GetComponent<Canvas>()) {
            if (!c->Enabled()) return false;
            any = true;
        }
    return any;
}

}  // namespace engine
