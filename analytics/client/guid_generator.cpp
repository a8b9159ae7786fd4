/*
 * Draws 128 random bits from a per-thread generator, fixes the version and variant bits, and
 * spells the bytes as hexadecimal text.
 */
#include "analytics/client/guid_generator.h"

#include <array>
#include <cstdint>
#include <random>

namespace Lumeno::DataPlatform::Core {

namespace {

std::mt19937_64& Engine() {
    // One generator per thread, fully seeded from the system's entropy source.
    thread_local std::mt19937_64 engine = [] {
        std::random_device device;
        std::seed_seq seed{device(), device(), device(), device(), device(), device(), device(), device()};
        return std::mt19937_64(seed);
    }();
    return engine;
}

}  // namespace

std::string GUIDGenerator::Generate() {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::array<uint8_t, 16> bytes{};
    uint64_t a = Engine()(), b = Engine()();
    for (int i = 0; i < 8; ++i) {
        // Byte i takes bits 8i to 8i+7 of its draw, lowest first: a fills bytes 0 to 7, b bytes 8
        // to 15.
        bytes[i] = static_cast<uint8_t>(a >> (8 * i));
        bytes[8 + i] = static_cast<uint8_t>(b >> (8 * i));
    }
    // The mask clears the high half before the version is set: 0xB7 becomes 0x47.
    bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4
    bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
    std::string text(32, '0');
    for (int i = 0; i < 16; ++i) {
        // High half first, so byte 0x4B is written as "4B".
        text[2 * i] = kHex[bytes[i] >> 4];
        text[2 * i + 1] = kHex[bytes[i] & 0x0F];
    }
    return text;
}

}  // namespace Lumeno::DataPlatform::Core
