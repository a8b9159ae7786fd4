#pragma once

namespace engine {

// The drawing surface in pixels (origin top left). The backend sets it from the
// window or from --size; everything that maps to pixels reads it here.
class Screen {
  public:
    static int Width() { return _width; }
    static int Height() { return _height; }
    // Sizes that are not positive are refused with a log line: every mapping
    // divides by them.
    static void SetSize(int width, int height);

  private:
    static inline int _width = 1920;
    static inline int _height = 1080;
};

}  // namespace engine
