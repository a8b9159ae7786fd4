#include "engine/core/random.h"

namespace engine {

std::mt19937_64& Random::Engine() {
    static std::mt19937_64 engine{std::random_device{}()};
    return engine;
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Own mapping instead of std::uniform_int_distribution, whose output is
    // library-specific: a seed must replay the same run everywhere.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    uint64_t r;
    do r = Engine()();
    while (r >= limit);
    return static_cast<int>(minInclusive + static_cast<int64_t>(r % span));
}

float Random::Range(float minInclusive, float maxInclusive) {
    // 24 random bits over [0, 2^24] inclusive so both ends can come out.
    uint64_t r = Engine()() % ((1u << 24) + 1);
    float u = static_cast<float>(r) / static_cast<float>(1u << 24);
    return minInclusive + (maxInclusive - minInclusive) * u;
}

}  // namespace engine
