#pragma once

#include <cstddef>
#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/platform/sdl/picture_disk_cache.h"
#include "engine/platform/sdl/raster_pool.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace engine {

// Pictures as textures of one renderer. An SVG is rasterised at the size it is
// drawn (rounded up to a bucket) and drawn from that raster while the drawn size
// stays within a quarter of it; a bigger change, or a window resize, brings a
// fresh raster. Bitmaps have one texture each. The total size of the textures
// is bounded: the least recently used go first. Rasters can be asked for ahead
// (Request): they are made on worker threads while frames go on, and a Get
// that needs one of them waits for just that one. With a disk cache, rasters
// made in an earlier run are read back instead of made again.
//
// For software drawing (UsePixels) the rasters are PixelImages instead of
// textures, and a picture stretched out of its shape (a panel, a shade over
// the screen) is rasterised at its box's own size, so that it is drawn pixel
// for pixel like any other.
class TextureCache {
  public:
    struct Entry {
        SDL_Texture* Texture = nullptr;      // drawing with an SDL renderer
        const PixelImage* Pixels = nullptr;  // software drawing (UsePixels)
        int Width = 0, Height = 0;           // raster pixels
        bool Opaque = false;                 // every pixel fully covered: no blending needed
        bool OpaqueInside = false;           // the same but for the outermost pixels
        bool Uniform = false;                // one colour throughout: looks the same however it is cut
    };

    // Rasters are reused while the drawn size is within this factor of theirs.
    static constexpr float kReuseFactor = 1.25f;
    // Raster sizes are rounded up to a multiple of this many pixels.
    static constexpr int kBucket = 16;
    // With pixels, a box whose shape is this much wider or narrower than its
    // picture's gets a raster of its own shape.
    static constexpr float kStretchedShape = 1.1f;

    // `bucket` 1 rasterises at the exact drawn size: a software renderer then
    // copies pictures pixel for pixel instead of scaling them.
    // `disk` may be null (no disk cache); it must outlive the cache.
    TextureCache(SDL_Renderer* renderer, size_t byteBudget, int bucket = kBucket,
                 PictureDiskCache* disk = PictureDiskCache::Shared(),
                 unsigned threads = RasterPool::DefaultThreads());
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // Rasters from now on are PixelImages in this layout, not textures; call
    // before the first.
    void UsePixels(PixelOrder order) {
        _pixels = true;
        _order = order;
    }

    // The picture's own width / height; 0 when it cannot be read.
    float Aspect(std::string_view picture);
    // A texture to draw the picture into a box of drawnW x drawnH pixels (the
    // box the picture covers, after any aspect fitting). Null when the picture
    // cannot be loaded; that is logged once per picture.
    const Entry* Get(std::string_view picture, float drawnW, float drawnH);
    struct Want {
        std::string_view Picture;
        float DrawnW = 0, DrawnH = 0;
    };
    // Starts rasterising, on worker threads and in this order, every picture
    // of `wants` that Get would have to rasterise now; returns at once. Get
    // then waits for (or makes) only the one it is asked for. Textures are
    // made on this thread, in Get or Collect.
    void Request(const std::vector<Want>& wants);
    // Request, then wait for all of them: the Get calls of a first frame find
    // them made instead of making them one after another.
    void Prefetch(const std::vector<Want>& wants);
    // Takes the rasters the workers have finished (with no workers, makes one
    // of those asked for). Get does it too; a frame calls it once to move on.
    void Collect();
    // With pixels: the raster `entry` (whose image has `serial`) is drawn in
    // this frame too, as Get would have given it; false when it is no longer
    // kept (Get it again).
    bool KeepUsing(const Entry* entry, uint64_t serial);
    // Rasters asked for and not yet taken.
    size_t Pending() const { return _planned.size(); }
    // After a window resize every raster is checked against its next drawn size.
    void MarkResized();
    // The frame being drawn: rasters remember the last one that used them.
    void SetFrame(uint64_t frame) { _now = frame; }
    // Frees the rasters that no frame has used for `idleFrames` frames: the
    // pictures of a screen left long ago (the splash, a finished game) hold
    // no memory, and the disk cache makes them again quickly if they come back.
    // Returns how many bytes were freed.
    size_t ReleaseIdle(uint64_t idleFrames);
    void Clear();

    size_t Bytes() const { return _bytes; }
    size_t Count() const { return _lru.size(); }
    // Rasterisations (and bitmap loads) so far, counting those read from the disk cache.
    int LoadCount() const { return _loads; }
    // Of those, the ones read from the disk cache.
    int DiskHits() const { return _diskHits; }

  private:
    // What a raster is of: the picture fitted in a box of LongSide on its
    // long side (0 for bitmaps), then, when set, stretched to StretchW x StretchH.
    struct Shape {
        int LongSide = 0;
        int StretchW = 0, StretchH = 0;
    };
    struct Raster {
        std::string Picture;
        Shape Of;
        bool Stale = false;
        Entry Texture;
        std::unique_ptr<PixelImage> Image;  // software drawing
        uint64_t LastUsed = 0;
    };
    using Lru = std::list<Raster>;
    struct Known {
        float Width = 0, Height = 0;  // natural size
        bool Vector = false;
        bool Failed = false;
        std::vector<Lru::iterator> Rasters;
    };

    // A raster asked for ahead and not yet taken.
    struct Planned {
        std::string Picture;
        Shape Of;
        RasterPool::Ticket Ticket = 0;
    };

    Known& Lookup(std::string_view picture);
    const Entry* Touch(Lru::iterator it);
    // What a box of drawnW x drawnH pixels asks for: the shape to make
    // (LongSide rounded up to a bucket), and the long side it wants.
    struct Wanted {
        Shape Of;
        float Long = 0;
    };
    const Entry* Load(Known& known, const std::string& picture, const Shape& shape);
    const Entry* Insert(Known& known, const std::string& picture, const Shape& shape, RasterPool::Job job);
    const Entry* Take(std::vector<Planned>::iterator planned, RasterPool::Job job);
    void TakeFinished();
    std::vector<Planned>::iterator FindPlanned(const Known& known, std::string_view picture,
                                               const Wanted& want);
    RasterPool::Job JobFor(const Known& known, const std::string& picture, const Shape& shape) const;
    // The raster Get would draw from, or the end.
    std::vector<Lru::iterator>::const_iterator FindRaster(const Known& known, const Wanted& want) const;
    // Whether a raster of shape `have` serves the want.
    static bool Close(const Shape& have, bool stale, const Wanted& want);
    Wanted WantedFor(const Known& known, float drawnW, float drawnH) const;
    static void RasterSize(const Known& known, int longSide, int& w, int& h);
    void Drop(Lru::iterator it);
    void Evict(Lru::iterator keep);
    int Bucket(float pixels) const;

    SDL_Renderer* _renderer;
    size_t _budget;
    int _bucket;
    bool _pixels = false;
    PixelOrder _order = PixelOrder::Rgba;
    size_t _bytes = 0;
    int _loads = 0;
    int _diskHits = 0;
    uint64_t _now = 0;
    Lru _lru;  // most recently used first
    std::map<std::string, Known, std::less<>> _known;
    std::unordered_map<const Entry*, Lru::iterator> _byEntry;
    std::vector<Planned> _planned;
    // Last: its workers stop before anything they might hand back to goes.
    RasterPool _pool;
};

}  // namespace engine
