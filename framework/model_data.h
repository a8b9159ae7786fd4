#pragma once

#include "engine/core/math.h"

// Placement record of one draggable object.
struct ModelData {
    // Pointer's world position at the last drag update.
    engine::Vec2 MousePosition;
    // Shown scale; zero means the controller's ScaleFromObject.
    engine::Vec2 CustomScale;
    // Depth given to the object when it is dropped on its target.
    float CustomZPosition = 0;
    // Index into the controller's target and start slots.
    int ParentNumber = 0;
    // Dropped on its target.
    bool IsSet = false;
};
