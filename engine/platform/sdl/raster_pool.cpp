#include "engine/platform/sdl/raster_pool.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>

#include "engine/platform/sdl/picture_disk_cache.h"
#include "engine/platform/sdl/picture_loader.h"

namespace engine {

namespace {

constexpr Uint32 kFormat = SDL_PIXELFORMAT_RGBA32;

// Whether every pixel at least `border` pixels in from the edges is opaque.
bool OpaqueWithin(SDL_Surface* s, int border) {
    // RGBA32 throughout: alpha is the fourth byte of every pixel.
    for (int y = border; y < s->h - border; ++y) {
        // Rows are found by pitch, not by width * 4, because SDL may pad each row.
        const auto* row = static_cast<const Uint8*>(s->pixels) + static_cast<size_t>(y) * s->pitch;
        for (int x = border; x < s->w - border; ++x)
            if (row[static_cast<size_t>(x) * 4 + 3] != 255) return false;
    }
    return true;
}

// Needs a non-null surface in kFormat. Without the size test a picture up to 2 pixels wide or high
// would count as opaque inside, since OpaqueWithin answers true when it has no pixel to look at.
void FindOpacity(RasterPool::Job& job) {
    // A drawing rarely ends on a whole pixel: its last row or column is
    // partly clear even when all the rest covers what lies behind it.
    job.OpaqueInside = job.Surface->w > 2 && job.Surface->h > 2 && OpaqueWithin(job.Surface, 1);
    job.Opaque = job.OpaqueInside && OpaqueWithin(job.Surface, 0);
}

// Every raster in one layout, so that the disk cache and the opacity check
// need to know just one.
SDL_Surface* InFormat(SDL_Surface* s) {
    // Null passes straight through, so a failed load stays a null surface for the caller to test.
    if (!s || s->format->format == kFormat) return s;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(s, kFormat, 0);
    // The conversion made a new surface, so the source is freed here whether or not that
    // succeeded.
    SDL_FreeSurface(s);
    return converted;
}

PictureDiskCache::Pixels PixelsOf(const RasterPool::Job& job) {
    SDL_Surface* s = job.Surface;
    PictureDiskCache::Pixels p;
    p.Width = static_cast<uint32_t>(s->w);
    p.Height = static_cast<uint32_t>(s->h);
    p.Format = kFormat;
    p.Opaque = job.Opaque;
    p.OpaqueInside = job.OpaqueInside;
    // Stored rows are packed without padding: a width of 3 gives 12 bytes a row whatever the
    // surface's pitch is.
    const size_t row = static_cast<size_t>(s->w) * 4;
    p.Bytes.resize(row * static_cast<size_t>(s->h));
    for (int y = 0; y < s->h; ++y)
        std::memcpy(p.Bytes.data() + row * static_cast<size_t>(y),
                    static_cast<const Uint8*>(s->pixels) + static_cast<size_t>(y) * s->pitch, row);
    return p;
}

// Every pixel the same (a screen cover, a flat panel): stops at the first
// that differs, so a real picture costs a few pixels' look.
bool OneColour(const SDL_Surface* s) {
    const auto* first = static_cast<const Uint32*>(s->pixels);
    for (int y = 0; y < s->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) +
                                                          static_cast<size_t>(y) * s->pitch);
        for (int x = 0; x < s->w; ++x)
            if (row[x] != *first) return false;
    }
    return true;
}

// The finished raster stretched to the size asked for, looked at for one
// colour throughout, and made an image when one is wanted: the rest of the
// work a raster needs before it is drawn, done here rather than on the frame
// that draws it.
void Finish(RasterPool::Job& job) {
    if (!job.Surface) return;
    if (job.StretchW > 0 && job.StretchH > 0 &&
        (job.StretchW != job.Surface->w || job.StretchH != job.Surface->h)) {
        // SDL's own linear stretch: the look SDL gives a stretched picture when drawing it.
        SDL_Surface* stretched = SDL_CreateRGBSurfaceWithFormat(0, job.StretchW, job.StretchH, 32, kFormat);
        if (stretched && SDL_SoftStretchLinear(job.Surface, nullptr, stretched, nullptr) == 0) {
            SDL_FreeSurface(job.Surface);
            job.Surface = stretched;
            FindOpacity(job);
        } else if (stretched) {
            SDL_FreeSurface(stretched);
        }
    }
    SDL_Surface* s = job.Surface;
    job.Uniform = s->w > 0 && s->h > 0 && OneColour(s);
    if (!job.MakeImage) return;
    job.Image = std::make_unique<PixelImage>(
        PixelImage::FromRgba(static_cast<const uint8_t*>(s->pixels), s->w, s->h, s->pitch, job.Order));
    SDL_FreeSurface(s);
    job.Surface = nullptr;
}

// The reverse of PixelsOf: packed rows are spread out to the new surface's pitch. The caller owns
// the result.
SDL_Surface* SurfaceOf(const PictureDiskCache::Pixels& p) {
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(p.Width), static_cast<int>(p.Height), 32, kFormat);
    if (!s) return nullptr;
    const size_t row = static_cast<size_t>(p.Width) * 4;
    for (uint32_t y = 0; y < p.Height; ++y)
        std::memcpy(static_cast<Uint8*>(s->pixels) + static_cast<size_t>(y) * s->pitch,
                    p.Bytes.data() + row * y, row);
    return s;
}

}  // namespace

RasterPool::RasterPool(PictureDiskCache* disk, unsigned threads) : _disk(disk), _threads(threads) {}

RasterPool::~RasterPool() {
    {
        // Set under the lock, so that a worker between testing its condition and going to sleep
        // cannot miss the change.
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _queued.notify_all();
    // A worker finishes the job in its hands before it leaves; jobs still queued are dropped.
    // After the joins no worker touches the lists, so they are emptied without the lock.
    for (std::thread& t : _workers) t.join();
    for (auto& [ticket, job] : _queue) SDL_FreeSurface(job.Surface);
    for (auto& [ticket, job] : _finished) SDL_FreeSurface(job.Surface);
}

unsigned RasterPool::DefaultThreads() {
#ifdef __EMSCRIPTEN__
    return 0;
#else
    // hardware_concurrency may answer 0 when it cannot tell; the clamp makes that 1, and 32 cores
    // become 8.
    return std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
#endif
}

// Called with _mutex held: new workers block on it until Submit has queued the first job.
void RasterPool::StartWorkers() {
    // On the first job: a run that draws nothing starts no threads.
    if (!_workers.empty() || _threads == 0) return;
    for (unsigned i = 0; i < _threads; ++i) _workers.emplace_back([this] { Work(); });
}

RasterPool::Ticket RasterPool::Submit(Job job) {
    Ticket ticket = 0;
    {
        std::lock_guard lock(_mutex);
        StartWorkers();
        ticket = _next++;
        _queue.emplace_back(ticket, std::move(job));
    }
    // Notified after the lock is released, so the woken worker can take the mutex at once.
    _queued.notify_one();
    return ticket;
}

void RasterPool::Work() {
    std::unique_lock lock(_mutex);
    for (;;) {
        _queued.wait(lock, [this] { return _stopping || !_queue.empty(); });
        if (_stopping) {
            // SDL keeps an error message per thread; one it did not start gives it back itself.
            lock.unlock();
            SDL_TLSCleanup();
            return;
        }
        auto [ticket, job] = std::move(_queue.front());
        _queue.pop_front();
        _busy.insert(ticket);
        lock.unlock();
        Make(job, _disk);
        lock.lock();
        _busy.erase(ticket);
        _finished.emplace_back(ticket, std::move(job));
        _done.notify_all();
    }
}

// Looks for the ticket in _finished, then in _queue, then in _busy, and looks again after each
// wake-up. The job leaves the pool here, so a ticket can be redeemed once.
RasterPool::Job RasterPool::Wait(Ticket ticket) {
    std::unique_lock lock(_mutex);
    for (;;) {
        auto done = std::find_if(_finished.begin(), _finished.end(),
                                 [&](const auto& f) { return f.first == ticket; });
        if (done != _finished.end()) {
            Job job = std::move(done->second);
            _finished.erase(done);
            return job;
        }
        auto queued =
            std::find_if(_queue.begin(), _queue.end(), [&](const auto& q) { return q.first == ticket; });
        if (queued != _queue.end()) {
            // Nobody has started it: making it here is sooner than waiting for a worker.
            Job job = std::move(queued->second);
            _queue.erase(queued);
            // The job is already out of the queue, so no worker can make it a second time while
            // the lock is open.
            lock.unlock();
            Make(job, _disk);
            return job;
        }
        // A ticket never given out, or one already taken, ends here instead of waiting forever.
        if (!_busy.contains(ticket)) {
            Job none;
            none.Error = "no such raster job";
            return none;
        }
        _done.wait(lock);
    }
}

std::vector<std::pair<RasterPool::Ticket, RasterPool::Job>> RasterPool::TakeFinished() {
    std::lock_guard lock(_mutex);
    // Leaves an empty list behind; the surfaces now belong to the caller.
    return std::exchange(_finished, {});
}

// With workers it returns false even when jobs are queued, so a loop that runs until false ends in
// both modes.
bool RasterPool::RunOneHere() {
    std::unique_lock lock(_mutex);
    if (_threads > 0 || _queue.empty()) return false;
    auto [ticket, job] = std::move(_queue.front());
    _queue.pop_front();
    lock.unlock();
    Make(job, _disk);
    lock.lock();
    _finished.emplace_back(ticket, std::move(job));
    return true;
}

// A job that Wait is making on its own thread is in none of the three and is not counted.
size_t RasterPool::Outstanding() const {
    std::lock_guard lock(_mutex);
    return _queue.size() + _busy.size() + _finished.size();
}

void RasterPool::Make(Job& job, PictureDiskCache* disk) {
    if (!PictureLoader::IsVector(job.File)) {
        job.Surface = InFormat(PictureLoader::Load(job.File, 0, 0, job.Error));
        if (job.Surface) FindOpacity(job);
        job.StretchW = job.StretchH = 0;
        Finish(job);
        return;
    }
    std::ifstream in(job.File, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.good() && !in.eof()) bytes.clear();
    if (bytes.empty()) {
        job.Error = "cannot read " + job.File.string();
        return;
    }
    const auto key = PictureDiskCache::KeyOf(bytes, static_cast<uint32_t>(std::max(job.Width, 0)),
                                             static_cast<uint32_t>(std::max(job.Height, 0)));
    if (disk) {
        PictureDiskCache::Pixels stored;
        if (disk->Load(key, kFormat, stored)) {
            job.Surface = SurfaceOf(stored);
            job.Opaque = stored.Opaque;
            job.OpaqueInside = stored.OpaqueInside;
            job.FromDisk = job.Surface != nullptr;
            if (job.Surface) {
                Finish(job);
                return;
            }
        }
    }
    job.Surface = InFormat(PictureLoader::LoadSvgBytes(bytes, job.Width, job.Height, job.Error));
    if (!job.Surface) return;
    FindOpacity(job);
    if (disk) disk->Store(key, PixelsOf(job));
    Finish(job);
}

}  // namespace engine
