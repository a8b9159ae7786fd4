#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/render/video_player.h"

namespace engine {

// The table the video module (polyanka_video.so, libav behind it) hands to the
// program. Abi comes first and changes whenever anything here or in
// VideoPlayer::Decoder does, so a module left over from another build is
// refused instead of called.
struct VideoModule {
    static constexpr uint32_t kAbi = 1;
    static constexpr const char* kFile = "polyanka_video.so";
    static constexpr const char* kEntry = "polyanka_video_module";

    uint32_t Abi = kAbi;
    // The clip's length in seconds; 0 when unknown.
    double (*ProbeDuration)(const std::filesystem::path& file) = nullptr;
    // A decoder the caller owns, or null with the reason in `problem` when
    // there is one to tell.
    VideoPlayer::Decoder* (*Open)(const std::filesystem::path& file, std::string& problem) = nullptr;

    // Every function is there (for LoadableModule::Load).
    static bool Complete(const void* table) {
        auto* m = static_cast<const VideoModule*>(table);
        return m->ProbeDuration && m->Open;
    }
};

}  // namespace engine
