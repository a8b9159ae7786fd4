#include "engine/render/webm_duration.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <fstream>
#include <optional>
#include <vector>

namespace engine {

namespace {

constexpr uint32_t kEbmlHeader = 0x1A45DFA3;
constexpr uint32_t kSegment = 0x18538067;
constexpr uint32_t kInfo = 0x1549A966;
constexpr uint32_t kCluster = 0x1F43B675;
constexpr uint32_t kTimecodeScale = 0x2AD7B1;
constexpr uint32_t kDuration = 0x4489;
constexpr uint64_t kDefaultTimecodeScale = 1'000'000;  // ns per tick: milliseconds
// Info comes before the first cluster, within the first few hundred bytes in
// practice; this bounds the read for a file that has none.
constexpr size_t kHeaderBytes = 64 * 1024;

struct Element {
    uint32_t Id = 0;
    std::optional<uint64_t> Size;  // none: "unknown size", up to the end of the parent
    size_t Data = 0;               // offset of the payload
};

// An EBML variable-length number at `at`: its length is the count of leading
// zero bits of the first byte plus one. The ID keeps its marker bit, a size
// loses it; a size of all ones is "unknown".
std::optional<Element> ReadElement(const uint8_t* d, size_t size, size_t at) {
    if (at >= size || d[at] == 0) return std::nullopt;
    const int idLength = std::countl_zero(d[at]) + 1;
    if (idLength > 4 || at + idLength >= size) return std::nullopt;
    Element e;
    for (int i = 0; i < idLength; ++i) e.Id = (e.Id << 8) | d[at + i];
    at += idLength;
    if (d[at] == 0) return std::nullopt;
    const int sizeLength = std::countl_zero(d[at]) + 1;
    if (at + sizeLength > size) return std::nullopt;
    uint64_t value = d[at] & (0xFF >> sizeLength);
    bool allOnes = value == (0xFFu >> sizeLength);
    for (int i = 1; i < sizeLength; ++i) {
        value = (value << 8) | d[at + i];
        allOnes = allOnes && d[at + i] == 0xFF;
    }
    if (!allOnes) e.Size = value;
    e.Data = at + sizeLength;
    return e;
}

std::optional<uint64_t> ReadUnsigned(const uint8_t* d, uint64_t length) {
    if (length == 0 || length > 8) return std::nullopt;
    uint64_t v = 0;
    for (uint64_t i = 0; i < length; ++i) v = (v << 8) | d[i];
    return v;
}

std::optional<double> ReadFloat(const uint8_t* d, uint64_t length) {
    auto bits = ReadUnsigned(d, length);
    if (!bits) return std::nullopt;
    // memcpy, not std::bit_cast: the browser build's standard library lacks it.
    if (length == 4) {
        uint32_t narrow = static_cast<uint32_t>(*bits);
        float f;
        std::memcpy(&f, &narrow, sizeof f);
        return f;
    }
    if (length == 8) {
        double d;
        std::memcpy(&d, &*bits, sizeof d);
        return d;
    }
    return std::nullopt;
}

// Seconds from the payload of Info, [begin, end).
double InfoDuration(const uint8_t* d, size_t begin, size_t end) {
    uint64_t scale = kDefaultTimecodeScale;
    std::optional<double> ticks;
    for (size_t at = begin; at < end;) {
        auto e = ReadElement(d, end, at);
        if (!e || !e->Size || e->Data + *e->Size > end) return 0;
        if (e->Id == kTimecodeScale) scale = ReadUnsigned(d + e->Data, *e->Size).value_or(0);
        if (e->Id == kDuration) ticks = ReadFloat(d + e->Data, *e->Size);
        at = e->Data + *e->Size;
    }
    if (!ticks || !(*ticks > 0) || scale == 0) return 0;
    return *ticks * static_cast<double>(scale) / 1e9;
}

}  // namespace

double WebmDuration(const uint8_t* d, size_t size) {
    auto header = ReadElement(d, size, 0);
    if (!header || header->Id != kEbmlHeader || !header->Size) return 0;
    auto segment = ReadElement(d, size, header->Data + *header->Size);
    if (!segment || segment->Id != kSegment) return 0;
    const size_t end = segment->Size ? std::min<uint64_t>(size, segment->Data + *segment->Size) : size;
    for (size_t at = segment->Data; at < end;) {
        auto e = ReadElement(d, end, at);
        if (!e || !e->Size || e->Id == kCluster) return 0;  // the pictures begin: there was no Info
        if (e->Data + *e->Size > end) return 0;
        if (e->Id == kInfo) return InfoDuration(d, e->Data, e->Data + *e->Size);
        at = e->Data + *e->Size;
    }
    return 0;
}

double WebmDuration(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return 0;
    std::vector<uint8_t> bytes(kHeaderBytes);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<size_t>(in.gcount()));
    return WebmDuration(bytes.data(), bytes.size());
}

}  // namespace engine
