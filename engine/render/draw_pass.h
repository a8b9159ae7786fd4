#pragma once

#include <cstddef>

#include "engine/core/math.h"

namespace engine {

class Camera;
class Canvas;

enum class DrawPassKind { Camera, Canvas };

// A run of consecutive draw items: the world as one camera sees it, or one
// canvas. The first camera pass clears the screen with its camera's background.
struct DrawPass {
    DrawPassKind Kind = DrawPassKind::Camera;
    const Camera* ViewCamera = nullptr;  // camera passes
    const Canvas* UiCanvas = nullptr;    // canvas passes
    bool Clear = false;
    Color Background;
    size_t FirstItem = 0;
    size_t ItemCount = 0;
};

}  // namespace engine
