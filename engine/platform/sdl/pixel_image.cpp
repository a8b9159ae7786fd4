/*
 * Turns straight-alpha RGBA bytes into premultiplied 32-bit pixels and works out from them what a
 * drawer can skip. FromRgba runs Convert, which ends in FindContent, and then FindCore; Replace
 * repeats the conversion in the same buffer but drops the core and takes a new serial. Outline
 * reads no pixels, only the content and reach that FindContent left. Pixels written straight
 * through Row therefore leave these summaries and the serial as they were.
 */
#include "engine/platform/sdl/pixel_image.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cmath>
#include <cstring>
#include <vector>

namespace engine {

namespace {

struct Direction {
    float X, Y;
};
// kOutline directions evenly round the circle.
const Direction* Directions() {
    // Built once, on the first call; the language makes that safe when raster workers arrive here
    // together.
    static const auto table = [] {
        std::array<Direction, PixelImage::kOutline> t{};
        for (int k = 0; k < PixelImage::kOutline; ++k) {
            const double a = k * 6.283185307179586 / PixelImage::kOutline;
            t[static_cast<size_t>(k)] = {static_cast<float>(std::cos(a)), static_cast<float>(std::sin(a))};
        }
        return t;
    }();
    return table.data();
}

uint64_t NextSerial() {
    // Starts at 1, so 0 stays with default-constructed images. Workers make images too, hence the
    // atomic; relaxed order is enough because only uniqueness counts.
    static std::atomic<uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

// v * a / 255, rounded.
uint32_t Times(uint32_t v, uint32_t a) {
    // The shifts stand in for a division: 200 * 128 gives 25728, then (25728 + 100) >> 8 = 100.
    // With a = 255, v comes back unchanged.
    uint32_t t = v * a + 128;
    return (t + (t >> 8)) >> 8;
}

}  // namespace

PixelImage::PixelImage(int width, int height, PixelOrder order)
    : _w(std::max(width, 1)), _h(std::max(height, 1)), _order(order), _serial(NextSerial()) {
    // make_unique zeroes the array, and Convert writes inside the border only, so the border stays
    // clear. A 3 x 2 image takes 5 * 4 pixels.
    _pixels = std::make_unique<uint32_t[]>(Stride() * (static_cast<size_t>(_h) + 2));
}

uint32_t PixelImage::Pack(uint8_t r, uint8_t g, uint8_t b, uint8_t a, PixelOrder order) {
    const uint32_t pr = Times(r, a), pg = Times(g, a), pb = Times(b, a);
    return order == PixelOrder::Rgba ? (uint32_t(a) << 24 | pb << 16 | pg << 8 | pr)
                                     : (uint32_t(a) << 24 | pr << 16 | pg << 8 | pb);
}

PixelImage PixelImage::FromRgba(const uint8_t* rgba, int width, int height, int pitch, PixelOrder order) {
    PixelImage image(width, height, order);
    // Tests the caller's sizes, not the image's: the constructor has raised 0 to 1, and Convert
    // would read a pixel the source does not have.
    if (rgba && width > 0 && height > 0) {
        image.Convert(rgba, pitch);
        image.FindCore();
    }
    return image;
}

void PixelImage::Replace(const uint8_t* rgba, int pitch) {
    if (!_pixels || !rgba) return;
    // A new picture of the same size, a video's next: its opaque middle is not looked for.
    Convert(rgba, pitch);
    // The old core describes pixels that are gone; keeping it could claim opacity where the new
    // picture is clear.
    _core = {};
    _serial = NextSerial();
}

void PixelImage::Convert(const uint8_t* rgba, int pitch) {
    for (int y = 0; y < _h; ++y) {
        const uint8_t* in = rgba + static_cast<size_t>(y) * static_cast<size_t>(pitch);
        uint32_t* out = Row(y);
        int x = 0;
        // Opaque runs (a video's pictures throughout) need their bytes put in order only.
        for (; std::endian::native == std::endian::little && x + 4 <= _w; x += 4, in += 16) {
            uint32_t p[4];
            std::memcpy(p, in, sizeof p);
            // The AND keeps a top byte of FF only if all four alphas are 255. Breaking skips the
            // step forward, so the loop below starts again at this group and finishes the row.
            if ((p[0] & p[1] & p[2] & p[3]) < 0xFF000000u) break;
            for (int k = 0; k < 4; ++k)
                out[x + k] = _order == PixelOrder::Rgba
                                 ? p[k]
                                 : (p[k] & 0xFF00FF00u) | ((p[k] >> 16) & 0xFFu) | ((p[k] & 0xFFu) << 16);
        }
        for (; x < _w; ++x, in += 4) {
            const uint8_t a = in[3];
            if (a == 255)
                out[x] = _order == PixelOrder::Rgba
                             ? (0xFF000000u | uint32_t(in[2]) << 16 | uint32_t(in[1]) << 8 | in[0])
                             : (0xFF000000u | uint32_t(in[0]) << 16 | uint32_t(in[1]) << 8 | in[2]);
            else
                out[x] = a == 0 ? 0 : Pack(in[0], in[1], in[2], a, _order);
        }
    }
    FindContent();
}

void PixelImage::FindContent() {
    const Direction* d = Directions();
    std::fill(std::begin(_reach), std::end(_reach), -1e30f);
    int x0 = _w, y0 = _h, x1 = -1, y1 = -1;
    for (int y = 0; y < _h; ++y) {
        const uint32_t* row = Row(y);
        int first = 0;
        while (first < _w && row[first] == 0) ++first;
        // Besides skipping clear rows, this guarantees a visible pixel, which is what stops the
        // unbounded search from the right.
        if (first == _w) continue;
        int last = _w - 1;
        while (row[last] == 0) --last;
        x0 = std::min(x0, first), x1 = std::max(x1, last);
        y0 = std::min(y0, y), y1 = y;
        // The row's outer corners are all the polygon needs of it.
        const float xs[] = {float(first), float(last + 1)}, ys[] = {float(y), float(y + 1)};
        // Keeps the furthest projection on each direction. With visible columns 2 to 5, direction
        // 0 (pointing right) reaches 6 and direction 8 (left) about -2.
        for (int k = 0; k < kOutline; ++k)
            for (float px : xs)
                for (float py : ys) _reach[k] = std::max(_reach[k], d[k].X * px + d[k].Y * py);
    }
    _content = x1 < 0 ? PixelRect{} : PixelRect{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

void PixelImage::FindCore() {
    _core = {};
    const int mx = _w / 2, my = _h / 2;
    auto opaque = [](uint32_t p) { return (p >> 24) == 255; };
    if (!opaque(Row(my)[mx])) return;
    // Each row's opaque run through the middle column...
    std::vector<int> from(static_cast<size_t>(_h), 0), to(static_cast<size_t>(_h), 0);
    for (int y = 0; y < _h; ++y) {
        const uint32_t* row = Row(y);
        // A row skipped here keeps from = to = 0, an empty run that the band cannot grow past.
        if (!opaque(row[mx])) continue;
        int a = mx, b = mx + 1;
        while (a > 0 && opaque(row[a - 1])) --a;
        while (b < _w && opaque(row[b])) ++b;
        from[static_cast<size_t>(y)] = a, to[static_cast<size_t>(y)] = b;
    }
    // ...and of the rows reaching up and down from the middle row, the band
    // whose common run makes the largest rectangle.
    int top = my, bottom = my + 1, a = from[static_cast<size_t>(my)], b = to[static_cast<size_t>(my)];
    long long best = 0;
    // Columns a to b and rows top to bottom, both ends exclusive, are opaque throughout. Every run
    // joined holds the middle column, so the common run never empties and the break ends the loop.
    while (b > a) {
        const long long area = static_cast<long long>(b - a) * (bottom - top);
        if (area > best) best = area, _core = {a, top, b - a, bottom - top};
        // Grow towards the side that narrows the run least.
        const bool up = top > 0 && to[static_cast<size_t>(top - 1)] > from[static_cast<size_t>(top - 1)];
        const bool down = bottom < _h && to[static_cast<size_t>(bottom)] > from[static_cast<size_t>(bottom)];
        if (!up && !down) break;
        const int upWidth = up ? std::min(b, to[static_cast<size_t>(top - 1)]) -
                                     std::max(a, from[static_cast<size_t>(top - 1)])
                               : -1;
        const int downWidth = down ? std::min(b, to[static_cast<size_t>(bottom)]) -
                                         std::max(a, from[static_cast<size_t>(bottom)])
                                   : -1;
        // top is inclusive and bottom exclusive, so one steps before use and the other after. A
        // blocked side's -1 loses to any real width; ties go up.
        const size_t next = upWidth >= downWidth ? static_cast<size_t>(--top) : static_cast<size_t>(bottom++);
        a = std::max(a, from[next]), b = std::min(b, to[next]);
    }
}

bool PixelImage::Outline(float grow, float corners[2 * kOutline]) const {
    if (_content.Empty()) return false;
    // Each corner is where the edges of two neighbouring directions meet.
    const Direction* d = Directions();
    for (int k = 0; k < kOutline; ++k) {
        const int n = (k + 1) % kOutline;
        const double a = _reach[k] + grow, b = _reach[n] + grow;
        // Neighbours are 22.5 degrees apart, so this is about 0.383 and never zero.
        const double det = double(d[k].X) * d[n].Y - double(d[k].Y) * d[n].X;
        // Solves the two edge equations for their common point: with both reaches at 10,
        // directions 0 and 1 meet at about (10, 1.99).
        corners[2 * k] = static_cast<float>((a * d[n].Y - b * d[k].Y) / det);
        corners[2 * k + 1] = static_cast<float>((d[k].X * b - d[n].X * a) / det);
    }
    return true;
}

}  // namespace engine
