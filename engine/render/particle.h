#pragma once

#include "engine/core/math.h"

namespace engine {

// One live particle, in the transform space of its system's layer.
struct Particle {
    Vec2 Position;
    Vec2 Velocity;
    float Age = 0;
    float Lifetime = 1;
    // The system's scale when it was born: sizes and gravity follow it.
    float Scale = 1;
};

}  // namespace engine
