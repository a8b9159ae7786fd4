#pragma once

#include <filesystem>

namespace engine {

// Gives VideoPlayer its hooks without loading libav: the video module is
// loaded the first time a clip is opened (or, headless, when a clip's length
// cannot be read from its WebM header). Without the module a clip ends at once,
// as any clip that cannot be played does, and the reason is logged once.
class VideoModuleLoader {
  public:
    // With a window: decoding and length.
    static void InstallDecoding();
    // Headless: only the length, from the header when it has one.
    static void InstallProbe();
    // The length as the headless probe finds it.
    static double ProbeDuration(const std::filesystem::path& file);
};

}  // namespace engine
