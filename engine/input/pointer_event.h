#pragma once

#include "engine/core/math.h"

namespace engine {

// A pointer (mouse or finger) as the handlers see it: where on the screen in
// pixels, the same point in the target's transform space (world units through
// the main camera, or canvas units for UI), and which pointer.
struct PointerEvent {
    Vec2 screen;
    Vec3 world;
    int pointerId = 0;
};

}  // namespace engine
