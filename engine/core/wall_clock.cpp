/*
 * Gives UTC time from the system clock or from a start moment plus game time, and adds the seconds
 * skipped through Advance in both modes. One mutex guards the mode, the start and the skipped
 * seconds, so a reader sees them as a matching set. Switching mode drops the skipped seconds.
 */
#include "engine/core/wall_clock.h"

#include <atomic>
#include <mutex>

#include "engine/core/time.h"

namespace engine {

namespace {
std::mutex g_mutex;
bool g_simulated = false;
WallClock::TimePoint g_start;
double g_extra = 0;
}  // namespace

WallClock::TimePoint WallClock::UtcNow() {
    std::lock_guard lock(g_mutex);
    auto extra = std::chrono::duration_cast<std::chrono::system_clock::duration>(
        std::chrono::duration<double>(g_extra));
    if (!g_simulated) return std::chrono::system_clock::now() + extra;
    auto game = std::chrono::duration_cast<std::chrono::system_clock::duration>(
        std::chrono::duration<double>(Time::Now()));
    return g_start + game + extra;
}

double WallClock::UnixSeconds() {
    return std::chrono::duration<double>(UtcNow().time_since_epoch()).count();
}

// Game time is not rebased here: if Time::Now() is already 10, the clock reads start plus 10
// seconds.
void WallClock::StartSimulated(TimePoint start) {
    std::lock_guard lock(g_mutex);
    g_simulated = true;
    g_start = start;
    g_extra = 0;
}

void WallClock::UseSystemClock() {
    std::lock_guard lock(g_mutex);
    g_simulated = false;
    g_extra = 0;
}

WallClock::TimePoint WallClock::FirstDate() {
    return TimePoint{};
}

WallClock::TimePoint WallClock::LastDate() {
    using namespace std::chrono;
    return time_point_cast<system_clock::duration>(sys_days{year{2199} / December / 31} + hours{23} +
                                                   minutes{59} + seconds{59});
}

bool WallClock::Advance(double seconds) {
    // Written as a negated comparison so that NaN is refused as well.
    if (!(seconds >= 0)) return false;
    // Compared in seconds as doubles, before anything is converted to the
    // clock's own count, which is where a huge step would overflow.
    const double now = UnixSeconds();
    const double last = std::chrono::duration<double>(LastDate().time_since_epoch()).count();
    if (seconds > last - now) return false;
    // Locked only now because UnixSeconds takes the same non-recursive mutex through UtcNow;
    // holding it earlier would deadlock.
    std::lock_guard lock(g_mutex);
    g_extra += seconds;
    return true;
}

bool WallClock::IsSimulated() {
    std::lock_guard lock(g_mutex);
    return g_simulated;
}

}  // namespace engine
