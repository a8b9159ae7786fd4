/*
 * Stores a new screen size, or logs an error and keeps both old values when either side is zero or
 * negative.
 */
#include "engine/render/screen.h"

#include <string>

#include "engine/core/log.h"

namespace engine {

void Screen::SetSize(int width, int height) {
    if (width <= 0 || height <= 0) {
        Log::Error("Screen size " + std::to_string(width) + "x" + std::to_string(height) +
                   " refused; keeping " + std::to_string(_width) + "x" + std::to_string(_height));
        return;
    }
    _width = width;
    _height = height;
}

}  // namespace engine
