// Rasterises every picture of the cast with SDL2_image's own SVG reader (the one
// the game uses) and reports files it cannot read or that come out empty, with
// the share of covered pixels so odd results stand out.
//
//   g++ -std=c++20 tools/cast/svg_check.cpp $(pkg-config --cflags --libs sdl2 SDL2_image) -o /tmp/svg_check
//   /tmp/svg_check assets/characters/*/*.svg
//   SVG_CHECK_PNG=/tmp/out /tmp/svg_check ...   also writes each raster there as PNG
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    int bad = 0;
    for (int i = 1; i < argc; ++i) {
        SDL_Surface* s = IMG_Load(argv[i]);
        if (!s) {
            std::printf("UNREADABLE %s: %s\n", argv[i], IMG_GetError());
            ++bad;
            continue;
        }
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
        long covered = 0;
        for (int y = 0; y < rgba->h; ++y) {
            const Uint8* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
            for (int x = 0; x < rgba->w; ++x) covered += row[4 * x + 3] > 0;
        }
        double share = double(covered) / (rgba->w * rgba->h);
        std::printf("%s %dx%d covered %.0f%%%s\n", argv[i], rgba->w, rgba->h, share * 100,
                    covered ? "" : "  EMPTY");
        bad += covered == 0;
        if (const char* dir = std::getenv("SVG_CHECK_PNG")) {
            std::string name = argv[i];
            for (char& c : name)
                if (c == '/') c = '_';
            IMG_SavePNG(rgba, (std::string(dir) + "/" + name + ".png").c_str());
        }
        SDL_FreeSurface(rgba);
        SDL_FreeSurface(s);
    }
    std::printf("%d problem(s)\n", bad);
    return bad ? 1 : 0;
}
