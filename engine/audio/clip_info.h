#pragma once

#include <filesystem>
#include <optional>

namespace engine {

// Length in seconds of an Ogg Vorbis or RIFF WAVE file, read from its headers
// (the last Ogg page's granule position, or the WAVE data size), without
// decoding it. Nothing when the file is missing or not one of these.
std::optional<double> ReadClipLength(const std::filesystem::path& file);

}  // namespace engine
