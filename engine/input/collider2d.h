#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/input/collider_shape.h"

namespace engine {

// A 2D area on an object that the pointer and the triggers see. It moves,
// turns and scales with the object's transform; below a canvas it is in canvas
// units. Only enabled colliders on objects active in the hierarchy take part.
class Collider2D : public Component {
  public:
    // Triggers report overlaps and are not hit by the pointer.
    bool IsTrigger = false;
    // Seen by the pointer only: triggers pass through it. For areas that
    // catch presses behind everything (a tap anywhere), which a dragged piece
    // must not take for a place to land.
    bool PointerOnly = false;
    // Centre relative to the object, in its own units.
    Vec2 Offset;

    // The point (transform space) is inside.
    bool OverlapPoint(Vec2 point) const { return Shape().Contains(point); }
    Vec3 WorldCenter() const;
    // Where the collider stands in transform space.
    virtual ColliderShape Shape() const = 0;
    // Order in which colliders became active (later is larger).
    uint64_t Serial() const { return _serial; }

    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class ColliderRegistry;
    uint64_t _serial = 0;
};

}  // namespace engine
