#include "engine/platform/sdl/pixel_blitter.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace engine {
namespace {

// Four pixels at a time in the compiler's vector types: the 8-bit channels of
// four pixels widened to sixteen 16-bit lanes, room for a channel times a weight.
using u8x16 = uint8_t __attribute__((vector_size(16)));
using u16x16 = uint16_t __attribute__((vector_size(32)));
using u32x4 = uint32_t __attribute__((vector_size(16)));
using i32x4 = int32_t __attribute__((vector_size(16)));
using u64x2 = uint64_t __attribute__((vector_size(16)));
using u64x4 = uint64_t __attribute__((vector_size(32)));

// Lanes of two vectors picked by number (the second's counted on from the first's).
#if defined(__clang__)
#define SHUFFLE16(a, b, ...) __builtin_shufflevector(a, b, __VA_ARGS__)
#else
#define SHUFFLE16(a, b, ...) __builtin_shuffle(a, b, u16x16{__VA_ARGS__})
#endif

// On x86-64 the row loops are built twice, for AVX2 and for any processor,
// and the one the processor can run is picked at start. Other targets (the
// browser's WebAssembly) build them once.
#if defined(__x86_64__) && !defined(__EMSCRIPTEN__)
#define POLYANKA_VECTOR_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define POLYANKA_VECTOR_CLONES
#endif

constexpr uint64_t kEveryLane = 0x0001000100010001ull;

[[gnu::always_inline]] inline u16x16 Widen(u32x4 p) {
    return __builtin_convertvector((u8x16)p, u16x16);
}
[[gnu::always_inline]] inline u32x4 Narrow(u16x16 v) {
    return (u32x4) __builtin_convertvector(v, u8x16);
}
// One number per pixel, copied into its four channels.
[[gnu::always_inline]] inline u16x16 Spread(u32x4 w) {
    return (u16x16)(__builtin_convertvector(w, u64x4) * kEveryLane);
}
// Each pixel's alpha (its top channel), in its four channels.
[[gnu::always_inline]] inline u16x16 AlphaOf(u16x16 p) {
    return SHUFFLE16(p, p, 3, 3, 3, 3, 7, 7, 7, 7, 11, 11, 11, 11, 15, 15, 15, 15);
}
// v * w / 255, rounded, lane by lane (v * w at most 255 * 255).
[[gnu::always_inline]] inline u16x16 Times255(u16x16 v, u16x16 w) {
    u16x16 t = v * w + 128;
    return (t + (t >> 8)) >> 8;
}
// Premultiplied s over d.
[[gnu::always_inline]] inline u16x16 Over(u16x16 s, u16x16 d) {
    return s + Times255(d, 255 - AlphaOf(s));
}
[[gnu::always_inline]] inline u32x4 Load(const uint32_t* p) {
    u32x4 v;
    std::memcpy(&v, p, sizeof v);
    return v;
}
[[gnu::always_inline]] inline void Store(uint32_t* p, u32x4 v) {
    std::memcpy(p, &v, sizeof v);
}

struct Tint {
    u16x16 Factor;
    bool Identity;
};

Tint TintOf(const PixelTint& t) {
    Tint out{};
    for (int lane = 0; lane < 16; ++lane) out.Factor[lane] = t.Factor[lane % 4];
    out.Identity = t.Identity;
    return out;
}

[[gnu::always_inline]] inline u16x16 Tinted(u16x16 p, const Tint& t) {
    return t.Identity ? p : (p * t.Factor + 128) >> 8;
}

// Puts four premultiplied pixels over four target pixels; the first `count`
// of them only (the end of a row).
[[gnu::always_inline]] inline void Put(uint32_t* dst, u16x16 s, int count) {
    const u32x4 packed = Narrow(s);
    const uint32_t all = packed[0] & packed[1] & packed[2] & packed[3];
    const uint32_t any = packed[0] | packed[1] | packed[2] | packed[3];
    if (count == 4) {
        if (any == 0) return;
        if ((all >> 24) == 255) {
            Store(dst, packed);
            return;
        }
        Store(dst, Narrow(Over(s, Widen(Load(dst)))));
        return;
    }
    uint32_t d[4] = {0, 0, 0, 0};
    std::memcpy(d, dst, static_cast<size_t>(count) * 4);
    const u32x4 out = Narrow(Over(s, Widen(Load(d))));
    for (int k = 0; k < count; ++k) dst[k] = out[k];
}

// A row of pixels put as they are, left to right or (mirrored) right to left.
POLYANKA_VECTOR_CLONES void CopyRow(uint32_t* dst, const uint32_t* src, int n, int step, const Tint& tint) {
    int i = 0;
    if (tint.Identity) {
        // Untinted, most runs of four are opaque (copied) or clear (skipped).
        for (; i + 4 <= n; i += 4) {
            u32x4 s;
            if (step == 1) {
                s = Load(src + i);
            } else {
                const uint32_t* p = src - i;
                s = u32x4{p[0], p[-1], p[-2], p[-3]};
            }
            if (((s[0] & s[1] & s[2] & s[3]) >> 24) == 255) {
                Store(dst + i, s);
            } else if ((s[0] | s[1] | s[2] | s[3]) != 0) {
                Store(dst + i, Narrow(Over(Widen(s), Widen(Load(dst + i)))));
            }
        }
    }
    for (; i < n; i += 4) {
        const int count = std::min(4, n - i);
        u32x4 s = {0, 0, 0, 0};
        if (step == 1 && count == 4) {
            s = Load(src + i);
        } else {
            for (int k = 0; k < count; ++k) s[k] = src[(i + k) * step];
        }
        Put(dst + i, Tinted(Widen(s), tint), count);
    }
}

// The picture sampled with bilinear filtering along a row: the first pixel at
// picture point (u, v), each next (du, dv) further, in 1/65536 of a pixel. With
// `clamp` the point is kept within the picture, which then reaches the row's
// ends; without, the caller has kept the points where the picture or its clear
// border is.
POLYANKA_VECTOR_CLONES void SampleRow(uint32_t* dst, int n, int32_t u, int32_t v, int32_t du, int32_t dv,
                                      const PixelImage& image, bool clamp, const Tint& tint,
                                      const RadialCut* cut, double cx, double cy) {
    const int32_t maxU = (image.Width() - 1) << 16, maxV = (image.Height() - 1) << 16;
    const ptrdiff_t stride = static_cast<ptrdiff_t>(image.Stride());
    const uint32_t* origin = image.Row(0);
    // The texel at the k-th point from (u, v), and where it lies past it.
    auto texel = [&](int k, uint32_t& fu, uint32_t& fv) {
        int32_t pu = u + k * du, pv = v + k * dv;
        if (clamp) pu = std::clamp(pu, 0, maxU), pv = std::clamp(pv, 0, maxV);
        fu = static_cast<uint32_t>(pu >> 8) & 255;
        fv = static_cast<uint32_t>(pv >> 8) & 255;
        return origin + (pv >> 16) * stride + (pu >> 16);
    };
    for (int i = 0; i < n; i += 4, u += 4 * du, v += 4 * dv) {
        const int count = std::min(4, n - i);
        u32x4 p00, p01, p10, p11, fx, fy;
        if (count == 4) {
            // Built from scalars straight into registers: going through memory
            // would stall each vector load on four stores.
            uint32_t a0, a1, a2, a3, b0, b1, b2, b3;
            const uint32_t* q0 = texel(0, a0, b0);
            const uint32_t* q1 = texel(1, a1, b1);
            const uint32_t* q2 = texel(2, a2, b2);
            const uint32_t* q3 = texel(3, a3, b3);
            p00 = u32x4{q0[0], q1[0], q2[0], q3[0]};
            p01 = u32x4{q0[1], q1[1], q2[1], q3[1]};
            p10 = u32x4{q0[stride], q1[stride], q2[stride], q3[stride]};
            p11 = u32x4{q0[stride + 1], q1[stride + 1], q2[stride + 1], q3[stride + 1]};
            fx = u32x4{a0, a1, a2, a3};
            fy = u32x4{b0, b1, b2, b3};
        } else {
            alignas(16) uint32_t t00[4] = {}, t01[4] = {}, t10[4] = {}, t11[4] = {}, ax[4] = {}, ay[4] = {};
            for (int k = 0; k < count; ++k) {
                const uint32_t* q = texel(k, ax[k], ay[k]);
                t00[k] = q[0], t01[k] = q[1], t10[k] = q[stride], t11[k] = q[stride + 1];
            }
            p00 = Load(t00), p01 = Load(t01), p10 = Load(t10), p11 = Load(t11), fx = Load(ax), fy = Load(ay);
        }
        // Clear all round (outside a drawing's outline): nothing to put.
        const u32x4 any = p00 | p01 | p10 | p11;
        if ((any[0] | any[1] | any[2] | any[3]) == 0) continue;
        const u16x16 wx = Spread(fx), wy = Spread(fy);
        const u16x16 top = (Widen(p00) * (256 - wx) + Widen(p01) * wx + 128) >> 8;
        const u16x16 bottom = (Widen(p10) * (256 - wx) + Widen(p11) * wx + 128) >> 8;
        u16x16 s = Tinted((top * (256 - wy) + bottom * wy + 128) >> 8, tint);
        if (cut) {
            u32x4 keep = {0, 0, 0, 0};
            for (int k = 0; k < count; ++k) {
                const double x = cx + i + k;
                keep[k] =
                    cut->Inside(cut->Ax * x + cut->Bx * cy + cut->Cx, cut->Ay * x + cut->By * cy + cut->Cy)
                        ? 0xFFFFu
                        : 0u;
            }
            s &= Spread(keep);
        }
        Put(dst + i, s, count);
    }
}

// A picture scaled upright (Clamp mode, no turn): filtering one way then the
// other. Each target column samples the same picture column on every row, so
// where it samples is worked out once; each target row blends the two picture
// rows it lies between into one, straight along them, then samples that.
POLYANKA_VECTOR_CLONES void ScaleRows(const PixelTarget& target, const PixelRect& area,
                                      const PixelImage& image, const PixelMap& map, const Tint& tint) {
    thread_local std::vector<uint32_t> columns, weights, blended;
    const int n = area.W;
    columns.resize(static_cast<size_t>(n) + 4);
    weights.resize(static_cast<size_t>(n) + 4);
    const int32_t maxU = (image.Width() - 1) << 16, maxV = (image.Height() - 1) << 16;
    const int64_t u0 = map.U + int64_t(area.X) * map.Ux;
    for (int x = 0; x < n; ++x) {
        const int32_t pu = static_cast<int32_t>(std::clamp<int64_t>(u0 + int64_t(x) * map.Ux, 0, maxU));
        columns[x] = static_cast<uint32_t>(pu >> 16);
        weights[x] = static_cast<uint32_t>(pu >> 8) & 255;
    }
    // The picture columns the row needs, and the one right of the last (at
    // most the clear border).
    const uint32_t lo = std::min(columns[0], columns[n - 1]), hi = std::max(columns[0], columns[n - 1]) + 1;
    for (int x = n; x < n + 4; ++x) columns[x] = lo, weights[x] = 0;
    const int span = static_cast<int>(hi - lo) + 1;
    blended.resize(static_cast<size_t>(span) + 4);
    for (int y = area.Y; y < area.Y + area.H; ++y) {
        const int32_t pv = static_cast<int32_t>(std::clamp<int64_t>(map.V + int64_t(y) * map.Vy, 0, maxV));
        const uint32_t fy = static_cast<uint32_t>(pv >> 8) & 255;
        const uint32_t* r0 = image.Row(pv >> 16) + lo;
        const uint32_t* row = r0;
        if (fy != 0) {
            const uint32_t* r1 = image.Row((pv >> 16) + 1) + lo;
            const u16x16 wy = Spread(u32x4{fy, fy, fy, fy});
            for (int k = 0; k < span; k += 4) {
                const int count = std::min(4, span - k);
                u32x4 a = {0, 0, 0, 0}, b = a;
                if (count == 4) {
                    a = Load(r0 + k), b = Load(r1 + k);
                } else {
                    for (int j = 0; j < count; ++j) a[j] = r0[k + j], b[j] = r1[k + j];
                }
                Store(blended.data() + k, Narrow((Widen(a) * (256 - wy) + Widen(b) * wy + 128) >> 8));
            }
            row = blended.data();
        }
        uint32_t* dst = target.Row(y) + area.X;
        for (int x = 0; x < n; x += 4) {
            const uint32_t c0 = columns[x] - lo, c1 = columns[x + 1] - lo, c2 = columns[x + 2] - lo,
                           c3 = columns[x + 3] - lo;
            const u32x4 left = {row[c0], row[c1], row[c2], row[c3]};
            const u32x4 right = {row[c0 + 1], row[c1 + 1], row[c2 + 1], row[c3 + 1]};
            if (((left | right)[0] | (left | right)[1] | (left | right)[2] | (left | right)[3]) == 0)
                continue;
            const u16x16 wx = Spread(Load(weights.data() + x));
            Put(dst + x, Tinted((Widen(left) * (256 - wx) + Widen(right) * wx + 128) >> 8, tint),
                std::min(4, n - x));
        }
    }
}

int32_t Fixed(double v) {
    return static_cast<int32_t>(std::clamp(std::llround(v * 65536.0), -(1ll << 31), (1ll << 31) - 1));
}

// Whether (u, v) reads the picture or its clear border only.
bool InBorder(int64_t u, int64_t v, int w, int h) {
    return u > -65536 && v > -65536 && u < int64_t(w) * 65536 && v < int64_t(h) * 65536;
}

}  // namespace

PixelMap PixelMap::Copy(const PixelImage& image, int x, int y, bool flipX, bool flipY) {
    PixelMap m;
    m.Kind = Mode::Copy;
    m.Bounds = {x, y, image.Width(), image.Height()};
    m.FlipX = flipX;
    m.FlipY = flipY;
    return m;
}

PixelMap PixelMap::Scaled(const PixelImage& image, const PixelRect& box, bool flipX, bool flipY) {
    PixelMap m;
    if (box.Empty() || image.Empty()) return m;
    const double sx = double(image.Width()) / box.W, sy = double(image.Height()) / box.H;
    // Target pixel centre x + 0.5 is picture point (x + 0.5 - box.X) * sx - 0.5.
    double a = sx, c = (0.5 - box.X) * sx - 0.5;
    double e = sy, f = (0.5 - box.Y) * sy - 0.5;
    if (flipX) a = -a, c = image.Width() - 1 - c;
    if (flipY) e = -e, f = image.Height() - 1 - f;
    m = Affine(a, 0, c, 0, e, f, box);
    m.Kind = Mode::Clamp;
    return m;
}

PixelMap PixelMap::Affine(double a, double b, double c, double d, double e, double f,
                          const PixelRect& bounds) {
    PixelMap m;
    if (bounds.Empty()) return m;
    m.Kind = Mode::Border;
    m.Bounds = bounds;
    m.U = std::llround(c * 65536.0);
    m.V = std::llround(f * 65536.0);
    m.Ux = Fixed(a);
    m.Uy = Fixed(b);
    m.Vx = Fixed(d);
    m.Vy = Fixed(e);
    return m;
}

PixelTint PixelTint::Of(uint8_t r, uint8_t g, uint8_t b, uint8_t a, PixelOrder order) {
    PixelTint t;
    auto colour = [a](uint8_t c) {
        return static_cast<uint16_t>(std::lround(c * a * 256.0 / (255.0 * 255.0)));
    };
    const uint16_t fr = colour(r), fg = colour(g), fb = colour(b);
    const uint16_t fa = static_cast<uint16_t>(std::lround(a * 256.0 / 255.0));
    t.Factor[0] = order == PixelOrder::Rgba ? fr : fb;
    t.Factor[1] = fg;
    t.Factor[2] = order == PixelOrder::Rgba ? fb : fr;
    t.Factor[3] = fa;
    t.Identity = fr == 256 && fg == 256 && fb == 256 && fa == 256;
    t.Alpha = a;
    return t;
}

bool RadialCut::Inside(double qx, double qy) const {
    if (Amount >= 1) return true;
    if (!(Amount > 0)) return false;
    constexpr double kTurn = 6.283185307179586;
    // Angle from straight up, growing clockwise on the screen (y down).
    const double dx = qx - 0.5, dy = qy - 0.5;
    double angle = std::atan2(Clockwise ? dx : -dx, -dy);
    if (angle < 0) angle += kTurn;
    return angle <= Amount * kTurn;
}

void PixelBlitter::Fill(const PixelTarget& target, const PixelRect& rect, uint8_t r, uint8_t g, uint8_t b) {
    const PixelRect area = rect.Intersect(target.Area());
    if (area.Empty()) return;
    const uint32_t colour = PixelImage::Pack(r, g, b, 255, target.Order);
    for (int y = area.Y; y < area.Y + area.H; ++y) {
        uint32_t* row = target.Row(y) + area.X;
        std::fill(row, row + area.W, colour);
    }
}

void PixelBlitter::Draw(const PixelTarget& target, const PixelRect& clip, const PixelImage& image,
                        const PixelMap& given, const PixelTint& tint, const RadialCut* cut) {
    if (image.Empty() || given.Kind == PixelMap::Mode::None || tint.Alpha == 0) return;
    const PixelRect area = clip.Intersect(given.Bounds).Intersect(target.Area());
    if (area.Empty()) return;
    PixelMap map = given;
    // A pie is cut pixel by pixel on the sampling path, which draws a copy just as a copy would.
    if (cut && map.Kind == PixelMap::Mode::Copy)
        map = PixelMap::Scaled(image, map.Bounds, map.FlipX, map.FlipY);
    const Tint t = TintOf(tint);
    const int w = image.Width(), h = image.Height();
    if (map.Kind == PixelMap::Mode::Copy) {
        const int step = map.FlipX ? -1 : 1;
        for (int y = area.Y; y < area.Y + area.H; ++y) {
            const int sy = map.FlipY ? map.Bounds.Y + h - 1 - y : y - map.Bounds.Y;
            const int sx = map.FlipX ? map.Bounds.X + w - 1 - area.X : area.X - map.Bounds.X;
            CopyRow(target.Row(y) + area.X, image.Row(sy) + sx, area.W, step, t);
        }
        return;
    }
    const bool clamp = map.Kind == PixelMap::Mode::Clamp;
    if (clamp && !cut && map.Uy == 0 && map.Vx == 0) {
        ScaleRows(target, area, image, map, t);
        return;
    }
    for (int y = area.Y; y < area.Y + area.H; ++y) {
        int64_t u = map.U + int64_t(y) * map.Uy, v = map.V + int64_t(y) * map.Vy;
        int x0 = area.X, x1 = area.X + area.W;
        if (!clamp) {
            // The run of the row whose points fall on the picture or its border:
            // found in floating point, then made exact on whole pixels.
            double lo = x0, hi = x1;
            auto limit = [&](int64_t start, int32_t step, int64_t below, int64_t above) {
                if (step == 0) {
                    if (start <= below || start >= above) lo = hi = x0;
                    return;
                }
                double p = double(below - start) / step, q = double(above - start) / step;
                if (step < 0) std::swap(p, q);
                lo = std::max(lo, std::floor(p)), hi = std::min(hi, std::ceil(q) + 1);
            };
            limit(u, map.Ux, -65536, int64_t(w) * 65536);
            limit(v, map.Vx, -65536, int64_t(h) * 65536);
            if (hi <= lo) continue;
            x0 = static_cast<int>(lo), x1 = static_cast<int>(hi);
            auto inside = [&](int x) {
                return InBorder(u + int64_t(x) * map.Ux, v + int64_t(x) * map.Vx, w, h);
            };
            while (x0 < x1 && !inside(x0)) ++x0;
            while (x1 > x0 && !inside(x1 - 1)) --x1;
            if (x1 <= x0) continue;
        }
        const int32_t su = static_cast<int32_t>(u + int64_t(x0) * map.Ux);
        const int32_t sv = static_cast<int32_t>(v + int64_t(x0) * map.Vx);
        SampleRow(target.Row(y) + x0, x1 - x0, su, sv, map.Ux, map.Vx, image, clamp, t, cut, x0 + 0.5,
                  y + 0.5);
    }
}

}  // namespace engine
