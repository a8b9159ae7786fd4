// Making the rasters of the menu's pictures at the sizes a 1280x800 window
// draws them: rasterised (an empty disk cache) against read back from a warm
// one, on one thread each, so that the figures compare the work itself.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/platform/sdl/picture_disk_cache.h"
#include "engine/platform/sdl/raster_pool.h"

namespace {

namespace fs = std::filesystem;

struct Picture {
    const char* File;
    int Width, Height;
};

// The menu's large pictures and a few of its small ones, at their drawn sizes.
const std::vector<Picture>& MenuPictures() {
    static const std::vector<Picture> pictures = {
        {"pictures/menu/splash.svg", 1906, 1073},
        {"pictures/menu/background.svg", 1906, 1073},
        {"pictures/ui/plain_background.svg", 1906, 1073},
        {"pictures/ui/panel.svg", 850, 638},
        {"pictures/menu/title_banner.svg", 667, 134},
        {"pictures/ui/pill_blue.svg", 504, 82},
        {"pictures/timer/button.svg", 97, 97},
        {"pictures/ui/settings.svg", 82, 82},
    };
    return pictures;
}

void MakeAll(engine::PictureDiskCache* disk, bool& allFromDisk) {
    allFromDisk = true;
    for (const Picture& p : MenuPictures()) {
        engine::RasterPool::Job job;
        job.File = fs::path(POLYANKA_BENCH_ASSETS) / p.File;
        job.Width = p.Width;
        job.Height = p.Height;
        engine::RasterPool::Make(job, disk);
        allFromDisk = allFromDisk && job.FromDisk;
        benchmark::DoNotOptimize(job.Surface);
        SDL_FreeSurface(job.Surface);
    }
}

fs::path CacheDir(const char* name) {
    fs::path dir = fs::temp_directory_path() / name;
    fs::remove_all(dir);
    return dir;
}

void MenuPicturesEmptyCache(benchmark::State& state) {
    const fs::path dir = CacheDir("polyanka_picture_bench_empty");
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove_all(dir);
        auto disk = engine::PictureDiskCache::Open(dir);
        state.ResumeTiming();
        bool fromDisk = false;
        MakeAll(disk.get(), fromDisk);
        if (fromDisk) state.SkipWithError("an empty cache had the pictures");
    }
    fs::remove_all(dir);
}
BENCHMARK(MenuPicturesEmptyCache)->Unit(benchmark::kMillisecond);

void MenuPicturesWarmCache(benchmark::State& state) {
    const fs::path dir = CacheDir("polyanka_picture_bench_warm");
    auto disk = engine::PictureDiskCache::Open(dir);
    bool fromDisk = false;
    MakeAll(disk.get(), fromDisk);  // fills it
    for (auto _ : state) {
        MakeAll(disk.get(), fromDisk);
        if (!fromDisk) state.SkipWithError("the warm cache missed a picture");
    }
    fs::remove_all(dir);
}
BENCHMARK(MenuPicturesWarmCache)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
