/*
 * Supplies pictures as SDL textures under a byte budget. A vector picture may have several rasters
 * at bucketed sizes, while a bitmap has one at its own size. Get reuses a raster that is close
 * enough, waits for one already planned by Request, or makes it on the spot; new rasters from each
 * of these routes enter through Insert. The nodes of _lru hold the textures and _known keeps
 * iterators to them by picture, so a single raster is removed through Drop, which keeps both and
 * the byte count in step.
 */
#include "engine/platform/sdl/texture_cache.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/platform/sdl/picture_loader.h"

namespace engine {

namespace {

// Every pixel the same (a screen cover, a flat panel): stops at the first
// that differs, so a real picture costs a few pixels' look.
bool OneColour(const SDL_Surface* s) {
    // Whole pixels are compared as 32-bit values, so a surface of another pixel size simply counts
    // as not one colour.
    if (!s || s->w <= 0 || s->h <= 0 || s->format->BytesPerPixel != 4) return false;
    const auto* first = static_cast<const Uint32*>(s->pixels);
    for (int y = 0; y < s->h; ++y) {
        // Rows are stepped by pitch, which is in bytes and may be larger than w * 4.
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x)
            if (row[x] != *first) return false;
    }
    return true;
}

// No raster is made larger than this on its long side, whatever is asked.
constexpr int kMaxSide = 4096;

}  // namespace

// The bucket is kept at 1 or more because Bucket divides by it.
TextureCache::TextureCache(SDL_Renderer* renderer, size_t byteBudget, int bucket, PictureDiskCache* disk,
                           unsigned threads)
    : _renderer(renderer), _budget(byteBudget), _bucket(std::max(1, bucket)), _pool(disk, threads) {}

TextureCache::~TextureCache() {
    Clear();
}

// Sizes, failures and planned jobs are kept. The iterators in _known must go along with the nodes
// they point to.
void TextureCache::Clear() {
    for (Raster& r : _lru) SDL_DestroyTexture(r.Texture.Texture);
    _lru.clear();
    for (auto& [name, known] : _known) known.Rasters.clear();
    _bytes = 0;
}

// Rounds up to a multiple of the bucket, with a little slack so that float noise does not cost a
// whole step. With a bucket of 64, 128.05 stays at 128 while 130 goes to 192.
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
        // WantedSide divides by both sides, so a drawing without a valid size is marked failed
        // before it can get there.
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
    // The drawn size is not used for a bitmap. Insert writes the loaded size into this same
    // record, which the next line reads.
    if (!known.Vector && known.Width <= 0) Get(picture, 0, 0);  // a bitmap's size is known once loaded
    return known.Height > 0 ? known.Width / known.Height : 0;
}

// Stamp and position change together, so the back of the list is the raster unused for longest.
// Splicing keeps the iterators in _known valid.
const TextureCache::Entry* TextureCache::Touch(Lru::iterator it) {
    it->LastUsed = _now;
    _lru.splice(_lru.begin(), _lru, it);
    return &it->Texture;
}

int TextureCache::WantedSide(const Known& known, float drawnW, float drawnH, float& wantLong) const {
    // Cover the box: the raster keeps the drawing's shape, the box may not.
    float scale = std::max(drawnW / known.Width, drawnH / known.Height);
    // A 200 x 100 drawing in a 300 x 300 box needs scale max(1.5, 3) = 3, so its long side is 600.
    // The exact need goes out through wantLong, the bucketed size is returned.
    wantLong = std::max(known.Width, known.Height) * scale;
    return Bucket(wantLong);
}

bool TextureCache::Close(const Raster& r, float wantLong, int bucket) {
    float have = static_cast<float>(r.LongSide);
    // A raster made before a resize is kept only if it is just the size wanted now.
    if (r.Stale) return r.LongSide == bucket;
    // Bounds the stretching both ways: too small a raster would blur, too large a one would waste
    // memory. If the factor were 1.25, a raster of 640 would serve needs from 512 to 800.
    return wantLong <= have * kReuseFactor && have <= std::max(wantLong, 1.0f) * kReuseFactor;
}

// The long side is taken as given and the other follows the drawing's shape: 200 x 100 at 640
// gives 640 x 320. The floor of 1 keeps a very thin drawing from getting an empty side.
void TextureCache::RasterSize(const Known& known, int longSide, int& w, int& h) {
    bool wide = known.Width >= known.Height;
    w = wide ? longSide : std::max(1, static_cast<int>(std::ceil(longSide * known.Width / known.Height)));
    h = wide ? std::max(1, static_cast<int>(std::ceil(longSide * known.Height / known.Width))) : longSide;
}

std::vector<TextureCache::Lru::iterator>::const_iterator TextureCache::FindRaster(const Known& known,
                                                                                  float wantLong,
                                                                                  int bucket) const {
    // Takes the first raster that passes, in the order they were made, not the closest one.
    return std::find_if(known.Rasters.begin(), known.Rasters.end(),
                        [&](Lru::iterator it) { return Close(*it, wantLong, bucket); });
}

// Holds planned jobs to the same test as finished rasters by wrapping the planned size in a
// temporary one that is not stale. The end iterator means none.
std::vector<TextureCache::Planned>::iterator TextureCache::FindPlanned(const Known& known,
                                                                       std::string_view picture,
                                                                       float wantLong, int bucket) {
    if (known.Failed || !known.Vector) return _planned.end();
    return std::find_if(_planned.begin(), _planned.end(), [&](const Planned& p) {
        return p.Picture == picture && Close(Raster{{}, p.LongSide, false, {}}, wantLong, bucket);
    });
}

const TextureCache::Entry* TextureCache::Get(std::string_view picture, float drawnW, float drawnH) {
    // Only the raster asked for is taken here: making the textures of others
    // that happen to be finished would keep this frame waiting for them.
    Known& known = Lookup(picture);
    // A failed picture is not tried again, so it costs no file access on later draws.
    if (known.Failed) return nullptr;
    if (!known.Vector) {
        // A bitmap is loaded only while it has no raster, so the first is the only one.
        if (!known.Rasters.empty()) return Touch(known.Rasters.front());
        return Load(known, std::string(picture), 0);
    }
    float wantLong = 0;
    int bucket = WantedSide(known, drawnW, drawnH, wantLong);
    // A stale raster found here has exactly the bucket size wanted, so its mark can be taken off.
    if (auto it = FindRaster(known, wantLong, bucket); it != known.Rasters.end()) {
        (*it)->Stale = false;
        return Touch(*it);
    }
    // A stale raster of this picture is replaced rather than kept beside the new one.
    for (auto it : std::vector(known.Rasters))
        if (it->Stale) Drop(it);
    // Waiting for the job already submitted avoids making the same raster twice.
    if (auto planned = FindPlanned(known, picture, wantLong, bucket); planned != _planned.end())
        return Take(planned, _pool.Wait(planned->Ticket));
    return Load(known, std::string(picture), bucket);
}

RasterPool::Job TextureCache::JobFor(const Known& known, const std::string& picture, int longSide) const {
    RasterPool::Job job;
    job.File = Resources::PathOf(picture);
    if (known.Vector) RasterSize(known, longSide, job.Width, job.Height);
    return job;
}

// Plans made earlier in the same call count too, so wants that repeat a picture at a similar size
// submit one job. Bitmaps are left for Get to load.
void TextureCache::Request(const std::vector<Want>& wants) {
    for (const Want& want : wants) {
        Known& known = Lookup(want.Picture);
        if (known.Failed || !known.Vector || known.Width <= 0 || known.Height <= 0) continue;
        float wantLong = 0;
        int bucket = WantedSide(known, want.DrawnW, want.DrawnH, wantLong);
        if (FindRaster(known, wantLong, bucket) != known.Rasters.end()) continue;
        if (FindPlanned(known, want.Picture, wantLong, bucket) != _planned.end()) continue;
        std::string picture(want.Picture);
        RasterPool::Ticket ticket = _pool.Submit(JobFor(known, picture, bucket));
        _planned.push_back({std::move(picture), bucket, ticket});
    }
}

// Blocks until the plan list is empty, including jobs left from earlier requests. Take removes one
// plan each time, which ends the loop.
void TextureCache::Prefetch(const std::vector<Want>& wants) {
    Request(wants);
    while (!_planned.empty()) Take(_planned.begin(), _pool.Wait(_planned.front().Ticket));
}

void TextureCache::Collect() {
    if (_planned.empty()) return;
    // Without workers the rasters asked for ahead are made here, one a frame.
    _pool.RunOneHere();
    TakeFinished();
}

void TextureCache::TakeFinished() {
    for (auto& finished : _pool.TakeFinished()) {
        const auto ticket = finished.first;
        RasterPool::Job& job = finished.second;
        auto planned = std::find_if(_planned.begin(), _planned.end(),
                                    [ticket](const Planned& p) { return p.Ticket == ticket; });
        if (planned != _planned.end())
            Take(planned, std::move(job));
        else if (job.Surface)
            SDL_FreeSurface(job.Surface);
    }
}

const TextureCache::Entry* TextureCache::Take(std::vector<Planned>::iterator planned, RasterPool::Job job) {
    // Moved out first, since the erase invalidates the iterator and the name and size are needed
    // after it.
    Planned p = std::move(*planned);
    _planned.erase(planned);
    ++_loads;
    Known& known = Lookup(p.Picture);
    return Insert(known, p.Picture, p.LongSide, std::move(job));
}

const TextureCache::Entry* TextureCache::Load(Known& known, const std::string& picture, int longSide) {
    RasterPool::Job job = JobFor(known, picture, longSide);
    // Runs on the calling thread, so the caller waits for the whole read and raster.
    RasterPool::Make(job, _pool.Disk());
    ++_loads;
    return Insert(known, picture, longSide, std::move(job));
}

// Takes over the job's surface and frees it on success and failure alike.
const TextureCache::Entry* TextureCache::Insert(Known& known, const std::string& picture, int longSide,
                                                RasterPool::Job job) {
    SDL_Surface* surface = job.Surface;
    std::string error = std::move(job.Error);
    if (job.FromDisk) ++_diskHits;
    SDL_Texture* texture = surface ? SDL_CreateTextureFromSurface(_renderer, surface) : nullptr;
    if (!texture) {
        if (surface) error = SDL_GetError();
        if (surface) SDL_FreeSurface(surface);
        if (known.Failed) return nullptr;  // said once
        // From here on Get, Request and Aspect give up on this picture at once.
        known.Failed = true;
        Log::Warning("Picture cannot be read: " + picture + " (" + error + ")");
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    Raster raster{picture,
                  longSide,
                  false,
                  {texture, surface->w, surface->h, job.Opaque, job.OpaqueInside, OneColour(surface)},
                  _now};
    // A vector keeps its natural size, as later raster sizes are worked out from it; a bitmap's
    // size is learned only here.
    if (!known.Vector) {
        known.Width = static_cast<float>(surface->w);
        known.Height = static_cast<float>(surface->h);
    }
    SDL_FreeSurface(surface);
    _lru.push_front(std::move(raster));
    known.Rasters.push_back(_lru.begin());
    // Counted at 4 bytes a pixel, so 640 x 320 adds 819200. Drop must subtract by the same formula
    // or the total drifts.
    _bytes += static_cast<size_t>(_lru.front().Texture.Width) * _lru.front().Texture.Height * 4;
    Evict(_lru.begin());
    return &_lru.front().Texture;
}

void TextureCache::Drop(Lru::iterator it) {
    auto& rasters = _known.find(it->Picture)->second.Rasters;
    // This shortens the very vector Get is walking when it drops stale rasters, hence the copy it
    // loops over. The node must still exist here, as its fields are read below.
    std::erase(rasters, it);
    _bytes -= static_cast<size_t>(it->Texture.Width) * it->Texture.Height * 4;
    SDL_DestroyTexture(it->Texture.Texture);
    _lru.erase(it);
}

// Drops from the least recently used end. The new raster stays even if it alone exceeds the
// budget, so the pointer Insert returns is good, but entries handed out earlier may be gone.
void TextureCache::Evict(Lru::iterator keep) {
    while (_bytes > _budget && _lru.size() > 1) {
        auto last = std::prev(_lru.end());
        if (last == keep) break;
        Drop(last);
    }
}

size_t TextureCache::ReleaseIdle(uint64_t idleFrames) {
    size_t freed = 0;
    for (auto it = _lru.begin(); it != _lru.end();) {
        // Taken before Drop, which invalidates the current iterator.
        auto next = std::next(it);
        // With idleFrames 600 and _now 1000, a raster last used at 400 goes and one used at 401
        // stays.
        if (_now - it->LastUsed >= idleFrames) {
            freed += static_cast<size_t>(it->Texture.Width) * it->Texture.Height * 4;
            Drop(it);
        }
        it = next;
    }
    return freed;
}

// Frees nothing: a stale raster is replaced when Get next wants another size. Bitmaps have a
// LongSide of 0 and are passed over, as their size does not depend on the output.
void TextureCache::MarkResized() {
    for (Raster& r : _lru)
        if (r.LongSide > 0) r.Stale = true;
}

}  // namespace engine
