#include "engine/platform/sdl/texture_cache.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <thread>

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/platform/sdl/picture_loader.h"

namespace engine {

namespace {
// No raster is made larger than this on its long side, whatever is asked.
constexpr int kMaxSide = 4096;

bool FullyOpaque(SDL_Surface* s) {
    if (!s->format->Amask) return true;
    if (SDL_MUSTLOCK(s)) SDL_LockSurface(s);
    bool opaque = true;
    for (int y = 0; y < s->h && opaque; ++y) {
        const auto* row = static_cast<const Uint8*>(s->pixels) + static_cast<size_t>(y) * s->pitch;
        for (int x = 0; x < s->w; ++x) {
            Uint32 px = 0;
            std::memcpy(&px, row + static_cast<size_t>(x) * s->format->BytesPerPixel,
                        std::min<size_t>(4, s->format->BytesPerPixel));
            if ((px & s->format->Amask) != s->format->Amask) {
                opaque = false;
                break;
            }
        }
    }
    if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
    return opaque;
}
}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer, size_t byteBudget, int bucket)
    : _renderer(renderer), _budget(byteBudget), _bucket(std::max(1, bucket)) {}

TextureCache::~TextureCache() {
    Clear();
}

void TextureCache::Clear() {
    for (Raster& r : _lru) SDL_DestroyTexture(r.Texture.Texture);
    _lru.clear();
    for (auto& [name, known] : _known) known.Rasters.clear();
    _bytes = 0;
}

int TextureCache::Bucket(float pixels) const {
    int n = static_cast<int>(std::ceil(std::max(pixels, 1.0f) / _bucket - 1e-3f)) * _bucket;
    return std::min(n, kMaxSide);
}

TextureCache::Known& TextureCache::Lookup(std::string_view picture) {
    auto it = _known.find(picture);
    if (it != _known.end()) return it->second;
    Known known;
    auto file = Resources::PathOf(std::string(picture));
    known.Vector = PictureLoader::IsVector(file);
    if (known.Vector) {
        auto size = PictureLoader::SvgNaturalSize(file);
        known.Width = size.Width;
        known.Height = size.Height;
        if (!size.Valid()) {
            known.Failed = true;
            Log::Warning("Picture cannot be read: " + std::string(picture));
        }
    }
    return _known.emplace(std::string(picture), std::move(known)).first->second;
}

float TextureCache::Aspect(std::string_view picture) {
    Known& known = Lookup(picture);
    if (known.Failed) return 0;
    if (!known.Vector && known.Width <= 0) Get(picture, 0, 0);  // a bitmap's size is known once loaded
    return known.Height > 0 ? known.Width / known.Height : 0;
}

const TextureCache::Entry* TextureCache::Touch(Lru::iterator it) {
    _lru.splice(_lru.begin(), _lru, it);
    return &it->Texture;
}

int TextureCache::WantedSide(const Known& known, float drawnW, float drawnH, float& wantLong) const {
    // Cover the box: the raster keeps the drawing's shape, the box may not.
    float scale = std::max(drawnW / known.Width, drawnH / known.Height);
    wantLong = std::max(known.Width, known.Height) * scale;
    return Bucket(wantLong);
}

bool TextureCache::Close(const Raster& r, float wantLong, int bucket) {
    float have = static_cast<float>(r.LongSide);
    // A raster made before a resize is kept only if it is just the size wanted now.
    if (r.Stale) return r.LongSide == bucket;
    return wantLong <= have * kReuseFactor && have <= std::max(wantLong, 1.0f) * kReuseFactor;
}

void TextureCache::RasterSize(const Known& known, int longSide, int& w, int& h) {
    bool wide = known.Width >= known.Height;
    w = wide ? longSide : std::max(1, static_cast<int>(std::ceil(longSide * known.Width / known.Height)));
    h = wide ? std::max(1, static_cast<int>(std::ceil(longSide * known.Height / known.Width))) : longSide;
}

const TextureCache::Entry* TextureCache::Get(std::string_view picture, float drawnW, float drawnH) {
    Known& known = Lookup(picture);
    if (known.Failed) return nullptr;
    if (!known.Vector) {
        if (!known.Rasters.empty()) return Touch(known.Rasters.front());
        return Load(known, std::string(picture), 0);
    }
    float wantLong = 0;
    int bucket = WantedSide(known, drawnW, drawnH, wantLong);
    for (auto it : known.Rasters) {
        if (Close(*it, wantLong, bucket)) {
            it->Stale = false;
            return Touch(it);
        }
    }
    // A stale raster of this picture is replaced rather than kept beside the new one.
    for (auto it : std::vector(known.Rasters))
        if (it->Stale) Drop(it);
    return Load(known, std::string(picture), bucket);
}

void TextureCache::Prefetch(const std::vector<Want>& wants) {
    struct Job {
        Known* Of;
        std::string Picture;
        int LongSide;
        float WantLong;
        int W, H;
        SDL_Surface* Surface = nullptr;
        std::string Error;
    };
    std::vector<Job> jobs;
    for (const Want& want : wants) {
        Known& known = Lookup(want.Picture);
        if (known.Failed || !known.Vector || known.Width <= 0 || known.Height <= 0) continue;
        float wantLong = 0;
        int bucket = WantedSide(known, want.DrawnW, want.DrawnH, wantLong);
        bool made = std::any_of(known.Rasters.begin(), known.Rasters.end(),
                                [&](Lru::iterator it) { return Close(*it, wantLong, bucket); });
        bool planned = std::any_of(jobs.begin(), jobs.end(), [&](const Job& j) {
            return j.Of == &known && Close(Raster{{}, j.LongSide, false, {}}, wantLong, bucket);
        });
        if (made || planned) continue;
        Job job{&known, std::string(want.Picture), bucket, wantLong, 0, 0, nullptr, {}};
        RasterSize(known, bucket, job.W, job.H);
        jobs.push_back(std::move(job));
    }
    if (jobs.size() < 2) return;  // Get makes a single one just as fast
#ifdef __EMSCRIPTEN__
    // In the browser a worker's file reads are carried out by the main thread,
    // which would be waiting here for the workers: rasterise on this thread.
    unsigned threads = 1;
#else
    unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
#endif
    threads = std::min<unsigned>(threads, static_cast<unsigned>(jobs.size()));
    std::atomic<size_t> next{0};
    auto work = [&] {
        // Each file is read and rasterised by one thread into its own surface.
        for (size_t i; (i = next.fetch_add(1)) < jobs.size();) {
            Job& j = jobs[i];
            j.Surface = PictureLoader::Load(Resources::PathOf(j.Picture), j.W, j.H, j.Error);
        }
    };
    std::vector<std::thread> pool;
    for (unsigned t = 1; t < threads; ++t) pool.emplace_back(work);
    work();
    for (std::thread& t : pool) t.join();
    for (Job& j : jobs) {
        ++_loads;
        Insert(*j.Of, j.Picture, j.LongSide, j.Surface, std::move(j.Error));
    }
}

const TextureCache::Entry* TextureCache::Load(Known& known, const std::string& picture, int longSide) {
    int w = 0, h = 0;
    if (known.Vector) RasterSize(known, longSide, w, h);
    std::string error;
    SDL_Surface* surface = PictureLoader::Load(Resources::PathOf(picture), w, h, error);
    ++_loads;
    return Insert(known, picture, longSide, surface, std::move(error));
}

const TextureCache::Entry* TextureCache::Insert(Known& known, const std::string& picture, int longSide,
                                                SDL_Surface* surface, std::string error) {
    SDL_Texture* texture = surface ? SDL_CreateTextureFromSurface(_renderer, surface) : nullptr;
    if (!texture) {
        if (surface) error = SDL_GetError();
        if (surface) SDL_FreeSurface(surface);
        known.Failed = true;
        Log::Warning("Picture cannot be read: " + picture + " (" + error + ")");
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    Raster raster{picture, longSide, false, {texture, surface->w, surface->h, FullyOpaque(surface)}};
    if (!known.Vector) {
        known.Width = static_cast<float>(surface->w);
        known.Height = static_cast<float>(surface->h);
    }
    SDL_FreeSurface(surface);
    _lru.push_front(std::move(raster));
    known.Rasters.push_back(_lru.begin());
    _bytes += static_cast<size_t>(_lru.front().Texture.Width) * _lru.front().Texture.Height * 4;
    Evict(_lru.begin());
    return &_lru.front().Texture;
}

void TextureCache::Drop(Lru::iterator it) {
    auto& rasters = _known.find(it->Picture)->second.Rasters;
    std::erase(rasters, it);
    _bytes -= static_cast<size_t>(it->Texture.Width) * it->Texture.Height * 4;
    SDL_DestroyTexture(it->Texture.Texture);
    _lru.erase(it);
}

void TextureCache::Evict(Lru::iterator keep) {
    while (_bytes > _budget && _lru.size() > 1) {
        auto last = std::prev(_lru.end());
        if (last == keep) break;
        Drop(last);
    }
}

void TextureCache::MarkResized() {
    for (Raster& r : _lru)
        if (r.LongSide > 0) r.Stale = true;
}

}  // namespace engine
