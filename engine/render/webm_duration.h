#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>

namespace engine {

// A WebM (Matroska) clip's length in seconds as its header states it
// (Segment/Info/Duration scaled by TimecodeScale), read from the first bytes
// of the file without any media library; 0 when the file is no WebM, is cut
// short or states no length. Headless runs need only this of a clip.
double WebmDuration(const std::filesystem::path& file);
double WebmDuration(const uint8_t* data, size_t size);

}  // namespace engine
