/*
 * Converts between world units on the z = 0 plane and screen pixels for one orthographic view. A
 * single factor, taken from the screen's height, scales both axes, so a wider screen shows more
 * world rather than stretching it. Cameras enter the current Runtime's registry when enabled and
 * leave it when disabled, and Main picks from that registry.
 */
#include "engine/render/camera.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/render/camera_registry.h"
#include "engine/render/screen.h"

namespace engine {

namespace {
// A camera with no height would divide by zero in every mapping.
constexpr float kMinHalfHeight = 1e-4f;
}  // namespace

float Camera::Aspect() const {
    return static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height());
}

float Camera::HalfHeight() const {
    return std::max(OrthographicSize, kMinHalfHeight);
}

float Camera::PixelsPerUnit() const {
    return static_cast<float>(Screen::Height()) / (2.0f * HalfHeight());
}

Vec2 Camera::Centre() const {
    return GetTransform().Position().XY();
}

Vec3 Camera::ScreenToWorld(Vec2 px) const {
    float ppu = PixelsPerUnit();
    Vec2 c = Centre();
    // Pixel y counts downwards and world y upwards, hence the minus below. At 1920x1080 with
    // OrthographicSize 5 a unit is 1080 / 10 = 108 pixels, so with the camera at the origin pixel
    // (1500, 0) becomes (540 / 108, 540 / 108) = (5, 5).
    float x = c.x + (px.x - Screen::Width() * 0.5f) / ppu;
    float y = c.y - (px.y - Screen::Height() * 0.5f) / ppu;
    return {x, y, 0};
}

Vec2 Camera::WorldToScreen(Vec3 world) const {
    float ppu = PixelsPerUnit();
    Vec2 c = Centre();
    return {Screen::Width() * 0.5f + (world.x - c.x) * ppu, Screen::Height() * 0.5f - (world.y - c.y) * ppu};
}

Rect Camera::WorldRect() const {
    float h = HalfHeight();
    float w = h * Aspect();
    Vec2 c = Centre();
    return {c.x - w, c.y - h, 2 * w, 2 * h};
}

Camera* Camera::Main() {
    if (!Runtime::HasCurrent()) return nullptr;
    const auto& cams = Runtime::Current().Service<CameraRegistry>().Cameras();
    Camera* tagged = nullptr;
    Camera* lowest = nullptr;
    for (Camera* c : cams) {
        // Strict comparisons let the camera enabled earlier win when depths are equal.
        if (c->GetGameObject()->CompareTag("MainCamera") && (!tagged || c->Depth < tagged->Depth)) tagged = c;
        if (!lowest || c->Depth < lowest->Depth) lowest = c;
    }
    return tagged ? tagged : lowest;
}

void Camera::OnEnable() {
    Runtime::Current().Service<CameraRegistry>().Add(this);
}

void Camera::OnDisable() {
    Runtime::Current().Service<CameraRegistry>().Remove(this);
}

}  // namespace engine
