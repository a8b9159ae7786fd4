#pragma once

#include <filesystem>

namespace engine {

// Gives VideoPlayer its hooks without loading libav: the video module is
// loaded when a clip is opened (or, headless, when a clip's length cannot be
// read from its WebM header), and let go again, with libav, when the last
// clip playing ends: the menu after the start-up film holds none of it.
// Without the module a clip ends at once, as any clip that cannot be played
// does, and the reason is logged once.
class VideoModuleLoader {
  public:
    // With a window: decoding and length. The module starts loading on a
    // thread of its own now, for the start-up film about to play.
    static void InstallDecoding();
    // Whether the module is loaded and in use.
    static bool Loaded();
    // Headless: only the length, from the header when it has one.
    static void InstallProbe();
    // The length as the headless probe finds it.
    static double ProbeDuration(const std::filesystem::path& file);
};

}  // namespace engine
