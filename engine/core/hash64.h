#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace engine {

// A fast, well-mixed 64-bit hash of bytes (the XXH64 algorithm): strong enough
// to tell files apart by their content and to check that a stored block came
// back as it was written, at several gigabytes a second. Not for secrets.
uint64_t Hash64(const void* data, size_t size, uint64_t seed = 0);
inline uint64_t Hash64(std::string_view bytes, uint64_t seed = 0) {
    return Hash64(bytes.data(), bytes.size(), seed);
}

}  // namespace engine
