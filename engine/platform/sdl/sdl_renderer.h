#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/platform/sdl/damage_region.h"
#include "engine/platform/sdl/pixel_blitter.h"
#include "engine/platform/sdl/text_cache.h"
#include "engine/platform/sdl/texture_cache.h"
#include "engine/render/draw_item.h"
#include "engine/render/draw_pass.h"
#include "engine/render/video_player.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_FRect;
struct SDL_Surface;

namespace engine {

class Component;
class DrawList;

// Draws a frame's draw list with an SDL renderer (a window's or an offscreen
// software one): camera clears, pictures with tint, rotation, flips, aspect
// fitting, mask clipping and pie fills, text, and video pictures shown in place
// of their target images. It does not present.
//
// Given the surface a software renderer draws on, and when that surface has
// 32-bit pixels, the drawing is its own instead of SDL's (pixel drawing): the
// pictures are premultiplied images drawn straight into the surface by
// PixelBlitter, scaled, turned and mirrored by sampling, so that any part of
// a picture can be drawn alone and looks as it does drawn whole. Every item
// lands on whole pixels and whole steps of a turn, so that a frame whose items
// land alike draws nothing, and only the parts of the screen whose items moved
// are drawn again, each in a rectangle of its own.
class SdlRenderer {
  public:
    static constexpr size_t kDefaultTextureBudget = size_t(192) << 20;
    static constexpr size_t kDefaultTextEntries = 512;

    // The surface a software renderer draws on, asked for at every frame
    // (a window's surface changes with its size).
    using TargetSurface = std::function<SDL_Surface*()>;

    explicit SdlRenderer(SDL_Renderer* renderer, TargetSurface target = {},
                         size_t textureBudget = kDefaultTextureBudget,
                         size_t textEntries = kDefaultTextEntries);
    ~SdlRenderer();
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    // Above this share of the screen a frame is drawn whole: one pass beats many.
    static constexpr double kFullRedrawShare = 0.5;
    // Pictures no drawn frame has used for this many frames give their
    // memory back; the renderer looks every kReleaseEvery drawn frames.
    static constexpr uint64_t kIdleFrames = 600;
    static constexpr uint64_t kReleaseEvery = 120;

    // Draws the whole frame.
    void Draw(const DrawList& list);
    // Draws only where the frame differs from the one drawn last, over that
    // frame: the target must still hold it (a window surface, a target
    // texture, a memory surface). Everything an item may have touched last
    // frame or touches now is redrawn, with every item that reaches it, in
    // order, so the result is the whole frame's pixel for pixel. False when
    // nothing differs; Damage() then is empty.
    bool DrawChanges(const DrawList& list);
    // What the last Draw or DrawChanges drew again, in output pixels.
    const std::vector<PixelRect>& Damage() const { return _damage.Rects(); }
    bool DamageIsWhole() const { return _whole; }
    // The share of the output the last Draw or DrawChanges drew again.
    double DamageShare() const {
        return _keptW > 0 && _keptH > 0 ? static_cast<double>(_damage.Area()) / (double(_keptW) * _keptH) : 1;
    }
    // The target no longer holds the last frame (a window exposed, a back
    // buffer read back): the next DrawChanges draws everything.
    void ForgetFrame() { _kept = false; }
    // The output changed size: pictures are rasterised again at their new sizes.
    void OnResize() { _textures.MarkResized(); }
    // Whether the drawing is this renderer's own (see the class comment).
    bool DrawsPixels() const { return _pixels; }
    // The layout of a surface pixel drawing can draw on; nothing for others.
    static std::optional<PixelOrder> PixelOrderOf(const SDL_Surface* surface);
    // Pixel drawing: the parts of the last frame drawn again that came out
    // different from what was there (output pixels), when counting is on.
    void CountChangedPixels(bool on) { _countChanged = on; }
    long long ChangedPixels() const { return _changedPixels; }

    TextureCache& Textures() { return _textures; }
    TextCache& Texts() { return _texts; }
    SDL_Renderer* Renderer() const { return _renderer; }

    // Turns are drawn in whole steps of kTurnStep degrees. The parts of a
    // character sway slowly, so a turned picture then looks the same over
    // several frames: with pixel drawing it lands alike and is not drawn
    // again; SDL's software drawing, which turns a picture by making a turned
    // copy of it on every draw, keeps that copy and draws it while the angle
    // holds, as a plain copy of pixels. Copies unused for kTurnedIdleFrames
    // drawn frames are let go.
    static constexpr float kTurnStep = 1.0f;
    static constexpr uint64_t kTurnedIdleFrames = 60;
    // How often, since the renderer was made, a turned copy was made or drawn again.
    struct TurnedStats {
        uint64_t Made = 0, Reused = 0;
    };
    TurnedStats Turned() const { return _turnedStats; }
    // Turned copies kept now.
    size_t TurnedCopies() const {
        size_t n = 0;
        for (const auto& [hash, copies] : _turned) n += copies.size();
        return n;
    }

  private:
    // Pixel drawing: how an item lands on the output. Two items that land
    // alike draw the same pixels.
    struct Landing {
        const PixelImage* Image = nullptr;
        uint64_t Serial = 0;                         // of the image
        const TextureCache::Entry* Entry = nullptr;  // a picture's raster
        PixelMap Map;
        PixelTint Tint;
        PixelRect Clip;  // the output, or the item's clip within it
        bool Cut = false;
        RadialCut Pie;
        // Where the picture's visible pixels land: within this rectangle, the
        // polygon round them (its corners in order, x, y pairs).
        PixelRect Visible;
        float Outline[2 * PixelImage::kOutline] = {};

        bool SameAs(const Landing& o) const;
    };
    struct VideoPixels {
        PixelImage Image;
        uint64_t FrameSerial = 0;
        uint64_t UsedInFrame = 0;
    };
    // Matches an item to the last frame's: the component that made it and
    // how many items that component made before it.
    struct ItemKey {
        const Component* Source = nullptr;
        int Nth = 0;
        bool operator==(const ItemKey&) const = default;
    };
    struct ItemKeyHash {
        size_t operator()(const ItemKey& k) const {
            return std::hash<const void*>{}(k.Source) * 31u + static_cast<size_t>(k.Nth);
        }
    };

    struct VideoTexture {
        SDL_Texture* Texture = nullptr;
        int Width = 0, Height = 0;
        uint64_t Serial = 0;
        uint64_t UsedInFrame = 0;
    };

    // A turned picture drawn from a kept copy: the copy's size, the picture's
    // place inside it, and where it lands on the output.
    struct TurnedPlace {
        int W = 0, H = 0;  // the picture, unturned, in whole pixels
        int Steps = 0;     // the angle, in kTurnStep steps
        int CopyW = 0, CopyH = 0;
        PixelRect Output;  // where the copy is put, unscaled
    };
    struct TurnedCopy {
        // What it is a copy of: the picture at W x H, flipped so, turned so.
        std::string Picture;
        int W = 0, H = 0, Flip = 0, Steps = 0;
        SDL_Texture* Texture = nullptr;
        int TextureW = 0, TextureH = 0;
        uint64_t UsedInFrame = 0;
    };
    // Enough for two parts that share a picture at different angles (a pair
    // of arms); more copies were measured to save no turning, only memory.
    static constexpr size_t kCopiesPerPicture = 2;

    // Whether the item is drawn from a turned copy, and how.
    bool DrawsTurned(const DrawItem& item) const;
    static TurnedPlace PlaceTurned(const DrawItem& item, const SDL_FRect& box);
    // False when no copy could be made: the picture is then turned as usual.
    bool BlitTurned(SDL_Texture* texture, const DrawItem& item, const SDL_FRect& box);
    void DropUnusedTurned();

    // Where the item draws (its picture's box in `box`), as far as the pixels go.
    PixelRect BoundsOf(const DrawItem& item, SDL_FRect& box);
    void Measure(const DrawItem& item, size_t index, const PixelRect& screen);
    bool Covered(const PixelRect& r) const;
    // Whether a picture from pass `pass` on paints over all of `r`.
    bool CoveredFrom(const PixelRect& r, size_t pass) const;
    // Whether something drawn after item `index` paints over all of `r`.
    bool CoveredAbove(const PixelRect& r, size_t index) const;
    void AddCover(const PixelRect& r, bool clear = false);
    void Prefetch(const DrawList& list);
    void ComputeBounds(const DrawList& list, const PixelRect& screen);
    bool SameShape(const DrawList& list, int w, int h) const;
    void Collect(const DrawList& list, const PixelRect& screen);
    void DrawWhole(const DrawList& list, const PixelRect& screen);
    void DrawPasses(const DrawList& list, const PixelRect* region);
    void FillRegion(const Color& c);
    void Remember(const DrawList& list, int w, int h);
    PixelRect OutputRect() const;
    void DrawItemOnce(const DrawItem& item);

    // Pixel drawing.
    bool BeginPixels(PixelRect& screen);
    void MeasurePixels(const DrawItem& item, size_t index, const PixelRect& screen);
    Landing Land(const DrawItem& item, const PixelRect& screen, const TextureCache::Entry*& entry);
    void CoverPixels(const DrawItem& item, const Landing& l, const TextureCache::Entry& e);
    void CollectPixels(const DrawList& list, const PixelRect& screen);
    void AddFootprint(const Landing& l, const PixelRect& screen);
    void DrawLanding(const Landing& l);
    const PixelImage* VideoImage(const Component* source, const VideoPlayer::Frame& frame);
    void KeyItems(const DrawList& list, std::vector<ItemKey>& keys);
    // Each item's match in the last frame (SIZE_MAX for none), into _match.
    void MatchItems();
    void CountChangesBefore(const PixelRect& r);
    void CountChangesAfter(const PixelRect& r);
    void DrawPicture(const DrawItem& item);
    void DrawText(const DrawItem& item);
    void Blit(SDL_Texture* texture, const DrawItem& item, float aspect, const TextureCache::Entry* entry);
    void BlitRadial(SDL_Texture* texture, const DrawItem& item, float w, float h);
    bool ApplyClip(const DrawItem& item);
    SDL_Texture* VideoFrameTexture(const Component* source, const VideoPlayer::Frame& frame);
    void ReleaseIdlePictures();
    void DropUnusedVideo();

    SDL_Renderer* _renderer;
    TargetSurface _targetSurface;
    bool _pixels = false;
    PixelTarget _target;
    std::vector<Landing> _landings, _lastLandings;
    std::vector<ItemKey> _keys, _lastKeys;
    std::unordered_map<ItemKey, size_t, ItemKeyHash> _lastIndex;
    std::unordered_map<const Component*, int> _nth;
    std::vector<size_t> _match;
    std::vector<char> _matched;
    std::map<const Component*, VideoPixels> _videoPixels;
    bool _countChanged = false;
    long long _changedPixels = 0;
    std::vector<uint32_t> _before;  // the pixels of a part before it is drawn again
    TextureCache _textures;
    TextCache _texts;
    std::map<const Component*, VideoTexture> _video;
    bool _software = false;
    // By a hash of the picture, its size and flips; each copy says what it is.
    std::unordered_map<size_t, std::vector<TurnedCopy>> _turned;
    TurnedStats _turnedStats;
    uint64_t _frame = 0;

    // The frame the target holds: its items, their passes and where each drew.
    std::vector<DrawItem> _lastItems;
    std::vector<DrawPass> _lastPasses;
    std::vector<PixelRect> _lastBounds;
    std::vector<PixelRect> _bounds;  // this frame's items
    // SDL's software renderer maps a scaled or turned picture onto its pixels
    // from where the clip cuts it: such an item is only ever drawn whole.
    std::vector<char> _uncut;   // drawn whole or not at all
    std::vector<char> _hidden;  // under an opaque picture: not drawn
    std::vector<char> _lastHidden;
    // Painted over by opaque pictures or a clear, this frame, and the pass of each.
    struct Cover {
        PixelRect Area;
        size_t Pass = 0;
        bool Clear = false;
        size_t Above = 0;  // the items before this one lie under it
    };
    std::vector<Cover> _covers;
    size_t _measuring = 0;      // the pass whose items are being measured
    size_t _measuringItem = 0;  // and the item
    int _keptW = 0, _keptH = 0;
    bool _kept = false;
    DamageRegion _damage;
    bool _whole = false;
    const PixelRect* _region = nullptr;  // the part being redrawn; null: all
    std::vector<TextureCache::Want> _wants;
};

}  // namespace engine
