#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/rect.h"

namespace engine {

// An orthographic view of the world, looking along +Z (smaller z is nearer the
// viewer). It fills the whole screen; the object's position is the centre of
// the view. Cameras do not turn: the object's rotation is not used.
class Camera : public CloneableComponent<Camera> {
  public:
    // Half the visible height in world units.
    float OrthographicSize = 5;
    // Cameras draw in ascending Depth; the first one clears with its Background.
    int Depth = 0;
    Color Background{0, 0, 0, 1};
    // Bit i set: draws world items of layer i.
    uint32_t CullingMask = 0xFFFFFFFFu;

    float Aspect() const;
    float PixelsPerUnit() const;
    // A screen pixel on the z = 0 plane.
    Vec3 ScreenToWorld(Vec2 px) const;
    Vec2 WorldToScreen(Vec3 world) const;
    // What the camera shows, in world units.
    Rect WorldRect() const;
    bool SeesLayer(int layer) const { return layer >= 0 && layer < 32 && (CullingMask >> layer) & 1u; }

    // The camera tagged "MainCamera" if one is active, else the active camera
    // with the lowest Depth; null when there is none.
    static Camera* Main();

    void OnEnable() override;
    void OnDisable() override;

  private:
    Vec2 Centre() const;
    float HalfHeight() const;
};

}  // namespace engine
