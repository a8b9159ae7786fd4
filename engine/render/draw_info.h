#pragma once

#include <string>

#include "engine/core/math.h"

namespace engine {

class GameObject;

// What the automation protocol says about how an object is drawn.
struct DrawInfo {
    bool draws = false;  // active in the hierarchy with an enabled drawable
    float alpha = 1;     // of the first drawable that has one
    std::string sprite;  // the first picture
    bool hasText = false;
    std::string text;
};

DrawInfo DescribeDrawing(const GameObject& object);

// Where the object's position is on the screen, in pixels: through its canvas
// for UI, else through Camera::Main(); (0, 0) when there is no camera.
Vec2 ScreenPositionOf(const GameObject& object);

}  // namespace engine
