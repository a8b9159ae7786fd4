/*
 * Works out a clip's length from header fields, after loading the whole file into memory. The
 * leading bytes choose the parser: Ogg divides a sample count by the sample rate, WAVE divides
 * data bytes by bytes per second. A file that matches neither gives nullopt.
 */
#include "engine/audio/clip_info.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <vector>

namespace engine {

namespace {

uint32_t Le32(const unsigned char* p) {
    // The top byte is widened before its shift, since shifting a promoted int by 24 could reach
    // the sign bit.
    return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24);
}
uint64_t Le64(const unsigned char* p) {
    return Le32(p) | (uint64_t(Le32(p + 4)) << 32);
}

std::optional<double> OggLength(const std::vector<unsigned char>& d) {
    // The first page carries the Vorbis identification header with the rate.
    const unsigned char* id = nullptr;
    for (size_t i = 0; i + 7 < d.size() && i < 4096; ++i)
        if (d[i] == 1 && std::memcmp(&d[i + 1], "vorbis", 6) == 0) {
            id = &d[i];
            break;
        }
    if (!id || id + 16 > d.data() + d.size()) return std::nullopt;
    uint32_t rate = Le32(id + 12);
    if (rate == 0) return std::nullopt;
    // The last page's granule position is the number of samples.
    for (size_t i = d.size() >= 27 ? d.size() - 27 : 0;; --i) {
        // The scan runs backwards from the last place where a 27-byte page header fits, so reading
        // the granule at bytes 6 to 13 stays in bounds.
        if (std::memcmp(&d[i], "OggS", 4) == 0) {
            uint64_t granule = Le64(&d[i + 6]);
            // All ones means no packet ends on this page, so an earlier page is tried. With 441000
            // samples at 44100 Hz the result is 10 seconds.
            if (granule != UINT64_MAX) return static_cast<double>(granule) / rate;
        }
        if (i == 0) break;
    }
    return std::nullopt;
}

std::optional<double> WavLength(const std::vector<unsigned char>& d) {
    uint32_t byteRate = 0;
    size_t pos = 12;
    while (pos + 8 <= d.size()) {
        uint32_t size = Le32(&d[pos + 4]);
        if (std::memcmp(&d[pos], "fmt ", 4) == 0 && pos + 20 <= d.size()) byteRate = Le32(&d[pos + 16]);
        if (std::memcmp(&d[pos], "data", 4) == 0 && byteRate) return static_cast<double>(size) / byteRate;
        pos += 8 + size + (size & 1);
    }
    return std::nullopt;
}

}  // namespace

std::optional<double> ReadClipLength(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<unsigned char> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (data.size() >= 27 && std::memcmp(data.data(), "OggS", 4) == 0) return OggLength(data);
    if (data.size() >= 44 && std::memcmp(data.data(), "RIFF", 4) == 0 &&
        std::memcmp(&data[8], "WAVE", 4) == 0)
        return WavLength(data);
    return std::nullopt;
}

}  // namespace engine
