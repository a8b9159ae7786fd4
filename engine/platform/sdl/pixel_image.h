#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "engine/platform/sdl/damage_region.h"

namespace engine {

// Where the colour bytes of a 32-bit pixel go. Alpha is the top byte of the
// pixel's 32-bit value in both, so that blending needs to know only this.
enum class PixelOrder {
    Rgba,  // bytes R, G, B, A in memory (SDL_PIXELFORMAT_RGBA32)
    Bgra,  // bytes B, G, R, A in memory (SDL_PIXELFORMAT_ARGB8888, the usual window surface)
};

// A picture ready to be drawn by the software blitter: premultiplied alpha,
// 32 bits a pixel in the layout of the surface it is drawn on, with a clear
// border of one pixel round it, so that filtering over its edges reads clear
// pixels instead of memory that is not its own. Each image has a serial of its
// own: a drawing that names the same serial draws the same pixels.
class PixelImage {
  public:
    PixelImage() = default;
    // Clear, width x height (each at least 1).
    PixelImage(int width, int height, PixelOrder order);
    PixelImage(const PixelImage&) = delete;
    PixelImage& operator=(const PixelImage&) = delete;
    PixelImage(PixelImage&&) noexcept = default;
    PixelImage& operator=(PixelImage&&) noexcept = default;

    // From straight-alpha bytes R, G, B, A (rows of `pitch` bytes).
    static PixelImage FromRgba(const uint8_t* rgba, int width, int height, int pitch, PixelOrder order);
    // Copies new straight-alpha pixels of the same size in, as a new picture (a new serial).
    void Replace(const uint8_t* rgba, int pitch);

    bool Empty() const { return _w <= 0 || _h <= 0; }
    int Width() const { return _w; }
    int Height() const { return _h; }
    PixelOrder Order() const { return _order; }
    // Pixels from one row to the next, border included.
    size_t Stride() const { return static_cast<size_t>(_w) + 2; }
    // Pixel (0, y); the border is at x = -1 and x = Width(), y = -1 and y = Height().
    uint32_t* Row(int y) { return _pixels.get() + (static_cast<size_t>(y) + 1) * Stride() + 1; }
    const uint32_t* Row(int y) const { return _pixels.get() + (static_cast<size_t>(y) + 1) * Stride() + 1; }
    uint32_t At(int x, int y) const { return Row(y)[x]; }
    // The pixels that are not fully clear; empty when none is.
    const PixelRect& Content() const { return _content; }
    // A polygon of kOutline corners round those pixels (each pixel the square
    // from its index to the next), moved out by `grow` pixels: what drawing the
    // image can touch, far tighter than its rectangle for a round or slanting
    // drawing. Corners in order, (x, y) pairs. False when nothing is visible.
    static constexpr int kOutline = 16;
    bool Outline(float grow, float corners[2 * kOutline]) const;
    // A large rectangle of fully opaque pixels about the middle (a rounded
    // panel's inside, short of its corners); empty when the middle is not
    // opaque, and for pictures put in by Replace.
    const PixelRect& OpaqueCore() const { return _core; }
    uint64_t Serial() const { return _serial; }
    size_t Bytes() const { return Stride() * (static_cast<size_t>(_h) + 2) * 4; }

    // One premultiplied pixel in this image's layout from straight-alpha bytes.
    static uint32_t Pack(uint8_t r, uint8_t g, uint8_t b, uint8_t a, PixelOrder order);

  private:
    void Convert(const uint8_t* rgba, int pitch);
    void FindContent();
    void FindCore();

    int _w = 0, _h = 0;
    PixelOrder _order = PixelOrder::Rgba;
    std::unique_ptr<uint32_t[]> _pixels;
    PixelRect _content, _core;
    // How far the visible pixels reach in each of kOutline directions.
    float _reach[kOutline] = {};
    uint64_t _serial = 0;
};

}  // namespace engine
