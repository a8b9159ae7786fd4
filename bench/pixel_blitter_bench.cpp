// The software blitter's cost per pixel drawn: a 256 x 256 picture put on a
// 1280 x 800 surface pixel for pixel (opaque, and see-through over what is
// there), scaled, turned, and turned and tinted. items_per_second is pixels.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/platform/sdl/pixel_blitter.h"

namespace {

using namespace engine;

constexpr int kSide = 256;

// A picture with detail everywhere: stripes of colour, and (see-through) a
// clear ring round a round middle, as drawn parts have.
PixelImage Picture(bool seeThrough) {
    std::vector<uint8_t> rgba(static_cast<size_t>(kSide) * kSide * 4);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            uint8_t* p = &rgba[(static_cast<size_t>(y) * kSide + x) * 4];
            const double r = std::hypot(x - kSide / 2.0, y - kSide / 2.0);
            p[0] = static_cast<uint8_t>(x * 7), p[1] = static_cast<uint8_t>(y * 3),
            p[2] = static_cast<uint8_t>(x ^ y);
            p[3] = !seeThrough ? 255 : r < kSide * 0.4 ? 255 : r < kSide * 0.45 ? 128 : 0;
        }
    return PixelImage::FromRgba(rgba.data(), kSide, kSide, kSide * 4, PixelOrder::Bgra);
}

struct Surface {
    std::vector<uint32_t> pixels = std::vector<uint32_t>(1280 * 800, 0xFF336699u);
    PixelTarget Target() { return {pixels.data(), 1280, 800, 1280, PixelOrder::Bgra}; }
};

void Run(benchmark::State& state, const PixelImage& image, const PixelMap& map, const PixelTint& tint) {
    Surface s;
    const PixelTarget target = s.Target();
    const PixelRect clip = map.Bounds.Intersect(target.Area());
    for (auto _ : state) {
        PixelBlitter::Draw(target, clip, image, map, tint);
        benchmark::DoNotOptimize(s.pixels.data());
    }
    state.SetItemsProcessed(state.iterations() * clip.Area());
}

PixelMap Turned(double degrees, double scale) {
    const double a = degrees * 3.14159265358979323846 / 180, c = std::cos(a), s = std::sin(a);
    const double cx = 640, cy = 400, k = 1 / scale;
    const double half = kSide * scale * 0.75;
    const PixelRect bounds{static_cast<int>(cx - half), static_cast<int>(cy - half),
                           static_cast<int>(2 * half), static_cast<int>(2 * half)};
    // Output point (x + 0.5, y + 0.5) turned back about the centre, into the picture.
    return PixelMap::Affine(k * c, -k * s, k * ((0.5 - cx) * c - (0.5 - cy) * s) + kSide / 2.0 - 0.5, k * s,
                            k * c, k * ((0.5 - cx) * s + (0.5 - cy) * c) + kSide / 2.0 - 0.5, bounds);
}

void CopyOpaque(benchmark::State& state) {
    static const PixelImage image = Picture(false);
    Run(state, image, PixelMap::Copy(image, 500, 300, false, false), {});
}

void CopySeeThrough(benchmark::State& state) {
    static const PixelImage image = Picture(true);
    Run(state, image, PixelMap::Copy(image, 500, 300, false, false), {});
}

void Scaled(benchmark::State& state) {
    static const PixelImage image = Picture(true);
    Run(state, image, PixelMap::Scaled(image, {500, 300, 300, 290}, false, true), {});
}

void Turn(benchmark::State& state) {
    static const PixelImage image = Picture(true);
    Run(state, image, Turned(33, 1.1), {});
}

void TurnTinted(benchmark::State& state) {
    static const PixelImage image = Picture(true);
    Run(state, image, Turned(33, 1.1), PixelTint::Of(255, 200, 100, 128, PixelOrder::Bgra));
}

void FillRect(benchmark::State& state) {
    Surface s;
    const PixelRect r{100, 100, 256, 256};
    for (auto _ : state) {
        PixelBlitter::Fill(s.Target(), r, 10, 20, 30);
        benchmark::DoNotOptimize(s.pixels.data());
    }
    state.SetItemsProcessed(state.iterations() * r.Area());
}

}  // namespace

BENCHMARK(CopyOpaque);
BENCHMARK(CopySeeThrough);
BENCHMARK(Scaled);
BENCHMARK(Turn);
BENCHMARK(TurnTinted);
BENCHMARK(FillRect);
BENCHMARK_MAIN();
