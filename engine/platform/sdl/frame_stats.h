#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// Times of presented frames, for measuring: the interval between presents,
// the time spent drawing each, and when the first frame was shown after the
// process started. Written as one JSON object.
class FrameStats {
  public:
    static constexpr size_t kWarmUpFrames = 60;

    void SetFile(std::string file) { _file = std::move(file); }
    bool Enabled() const { return !_file.empty(); }
    // Around one frame's drawing and presenting (seconds of a steady clock).
    void Record(double drawStart, double presented);
    // A frame that needed no drawing (nothing on the screen changed).
    void RecordStill() { ++_still; }
    // The share of the screen a drawn frame drew again (1 for the whole).
    void RecordRedrawn(double fraction) {
        if (Enabled()) _redrawn.push_back(fraction);
    }
    // How many turned pictures were turned anew and how many drawn from a
    // kept turned copy, so far (software drawing).
    void RecordTurned(uint64_t made, uint64_t reused) {
        _turnedMade = made;
        _turnedReused = reused;
    }
    // Summary figures: median, 99th percentile (milliseconds).
    static double Percentile(std::vector<double> values, double p);
    bool Write(std::string& error) const;
    // Seconds since the process started (from the kernel's start time).
    static double SinceProcessStart();
    static double Now();

  private:
    std::string _file;
    std::vector<double> _intervals;  // ms between presents
    std::vector<double> _work;       // ms drawing + presenting
    std::vector<double> _redrawn;    // share of the screen, per drawn frame
    double _lastPresent = 0;
    size_t _still = 0;
    uint64_t _turnedMade = 0, _turnedReused = 0;
    double _firstPresentAfterStart = -1;
};

}  // namespace engine
