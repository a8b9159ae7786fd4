/*
 * Turns a byte range and a seed into one number in three stages: 32-byte blocks through four
 * lanes, the remaining 0 to 31 bytes in ever smaller steps, then a final mix. Round is the step
 * shared by lanes and 8-byte words; Merge folds a finished lane into the running value. Changing a
 * constant, a rotation or the order of steps changes the results, so hashes kept from before would
 * no longer match.
 */
#include "engine/core/hash64.h"

#include <cstring>

namespace engine {

namespace {

constexpr uint64_t kP1 = 0x9E3779B185EBCA87ULL;
constexpr uint64_t kP2 = 0xC2B2AE3D27D4EB4FULL;
constexpr uint64_t kP3 = 0x165667B19E3779F9ULL;
constexpr uint64_t kP4 = 0x85EBCA77C2B2AE63ULL;
constexpr uint64_t kP5 = 0x27D4EB2F165667C5ULL;

// r must stay within 1 to 63: with 0 the right shift would be by 64, which is undefined.
uint64_t Rotl(uint64_t x, int r) {
    return (x << r) | (x >> (64 - r));
}

// Unaligned little-endian reads; every machine we build for is little-endian.
uint64_t Read64(const unsigned char* p) {
    uint64_t v;
    std::memcpy(&v, p, 8);
    return v;
}
uint32_t Read32(const unsigned char* p) {
    uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}

uint64_t Round(uint64_t acc, uint64_t input) {
    acc += input * kP2;
    acc = Rotl(acc, 31);
    return acc * kP1;
}

uint64_t Merge(uint64_t acc, uint64_t lane) {
    acc ^= Round(0, lane);
    return acc * kP1 + kP4;
}

}  // namespace

uint64_t Hash64(const void* data, size_t size, uint64_t seed) {
    const auto* p = static_cast<const unsigned char*>(data);
    const unsigned char* end = p + size;
    uint64_t h;
    if (size >= 32) {
        // Four independent lanes keep the processor's multipliers busy.
        uint64_t v1 = seed + kP1 + kP2, v2 = seed + kP2, v3 = seed, v4 = seed - kP1;
        // Forming end - 32 is valid only because size is at least 32. With 70 bytes the blocks at
        // 0 and 32 run, leaving 6: one 4-byte read and two single bytes.
        for (const unsigned char* limit = end - 32; p <= limit; p += 32) {
            v1 = Round(v1, Read64(p));
            v2 = Round(v2, Read64(p + 8));
            v3 = Round(v3, Read64(p + 16));
            v4 = Round(v4, Read64(p + 24));
        }
        h = Rotl(v1, 1) + Rotl(v2, 7) + Rotl(v3, 12) + Rotl(v4, 18);
        h = Merge(Merge(Merge(Merge(h, v1), v2), v3), v4);
    } else {
        h = seed + kP5;
    }
    h += static_cast<uint64_t>(size);
    for (; p + 8 <= end; p += 8) {
        h ^= Round(0, Read64(p));
        h = Rotl(h, 27) * kP1 + kP4;
    }
    if (p + 4 <= end) {
        h ^= static_cast<uint64_t>(Read32(p)) * kP1;
        h = Rotl(h, 23) * kP2 + kP3;
        p += 4;
    }
    for (; p < end; ++p) {
        h ^= *p * kP5;
        h = Rotl(h, 11) * kP1;
    }
    // Multiplication carries changes only towards higher bits, so these shifts bring the high bits
    // back down.
    h ^= h >> 33;
    h *= kP2;
    h ^= h >> 29;
    h *= kP3;
    h ^= h >> 32;
    return h;
}

}  // namespace engine
