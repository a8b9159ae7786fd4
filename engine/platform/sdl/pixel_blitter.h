#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/platform/sdl/damage_region.h"
#include "engine/platform/sdl/pixel_image.h"

namespace engine {

// A surface of 32-bit pixels drawn on directly (a window surface, a memory surface).
struct PixelTarget {
    uint32_t* Pixels = nullptr;
    int Width = 0, Height = 0;
    size_t Stride = 0;  // pixels from one row to the next
    PixelOrder Order = PixelOrder::Bgra;

    uint32_t* Row(int y) const { return Pixels + static_cast<size_t>(y) * Stride; }
    PixelRect Area() const { return {0, 0, Width, Height}; }
};

// Where a picture lands on the target, on whole pixels: either its pixels put
// as they are (mirrored or not), or, for each target pixel's centre, the
// point of the picture it shows, an affine map sampled with bilinear filtering.
struct PixelMap {
    enum class Mode : uint8_t {
        None,    // draws nothing
        Copy,    // pixel for pixel
        Clamp,   // scaled into Bounds; the picture's outer pixels reach its edges
        Border,  // any map (turned); outside the picture is clear, so its edges are smooth
    };
    Mode Kind = Mode::None;
    // Every target pixel the picture may touch.
    PixelRect Bounds;
    // Copy: target pixel (x, y) shows picture pixel (x - Bounds.X, y - Bounds.Y),
    // counted from the far side when flipped.
    bool FlipX = false, FlipY = false;
    // Clamp and Border: target pixel (x, y) shows the picture at
    //   u = U + x * Ux + y * Uy,  v = V + x * Vx + y * Vy
    // in 1/65536 of its pixels, pixel centres on whole numbers.
    int64_t U = 0, V = 0;
    int32_t Ux = 0, Uy = 0, Vx = 0, Vy = 0;

    bool operator==(const PixelMap&) const = default;

    // The picture at its own size with its top left at (x, y).
    static PixelMap Copy(const PixelImage& image, int x, int y, bool flipX, bool flipY);
    // The picture stretched over `box`, pixel centres to pixel centres.
    static PixelMap Scaled(const PixelImage& image, const PixelRect& box, bool flipX, bool flipY);
    // A general map from target pixel (x, y) to picture point (a x + b y + c,
    // d x + e y + f), drawn in Border mode within `bounds`.
    static PixelMap Affine(double a, double b, double c, double d, double e, double f,
                           const PixelRect& bounds);
};

// Colour and alpha the picture's pixels are multiplied by (straight bytes),
// held as factors in the target's layout.
struct PixelTint {
    uint16_t Factor[4] = {256, 256, 256, 256};  // of 256, by byte of the pixel
    bool Identity = true;
    uint8_t Alpha = 255;

    static PixelTint Of(uint8_t r, uint8_t g, uint8_t b, uint8_t a, PixelOrder order);
    bool operator==(const PixelTint&) const = default;
};

// A pie cut out of the picture: only the target pixels whose centres lie in
// the sweep are drawn. The sweep starts straight up from the picture's centre
// and turns `Amount` of a full turn, in the picture as it lies on the target.
struct RadialCut {
    // The point of the unit square (0..1, y down) of the drawn picture under
    // target pixel (x, y)'s centre: (ax x + bx y + cx, ay x + by y + cy).
    double Ax = 0, Bx = 0, Cx = 0, Ay = 0, By = 0, Cy = 0;
    float Amount = 1;
    bool Clockwise = true;

    bool Inside(double qx, double qy) const;
};

// The software blitter: pictures drawn straight into a 32-bit surface,
// premultiplied over what is there, clipped to a rectangle.
class PixelBlitter {
  public:
    // Replaces the pixels of `rect` (clipped to the target) with an opaque colour.
    static void Fill(const PixelTarget& target, const PixelRect& rect, uint8_t r, uint8_t g, uint8_t b);
    // Draws `image` by `map` within `clip`, tinted, optionally cut to a pie.
    static void Draw(const PixelTarget& target, const PixelRect& clip, const PixelImage& image,
                     const PixelMap& map, const PixelTint& tint, const RadialCut* cut = nullptr);
};

}  // namespace engine
