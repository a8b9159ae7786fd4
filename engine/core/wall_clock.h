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
    // Moves the clock forward (both modes). Refuses (false, nothing changes) a
    // step that is negative or would take the clock past LastDate().
    static bool Advance(double seconds);

    // The clock counts in nanoseconds on 64 bits, which ends in 2262; the game
    // keeps well inside that, so no time it reads can wrap round into the past.
    static constexpr const char* FirstDateText = "1970-01-01T00:00:00Z";
    static constexpr const char* LastDateText = "2199-12-31T23:59:59Z";
    static TimePoint FirstDate();
    static TimePoint LastDate();
    static bool IsSimulated();
};

}  // namespace engine
