#include "engine/platform/sdl/frame_stats.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "tests/support/temp_dir.h"

using engine::FrameStats;

namespace {

nlohmann::json Written(const FrameStats& stats, const std::filesystem::path& file) {
    std::string error;
    EXPECT_TRUE(stats.Write(error)) << error;
    return nlohmann::json::parse(std::ifstream(file));
}

// Frames on a 60 Hz beat, a still frame (nothing drawn) among them: its slot
// is a frame like any other, so it lengthens no interval; one late frame is
// what the 99th percentile shows. The shares are those of the frames counted.
TEST(FrameStats, StillFramesAreFramesAndTheSharesAreOfTheCountedFrames) {
    testsupport::TempDir dir{"frame_stats"};
    const auto file = dir.Path() / "stats.json";
    FrameStats stats;
    stats.SetFile(file.string());
    const double slot = 1.0 / 60;
    double t = 100;
    for (int i = 0; i < 199; ++i) {
        t += slot;
        if (i % 3 == 1)
            stats.RecordStill(t);
        else
            stats.Record(0.002, t);
    }
    t += 2 * slot;  // one frame missed its slot
    stats.Record(0.020, t);
    stats.RecordRedrawn(0.04);
    stats.RecordChanged(0.04, 0.02);
    stats.RecordChanged(0.06, 0.02);
    const nlohmann::json j = Written(stats, file);
    EXPECT_EQ(j["still_frames_not_drawn"], 66);
    EXPECT_NEAR(j["interval_median_ms"].get<double>(), 1000 * slot, 0.01);
    EXPECT_NEAR(j["interval_p99_ms"].get<double>(), 1000 * slot, 0.01) << "one late frame in two hundred";
    EXPECT_NEAR(j["work_median_ms"].get<double>(), 2, 0.01) << "drawing and showing only, no wait";
    EXPECT_EQ(j["counted_frames"], 2);
    EXPECT_NEAR(j["counted_redrawn_mean"].get<double>(), 0.05, 1e-9);
    EXPECT_NEAR(j["changed_mean"].get<double>(), 0.02, 1e-9);
    EXPECT_GE(j["first_present_s"].get<double>(), 0);
}

TEST(FrameStats, WithoutAFileNothingIsKeptOrWritten) {
    FrameStats stats;
    stats.Record(0.01, 1);
    stats.RecordStill(2);
    std::string error;
    EXPECT_TRUE(stats.Write(error));
    EXPECT_TRUE(error.empty());
}

}  // namespace
