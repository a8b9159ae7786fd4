/*
 * Builds tiny WebM files in memory, byte by byte, and checks the length in seconds that
 * engine::WebmDuration reads from them. El wraps a payload in its id and size, Cat joins elements
 * and File puts the header before the segment, so nested calls mirror the nesting of the elements.
 * Of hands the bytes to the function under test. One test walks a table of good and broken files,
 * the other cuts a good one at each length.
 */
#include "engine/render/webm_duration.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

Bytes Cat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// An element with its size in one byte (payloads here are short) or, with
// `unknownSize`, the eight-byte "unknown" size that live streams use.
Bytes El(Bytes id, const Bytes& payload, bool unknownSize = false) {
    // The one-byte form has seven bits for the size: five bytes give 0x85. Keep such payloads
    // under 127 bytes; 200 would come out as 0xC8, which reads back as 72.
    Bytes size = unknownSize ? Bytes{0x01, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}
                             : Bytes{static_cast<uint8_t>(0x80 | payload.size())};
    return Cat({id, size, payload});
}

Bytes BigEndian(uint64_t v, int n) {
    Bytes out(n);
    // Fills from the last byte backwards, so 1'000'000 in three bytes becomes 0F 42 40. Anything
    // above n bytes is dropped.
    for (int i = n - 1; i >= 0; --i, v >>= 8) out[i] = static_cast<uint8_t>(v);
    return out;
}

// These constants are built at start-up in the order they stand, so kMsClip has to stay below the
// ones it uses.
const Bytes kHeader = El({0x1A, 0x45, 0xDF, 0xA3}, El({0x42, 0x82}, {'w', 'e', 'b', 'm'}));
const Bytes kSegment = {0x18, 0x53, 0x80, 0x67};
const Bytes kInfo = {0x15, 0x49, 0xA9, 0x66};
const Bytes kScaleId = {0x2A, 0xD7, 0xB1};
const Bytes kDurationId = {0x44, 0x89};
const Bytes kVoid = El({0xEC}, Bytes(5, 0));
const Bytes kCluster = El({0x1F, 0x43, 0xB6, 0x75}, {0xE7, 0x81, 0x00});

Bytes Double(double d) {
    return BigEndian(std::bit_cast<uint64_t>(d), 8);
}
Bytes Float(float f) {
    return BigEndian(std::bit_cast<uint32_t>(f), 4);
}
Bytes File(const Bytes& segmentPayload, bool unknownSize = false) {
    return Cat({kHeader, El(kSegment, segmentPayload, unknownSize)});
}
double Of(const Bytes& b) {
    return engine::WebmDuration(b.data(), b.size());
}

// 7000 ticks of 1'000'000 ns each make 7 s.
const Bytes kMsClip =
    File(El(kInfo, Cat({El(kScaleId, BigEndian(1'000'000, 3)), El(kDurationId, Double(7000))})));

TEST(WebmDuration, ReadsTheInfoDurationInItsTimecodeScale) {
    struct Case {
        std::string What;
        Bytes File;
        double Seconds;
    };
    const std::vector<Case> cases{
        {"milliseconds, as a double", kMsClip, 7.0},
        {"no scale: milliseconds; a float", File(El(kInfo, El(kDurationId, Float(2500)))), 2.5},
        {"ticks of 100 µs",
         File(El(kInfo, Cat({El(kScaleId, BigEndian(100'000, 3)), El(kDurationId, Double(1000))}))), 0.1},
        {"a segment of unknown size, with a void and a cluster after the info",
         File(Cat({kVoid, El(kInfo, El(kDurationId, Double(1500))), kCluster}), true), 1.5},
        {"pictures before any info", File(Cat({kCluster, El(kInfo, El(kDurationId, Double(1500)))})), 0},
        {"info without a duration", File(El(kInfo, El(kScaleId, BigEndian(1'000'000, 3)))), 0},
        {"a duration of three bytes", File(El(kInfo, El(kDurationId, {0x45, 0x00, 0x00}))), 0},
        {"a negative duration", File(El(kInfo, El(kDurationId, Double(-5)))), 0},
        {"a zero scale", File(El(kInfo, Cat({El(kScaleId, {0}), El(kDurationId, Double(10))}))), 0},
        {"no EBML header", El(kSegment, El(kInfo, El(kDurationId, Double(1000)))), 0},
        {"no segment after the header", Cat({kHeader, kVoid}), 0},
        {"nothing", {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        EXPECT_DOUBLE_EQ(Of(c.File), c.Seconds);
    }
}

// Every cut of a good header is read within its bytes (the sanitizer runs see
// any read past them) and tells either nothing or the whole length.
TEST(WebmDuration, AHeaderCutShortAnywhereIsReadSafely) {
    // The duration is the last element, so each cut loses at least its final byte. A value other
    // than 0 or 7 would mean a partly read number was taken as whole.
    for (size_t n = 0; n < kMsClip.size(); ++n) {
        SCOPED_TRACE(n);
        Bytes cut(kMsClip.begin(), kMsClip.begin() + n);
        const double d = Of(cut);
        EXPECT_TRUE(d == 0 || d == 7.0) << d;
    }
    EXPECT_EQ(engine::WebmDuration("/no/such/clip.webm"), 0);
}

}  // namespace
