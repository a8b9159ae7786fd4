#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/platform/sdl/pixel_image.h"

struct SDL_Surface;

namespace engine {

class PictureDiskCache;

// Pictures rasterised on worker threads, in the order they were asked for,
// while the main thread goes on drawing frames. A raster that the main thread
// needs now is waited for, or made on the main thread when no worker has taken
// it yet. With no workers (the browser, where a worker's file reads are the
// main thread's) every raster is made on the main thread: when waited for, or
// one at a time between frames.
class RasterPool {
  public:
    struct Job {
        std::filesystem::path File;
        int Width = 0, Height = 0;  // the box an SVG is fitted in; ignored for bitmaps
        // An SVG fitted in its box, then stretched to this size (both or neither set).
        int StretchW = 0, StretchH = 0;
        // For software drawing: the result as a PixelImage in this layout
        // instead of a surface.
        bool MakeImage = false;
        PixelOrder Order = PixelOrder::Rgba;
        // Results; the surface is RGBA32 and belongs to whoever takes the job.
        SDL_Surface* Surface = nullptr;
        std::unique_ptr<PixelImage> Image;
        bool Opaque = false;
        bool OpaqueInside = false;  // all but the outermost pixels
        bool Uniform = false;       // one colour throughout
        bool FromDisk = false;
        std::string Error;
    };
    using Ticket = uint64_t;

    // `threads` 0: no workers. `disk` may be null (no disk cache); it must
    // outlive the pool.
    RasterPool(PictureDiskCache* disk, unsigned threads);
    ~RasterPool();
    RasterPool(const RasterPool&) = delete;
    RasterPool& operator=(const RasterPool&) = delete;

    // Workers for this machine (none in the browser).
    static unsigned DefaultThreads();

    Ticket Submit(Job job);
    // The finished job, waited for or made here.
    Job Wait(Ticket ticket);
    // Jobs finished since they were last taken, in the order they finished.
    std::vector<std::pair<Ticket, Job>> TakeFinished();
    // With no workers, makes the oldest queued job here; false when none is queued.
    bool RunOneHere();
    // Submitted and not taken yet.
    size_t Outstanding() const;
    unsigned Threads() const { return _threads; }
    PictureDiskCache* Disk() const { return _disk; }

    // The work of one job, on the calling thread: the SVG's bytes read once,
    // looked up in the disk cache by their content and the box, rasterised and
    // stored there on a miss; then stretched and turned into an image as asked.
    static void Make(Job& job, PictureDiskCache* disk);

  private:
    void Work();
    void StartWorkers();

    PictureDiskCache* _disk;
    unsigned _threads;
    std::vector<std::thread> _workers;
    mutable std::mutex _mutex;
    std::condition_variable _queued, _done;
    std::deque<std::pair<Ticket, Job>> _queue;
    std::set<Ticket> _busy;  // taken by a worker, still being made
    std::vector<std::pair<Ticket, Job>> _finished;
    Ticket _next = 1;
    bool _stopping = false;
};

}  // namespace engine
