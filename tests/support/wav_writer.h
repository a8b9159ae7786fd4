#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>

namespace testsupport {

// A mono 16-bit WAVE file of `samples` samples at `rate`, each given by `sample(i)`.
inline void WriteWav(const std::filesystem::path& file, int rate, uint32_t samples,
                     const std::function<int16_t(uint32_t)>& sample) {
    const uint32_t dataBytes = samples * 2;
    std::ofstream out(file, std::ios::binary);
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    u32(36 + dataBytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(static_cast<uint32_t>(rate));
    u32(static_cast<uint32_t>(rate) * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(dataBytes);
    for (uint32_t i = 0; i < samples; ++i) u16(static_cast<uint16_t>(sample(i)));
}

// A silent mono 16-bit WAVE file of the given length, for clip-length tests.
inline void WriteSilentWav(const std::filesystem::path& file, double seconds, int rate = 8000) {
    WriteWav(file, rate, static_cast<uint32_t>(seconds * rate), [](uint32_t) { return int16_t{0}; });
}

}  // namespace testsupport
