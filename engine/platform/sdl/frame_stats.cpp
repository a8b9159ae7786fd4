/*
 * Gathers frame timings in memory and writes their summary as one line of JSON. Times arrive in
 * seconds and are kept in milliseconds. Record and RecordStill both close a slot through EndSlot
 * and share _lastSlot, so the intervals cover drawn and still frames while the work times cover
 * drawn ones alone.
 */
#include "engine/platform/sdl/frame_stats.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace engine {

double FrameStats::Now() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

double FrameStats::SinceProcessStart() {
    // Field 22 of /proc/self/stat is the start time in clock ticks after boot;
    // /proc/uptime is now in seconds after boot.
    std::ifstream stat("/proc/self/stat"), uptime("/proc/uptime");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    double up = -1;
    uptime >> up;
    // The process name stands in brackets and may itself hold spaces or brackets, so fields are
    // counted from the last ')'. Two characters on, field 3 begins, and the loop below ends with
    // field 22 in `field`.
    size_t close = text.rfind(')');
    if (close == std::string::npos || up < 0) return -1;
    std::istringstream rest(text.substr(close + 2));
    std::string field;
    for (int i = 3; i <= 22 && rest >> field; ++i) {
    }
    long ticks = sysconf(_SC_CLK_TCK);
    // With 100 ticks a second, an uptime of 5000.5 and a start at tick 498050 give 20 seconds.
    return ticks > 0 ? up - std::stod(field) / static_cast<double>(ticks) : -1;
}

void FrameStats::EndSlot(double end) {
    // Zero means no slot has ended yet, so the first one gives no interval.
    if (_lastSlot > 0) _intervals.push_back((end - _lastSlot) * 1000);
    _lastSlot = end;
}

void FrameStats::Record(double work, double shown) {
    if (!Enabled()) return;
    // An unknown start is -1 as well, so the next drawn frame tries again.
    if (_firstPresentAfterStart < 0) _firstPresentAfterStart = SinceProcessStart();
    _work.push_back(work * 1000);
    EndSlot(shown);
}

void FrameStats::RecordStill(double end) {
    ++_still;
    // Still frames before the first drawn one are counted but start no interval.
    if (Enabled() && _lastSlot > 0) EndSlot(end);
}

// Nearest rank, on a sorted copy: for 5 values and p = 50, ceil(2.5) = 3 picks index 2; for 4
// values rank 2 picks the lower middle one.
double FrameStats::Percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    size_t i = static_cast<size_t>(std::ceil(p / 100.0 * static_cast<double>(v.size())));
    return v[std::min(v.size() - 1, i == 0 ? 0 : i - 1)];
}

namespace {
double Mean(const std::vector<double>& v) {
    double sum = 0;
    for (double x : v) sum += x;
    return v.empty() ? 0 : sum / static_cast<double>(v.size());
}
}  // namespace

bool FrameStats::Write(std::string& error) const {
    if (!Enabled()) return true;
    // Start-up frames (first rasterisation of every picture) are not the steady
    // state being measured; they are left out when there are enough others.
    auto steady = [](const std::vector<double>& v) {
        // With 240 values or fewer all are kept; with 241 the first 60 go and 181 remain. Each
        // list decides by its own length.
        size_t skip = v.size() > 4 * kWarmUpFrames ? kWarmUpFrames : 0;
        return std::vector<double>(v.begin() + static_cast<std::ptrdiff_t>(skip), v.end());
    };
    nlohmann::json out{{"frames", _work.size()},
                       {"still_frames_not_drawn", _still},
                       {"warm_up_frames_left_out", _work.size() > 4 * kWarmUpFrames ? kWarmUpFrames : 0},
                       {"interval_median_ms", Percentile(steady(_intervals), 50)},
                       {"interval_p99_ms", Percentile(steady(_intervals), 99)},
                       {"work_median_ms", Percentile(steady(_work), 50)},
                       {"work_p99_ms", Percentile(steady(_work), 99)},
                       {"first_frame_work_ms", _work.empty() ? 0 : _work.front()},
                       {"redrawn_median", Percentile(steady(_redrawn), 50)},
                       {"redrawn_p99", Percentile(steady(_redrawn), 99)},
                       {"redrawn_mean", Mean(steady(_redrawn))},
                       {"counted_frames", _changed.size()},
                       {"counted_redrawn_mean", Mean(_countedRedrawn)},
                       {"changed_mean", Mean(_changed)},
                       {"turned_made", _turnedMade},
                       {"turned_reused", _turnedReused},
                       {"first_present_s", _firstPresentAfterStart}};
    std::ofstream f(_file);
    f << out.dump() << "\n";
    // A stream that failed to open stays failed, so this check covers opening too.
    if (!f) error = "cannot write " + _file;
    return static_cast<bool>(f);
}

}  // namespace engine
