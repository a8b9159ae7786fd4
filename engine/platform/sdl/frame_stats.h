#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// Times of the window's frames, for measuring: the interval between frames
// (each frame's slot ends when it is shown, or, when nothing on the screen
// changed, when it would have been), the time spent drawing and showing each
// drawn frame, the share of the screen drawn again and the share that came
// out different, and when the first frame was shown after the process
// started. Written as one JSON object.
class FrameStats {
  public:
    static constexpr size_t kWarmUpFrames = 60;

    void SetFile(std::string file) { _file = std::move(file); }
    bool Enabled() const { return !_file.empty(); }
    // A frame drawn and shown: its drawing and showing took `work` seconds,
    // and it was shown at `shown` (seconds of a steady clock).
    void Record(double work, double shown);
    // A frame that needed no drawing (nothing on the screen changed), its
    // slot over at `end`.
    void RecordStill(double end);
    // The share of the screen a drawn frame drew again (1 for the whole).
    void RecordRedrawn(double fraction) {
        if (Enabled()) _redrawn.push_back(fraction);
    }
    // For a drawn frame whose changes were counted (the window counts one
    // frame in eight, none while a film plays): the share of the screen drawn
    // again and the share whose pixels came out different.
    void RecordChanged(double redrawn, double changed) {
        if (!Enabled()) return;
        _countedRedrawn.push_back(redrawn);
        _changed.push_back(changed);
    }
    // How many turned pictures were turned anew and how many drawn from a
    // kept turned copy, so far (SDL's software drawing).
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
    void EndSlot(double end);

    std::string _file;
    std::vector<double> _intervals;  // ms between frame slots
    std::vector<double> _work;       // ms drawing + showing, drawn frames
    std::vector<double> _redrawn;    // share of the screen, per drawn frame
    std::vector<double> _countedRedrawn, _changed;
    double _lastSlot = 0;
    size_t _still = 0;
    uint64_t _turnedMade = 0, _turnedReused = 0;
    double _firstPresentAfterStart = -1;
};

}  // namespace engine
