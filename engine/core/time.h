#pragma once

#include <cstdint>

namespace engine {

// Game time. Advanced only by the runtime's frame loop.
class Time {
  public:
    static float DeltaTime() { return _deltaTime; }
    // Game seconds since the runtime started.
    static double Now() { return _now; }
    static int64_t FrameCount() { return _frame; }

    // Used by the runtime (and by tests that drive a bare loop).
    static void Advance(float dt) {
        _deltaTime = dt;
        _now += dt;
        ++_frame;
    }
    static void Reset() {
        _deltaTime = 0;
        _now = 0;
        _frame = 0;
    }

  private:
    static inline float _deltaTime = 0;
    static inline double _now = 0;
    static inline int64_t _frame = 0;
};

}  // namespace engine
