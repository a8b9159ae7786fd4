#pragma once

#include <chrono>

namespace engine {

// The wall clock the game reads (rate prompt, play-time limit, analytics).
// Normally the system clock; in headless runs it starts at a chosen moment and
// moves with game time, so a script can replay days in seconds.
class WallClock {
  public:
    using TimePoint = std::chrono::system_clock::time_point;

    static TimePoint UtcNow();
    // Seconds since 1970-01-01 UTC, with fraction.
    static double UnixSeconds();

    // Headless: the clock reads start + game time + every Advance.
    static void StartSimulated(TimePoint start);
    static void UseSystemClock();
    // Moves the clock forward (both modes).
    static void Advance(double seconds);
    static bool IsSimulated();
};

}  // namespace engine
