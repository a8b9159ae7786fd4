// How far two pictures of the same size are apart, channel by channel (red,
// green, blue, in 0..255): the mean and largest difference, and the share of
// pixels where some channel differs by more than 8 and by more than 32.
// Usage: picture_difference A.png B.png [DIFF.png]   (prints one line, exit 2
// when they cannot be read or differ in size; DIFF.png shows where they differ,
// brighter the more)
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

SDL_Surface* Read(const char* file) {
    SDL_Surface* s = IMG_Load(file);
    if (!s) return nullptr;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    return rgba;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: %s A.png B.png [DIFF.png]\n", argv[0]);
        return 2;
    }
    SDL_Surface* a = Read(argv[1]);
    SDL_Surface* b = Read(argv[2]);
    if (!a || !b || a->w != b->w || a->h != b->h) {
        std::fprintf(stderr, "cannot compare %s and %s\n", argv[1], argv[2]);
        return 2;
    }
    SDL_Surface* diff =
        argc == 4 ? SDL_CreateRGBSurfaceWithFormat(0, a->w, a->h, 32, SDL_PIXELFORMAT_RGBA32) : nullptr;
    double sum = 0;
    int largest = 0;
    long long over8 = 0, over32 = 0;
    for (int y = 0; y < a->h; ++y) {
        const auto* pa = static_cast<const Uint8*>(a->pixels) + static_cast<size_t>(y) * a->pitch;
        const auto* pb = static_cast<const Uint8*>(b->pixels) + static_cast<size_t>(y) * b->pitch;
        for (int x = 0; x < a->w; ++x, pa += 4, pb += 4) {
            int most = 0;
            for (int c = 0; c < 3; ++c) {
                const int d = std::abs(int(pa[c]) - int(pb[c]));
                sum += d;
                most = std::max(most, d);
            }
            largest = std::max(largest, most);
            if (diff) {
                auto* pd = static_cast<Uint8*>(diff->pixels) + static_cast<size_t>(y) * diff->pitch + x * 4;
                const Uint8 v = static_cast<Uint8>(std::min(255, most * 4));
                pd[0] = v, pd[1] = v, pd[2] = v, pd[3] = 255;
            }
            over8 += most > 8;
            over32 += most > 32;
        }
    }
    const double pixels = double(a->w) * a->h;
    std::printf("mean %.3f max %d over8 %.3f%% over32 %.3f%%\n", sum / (3 * pixels), largest,
                100.0 * over8 / pixels, 100.0 * over32 / pixels);
    if (diff) {
        if (IMG_SavePNG(diff, argv[3]) != 0) std::fprintf(stderr, "cannot write %s\n", argv[3]);
        SDL_FreeSurface(diff);
    }
    SDL_FreeSurface(a);
    SDL_FreeSurface(b);
    return 0;
}
