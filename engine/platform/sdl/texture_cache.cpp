/*
 * Keeps pictures as textures or pixel images within a byte budget, sized for how they are drawn. A
 * vector picture can have several rasters, while a bitmap has one that serves every size. Get
 * returns a raster close enough to the box, else waits for one already planned, else makes it on
 * the spot. Request plans rasters in the pool ahead of need, and Collect brings finished ones in.
 * Both ways end in Insert, which adds to the use-ordered list, the per-picture list, the entry
 * index and the byte count; Drop undoes all four.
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

// No raster is made larger than this on its long side, whatever is asked.
constexpr int kMaxSide = 4096;

}  // namespace

// The bucket is at least 1 because Bucket divides by it.
TextureCache::TextureCache(SDL_Renderer* renderer, size_t byteBudget, int bucket, PictureDiskCache* disk,
                           unsigned threads)
    : _renderer(renderer), _budget(byteBudget), _bucket(std::max(1, bucket)), _pool(disk, threads) {}

TextureCache::~TextureCache() {
    Clear();
}

// Sizes and failures already learned stay, so pictures are not measured again and unreadable ones
// are not retried. The per-picture lists must be emptied too, since they hold iterators into _lru.
void TextureCache::Clear() {
    for (Raster& r : _lru)
        if (r.Texture.Texture) SDL_DestroyTexture(r.Texture.Texture);
    _lru.clear();
    _byEntry.clear();
    for (auto& [name, known] : _known) known.Rasters.clear();
    _bytes = 0;
}

// Rounds up to a multiple of the bucket, so that nearly equal sizes share a raster. The small
// subtraction forgives rounding noise: with a bucket of 64, 64.05 stays 64 while 65 becomes 128.
int TextureCache::Bucket(float pixels) const {
    int n = static_cast<int>(std::ceil(std::max(pixels, 1.0f) / _bucket - 1e-3f)) * _bucket;
    return std::min(n, kMaxSide);
}

// A vector's natural size is read on first sight; a bitmap's stays unset until Insert has its
// pixels. An unreadable vector is remembered as failed, so the warning is not repeated.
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

// Width over height, or 0 when the picture cannot be read. Asking about a bitmap not yet loaded
// loads it in full; known is a reference, so the size Insert stores is seen here.
float TextureCache::Aspect(std::string_view picture) {
    Known& known = Lookup(picture);
    if (known.Failed) return 0;
    if (!known.Vector && known.Width <= 0) Get(picture, 0, 0);  // a bitmap's size is known once loaded
    return known.Height > 0 ? known.Width / known.Height : 0;
}

// Evict takes from the back of the list, so each use must both stamp the frame and move the raster
// to the front.
const TextureCache::Entry* TextureCache::Touch(Lru::iterator it) {
    it->LastUsed = _now;
    _lru.splice(_lru.begin(), _lru, it);
    return &it->Texture;
}

// The natural width and height must be above zero, as both are divisors. A 200x100 picture in a
// 100x100 box gets scale 1, the larger of 0.5 and 1, so Long is 200; with a bucket of 64, LongSide
// is 256.
TextureCache::Wanted TextureCache::WantedFor(const Known& known, float drawnW, float drawnH) const {
    // Cover the box: the raster keeps the drawing's shape, the box may not.
    Wanted want;
    float scale = std::max(drawnW / known.Width, drawnH / known.Height);
    want.Long = std::max(known.Width, known.Height) * scale;
    want.Of.LongSide = Bucket(want.Long);
    // Sides under one pixel are left out, so a stretched size is at least 1 and StretchW above 0
    // can mark a stretched shape.
    if (_pixels && drawnW >= 1 && drawnH >= 1) {
        // Drawn well out of its shape (a panel, a shade): made at the box's own
        // size. A part that squashes and stretches a little as it moves keeps
        // its own shape, rather than going back and forth between two.
        const float shape = (drawnW / drawnH) / (known.Width / known.Height);
        // A 200x100 picture in a 300x50 box has shape 6 / 2 = 3, three times wider than its own.
        // The second test is the same limit for boxes that are too tall.
        if (shape > kStretchedShape || shape < 1 / kStretchedShape) {
            want.Of.StretchW = std::min(static_cast<int>(std::lround(drawnW)), kMaxSide);
            want.Of.StretchH = std::min(static_cast<int>(std::lround(drawnH)), kMaxSide);
        }
    }
    return want;
}

// Decides whether an existing or planned raster may serve the wanted size. Stretched and
// unstretched rasters never stand in for each other, since their proportions differ.
bool TextureCache::Close(const Shape& have, bool stale, const Wanted& want) {
    const Shape& w = want.Of;
    if ((have.StretchW > 0) != (w.StretchW > 0)) return false;
    // The tolerance works both ways, against blur and against waste. Were the factor 1.5, a raster
    // 256 long would serve wanted lengths from 171 to 384.
    auto near = [](float wanted, int made) {
        float m = static_cast<float>(made);
        return wanted <= m * kReuseFactor && m <= std::max(wanted, 1.0f) * kReuseFactor;
    };
    // A raster made before a resize is kept only if it is just the size wanted now.
    if (have.StretchW > 0)
        return stale ? have.StretchW == w.StretchW && have.StretchH == w.StretchH
                     : near(static_cast<float>(w.StretchW), have.StretchW) &&
                           near(static_cast<float>(w.StretchH), have.StretchH);
    if (stale) return have.LongSide == w.LongSide;
    // Compares the exact length rather than the bucketed one, so a size wavering around a bucket's
    // edge keeps its raster.
    return near(want.Long, have.LongSide);
}

// The short side is rounded up and is at least 1, so a very thin picture still has pixels: 300x200
// with a long side of 256 gives 256x171.
void TextureCache::RasterSize(const Known& known, int longSide, int& w, int& h) {
    bool wide = known.Width >= known.Height;
    w = wide ? longSide : std::max(1, static_cast<int>(std::ceil(longSide * known.Width / known.Height)));
    h = wide ? std::max(1, static_cast<int>(std::ceil(longSide * known.Height / known.Width))) : longSide;
}

// Takes the first raster that is close enough, in the order they were made, not the closest one.
std::vector<TextureCache::Lru::iterator>::const_iterator TextureCache::FindRaster(const Known& known,
                                                                                  const Wanted& want) const {
    return std::find_if(known.Rasters.begin(), known.Rasters.end(),
                        [&](Lru::iterator it) { return Close(it->Of, it->Stale, want); });
}

// Planned work counts as a match by the same tolerance as finished rasters, which keeps a slowly
// changing size from queueing a job for each step. Bitmaps are not planned, so they find nothing.
std::vector<TextureCache::Planned>::iterator TextureCache::FindPlanned(const Known& known,
                                                                       std::string_view picture,
                                                                       const Wanted& want) {
    if (known.Failed || !known.Vector) return _planned.end();
    return std::find_if(_planned.begin(), _planned.end(),
                        [&](const Planned& p) { return p.Picture == picture && Close(p.Of, false, want); });
}

const TextureCache::Entry* TextureCache::Get(std::string_view picture, float drawnW, float drawnH) {
    // Only the raster asked for is taken here: making the textures of others
    // that happen to be finished would keep this frame waiting for them.
    Known& known = Lookup(picture);
    if (known.Failed) return nullptr;
    if (!known.Vector) {
        // A bitmap has one raster at its own size, so the drawn size plays no part.
        if (!known.Rasters.empty()) return Touch(known.Rasters.front());
        return Load(known, std::string(picture), {});
    }
    const Wanted want = WantedFor(known, drawnW, drawnH);
    if (auto it = FindRaster(known, want); it != known.Rasters.end()) {
        (*it)->Stale = false;
        return Touch(*it);
    }
    // A stale raster of this picture is replaced rather than kept beside the new one.
    for (auto it : std::vector(known.Rasters))
        if (it->Stale) Drop(it);
    // The job may still be running, so this can block, but it avoids making the same raster twice.
    if (auto planned = FindPlanned(known, picture, want); planned != _planned.end())
        return Take(planned, _pool.Wait(planned->Ticket));
    return Load(known, std::string(picture), want.Of);
}

// Lets a caller go on with an entry from an earlier Get without a new lookup. The pointer may be
// to a raster already dropped, so it is only compared with the index until found there. A later
// raster can get the same address, hence the serial check. Texture entries have no pixels and give
// false.
bool TextureCache::KeepUsing(const Entry* entry, uint64_t serial) {
    auto it = _byEntry.find(entry);
    if (it == _byEntry.end() || it->second->Stale || !entry->Pixels || entry->Pixels->Serial() != serial)
        return false;
    Touch(it->second);
    return true;
}

RasterPool::Job TextureCache::JobFor(const Known& known, const std::string& picture,
                                     const Shape& shape) const {
    RasterPool::Job job;
    job.File = Resources::PathOf(picture);
    if (known.Vector) RasterSize(known, shape.LongSide, job.Width, job.Height);
    job.StretchW = shape.StretchW;
    job.StretchH = shape.StretchH;
    job.MakeImage = _pixels;
    job.Order = _order;
    return job;
}

// Queues what is missing and returns without waiting. Each job joins _planned at once, so a
// repeated want in the same list finds the first. Rasters already there are not touched, so their
// place in the order of use stays.
void TextureCache::Request(const std::vector<Want>& wants) {
    for (const Want& want : wants) {
        Known& known = Lookup(want.Picture);
        if (known.Failed || !known.Vector || known.Width <= 0 || known.Height <= 0) continue;
        const Wanted wanted = WantedFor(known, want.DrawnW, want.DrawnH);
        if (FindRaster(known, wanted) != known.Rasters.end()) continue;
        if (FindPlanned(known, want.Picture, wanted) != _planned.end()) continue;
        std::string picture(want.Picture);
        RasterPool::Ticket ticket = _pool.Submit(JobFor(known, picture, wanted.Of));
        _planned.push_back({std::move(picture), wanted.Of, ticket});
    }
}

// Blocks until all planned rasters are in, including those from earlier requests. Take removes the
// plan before inserting, even for a failed job, so the loop ends.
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

// Results are matched to plans by ticket. One without a plan is discarded, and its surface has to
// be freed by hand.
void TextureCache::TakeFinished() {
    for (auto& finished : _pool.TakeFinished()) {
        const auto ticket = finished.first;
        RasterPool::Job& job = finished.second;
        auto planned = std::find_if(_planned.begin(), _planned.end(),
                                    [ticket](const Planned& p) { return p.Ticket == ticket; });
        if (planned != _planned.end())
            Take(planned, std::move(job));
        else if (job.Surface)
            SDL_FreeSurface(job.Surface);  // its image, if any, goes with the job
    }
}

const TextureCache::Entry* TextureCache::Take(std::vector<Planned>::iterator planned, RasterPool::Job job) {
    // Moved out before the erase, which invalidates the iterator; Insert still needs the picture
    // and shape.
    Planned p = std::move(*planned);
    _planned.erase(planned);
    ++_loads;
    Known& known = Lookup(p.Picture);
    return Insert(known, p.Picture, p.Of, std::move(job));
}

// Makes the raster on the calling thread, past the queue, though it shares the pool's disk cache.
const TextureCache::Entry* TextureCache::Load(Known& known, const std::string& picture, const Shape& shape) {
    RasterPool::Job job = JobFor(known, picture, shape);
    RasterPool::Make(job, _pool.Disk());
    ++_loads;
    return Insert(known, picture, shape, std::move(job));
}

namespace {
// Textures count four bytes a pixel, so 256x128 is 131072. Insert adds this and Drop subtracts it,
// so it must give the same for an entry throughout its life.
size_t BytesOf(const TextureCache::Entry& e) {
    return e.Pixels ? e.Pixels->Bytes() : static_cast<size_t>(e.Width) * static_cast<size_t>(e.Height) * 4;
}
}  // namespace

// Takes over the finished job, whether it worked or not. A failure marks the picture as failed, so
// later Gets return null at once and other jobs for it fail silently. On success the returned
// entry stays valid until its raster is dropped.
const TextureCache::Entry* TextureCache::Insert(Known& known, const std::string& picture, const Shape& shape,
                                                RasterPool::Job job) {
    SDL_Surface* surface = job.Surface;
    std::string error = std::move(job.Error);
    if (job.FromDisk) ++_diskHits;
    Raster raster{picture, shape, false, {}, std::move(job.Image), _now};
    if (raster.Image) {
        const PixelImage& image = *raster.Image;
        raster.Texture = {nullptr,    &image,           image.Width(), image.Height(),
                          job.Opaque, job.OpaqueInside, job.Uniform};
    } else {
        SDL_Texture* texture =
            surface && _renderer ? SDL_CreateTextureFromSurface(_renderer, surface) : nullptr;
        if (!texture) {
            if (surface) error = SDL_GetError();
            if (surface) SDL_FreeSurface(surface);
            if (known.Failed) return nullptr;  // said once
            known.Failed = true;
            Log::Warning("Picture cannot be read: " + picture + " (" + error + ")");
            return nullptr;
        }
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        raster.Texture = {texture,    nullptr,          surface->w, surface->h,
                          job.Opaque, job.OpaqueInside, job.Uniform};
        SDL_FreeSurface(surface);
    }
    // This is where a bitmap's size becomes known, which Aspect relies on.
    if (!known.Vector) {
        known.Width = static_cast<float>(raster.Texture.Width);
        known.Height = static_cast<float>(raster.Texture.Height);
    }
    _lru.push_front(std::move(raster));
    known.Rasters.push_back(_lru.begin());
    // The index is keyed by the entry's address, which is final only once the raster is in the
    // list; list nodes do not move after that.
    _byEntry[&_lru.front().Texture] = _lru.begin();
    _bytes += BytesOf(_lru.front().Texture);
    Evict(_lru.begin());
    return &_lru.front().Texture;
}

// The list node goes last, because the steps before it read the raster through the iterator. A
// caller walking the list or the picture's rasters must step ahead or use a copy first.
void TextureCache::Drop(Lru::iterator it) {
    auto& rasters = _known.find(it->Picture)->second.Rasters;
    std::erase(rasters, it);
    _bytes -= BytesOf(it->Texture);
    if (it->Texture.Texture) SDL_DestroyTexture(it->Texture.Texture);
    _byEntry.erase(&it->Texture);
    _lru.erase(it);
}

void TextureCache::Evict(Lru::iterator keep) {
    // The last raster stays even if it alone is over the budget, so Insert can return the one it
    // just added.
    while (_bytes > _budget && _lru.size() > 1) {
        auto last = std::prev(_lru.end());
        // What the frame being drawn uses stays to its end: a drawing may hold on to it until then.
        if (last == keep || (last->LastUsed == _now && _now != 0)) break;
        Drop(last);
    }
}

// Frees rasters unused for at least idleFrames and returns their bytes: at frame 100 with 10, one
// last used in frame 90 goes and one from 91 stays. Zero drops them all.
size_t TextureCache::ReleaseIdle(uint64_t idleFrames) {
    size_t freed = 0;
    for (auto it = _lru.begin(); it != _lru.end();) {
        // Taken before Drop, which invalidates the iterator.
        auto next = std::next(it);
        if (_now - it->LastUsed >= idleFrames) {
            freed += BytesOf(it->Texture);
            Drop(it);
        }
        it = next;
    }
    return freed;
}

// Frees nothing itself: a stale raster goes when Get next wants its picture at another size, or
// through eviction. Bitmaps have a LongSide of 0 and are passed over, as their one raster fits any
// window size.
void TextureCache::MarkResized() {
    for (Raster& r : _lru)
        if (r.Of.LongSide > 0) r.Stale = true;
}

}  // namespace engine
