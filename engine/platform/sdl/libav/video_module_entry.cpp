/*
 * Hands out the video module's table of functions through one C-named symbol; a decoder opened
 * through the table is a raw pointer that the receiver must delete.
 */
#include "engine/platform/sdl/libav/libav_video_decoder.h"
#include "engine/platform/sdl/video_module.h"

namespace {

engine::VideoPlayer::Decoder* OpenDecoder(const std::filesystem::path& file, std::string& problem) {
    return engine::LibavVideoDecoder::Open(file, &problem).release();
}

}  // namespace

extern "C" __attribute__((visibility("default"))) const void* polyanka_video_module() {
    static const engine::VideoModule table{engine::VideoModule::kAbi,
                                           &engine::LibavVideoDecoder::ProbeDuration, &OpenDecoder};
    return &table;
}
