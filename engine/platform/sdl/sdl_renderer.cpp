#include "engine/platform/sdl/sdl_renderer.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/platform/sdl/frame_change.h"
#include "engine/platform/sdl/item_geometry.h"
#include "engine/platform/sdl/radial_fill.h"
#include "engine/render/draw_list.h"

namespace engine {

namespace {

using namespace item_geometry;

SDL_RendererFlip FlipOf(const DrawItem& item) {
    int f = (item.FlipX ? SDL_FLIP_HORIZONTAL : 0) | (item.FlipY ? SDL_FLIP_VERTICAL : 0);
    return static_cast<SDL_RendererFlip>(f);
}

// A raster of just this size (give or take the rounding of its sides), upright:
// it is put on whole pixels, unscaled.
bool CopiedAsIs(const DrawItem& item, const SDL_FRect& box, const TextureCache::Entry* entry) {
    return entry && Upright(item) && SameSize(box, entry->Width, entry->Height);
}

}  // namespace

namespace {
// Software drawing copies pictures at their own size much faster than it scales them.
int BucketFor(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    bool software = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    return software ? 1 : TextureCache::kBucket;
}
}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, TargetSurface target, size_t textureBudget,
                         size_t textEntries)
    : _renderer(renderer),
      _targetSurface(std::move(target)),
      _textures(renderer, textureBudget, BucketFor(renderer)),
      _texts(renderer, textEntries),
      _software(BucketFor(renderer) == 1) {
#ifndef __EMSCRIPTEN__
    // The browser build draws as it always has, through SDL.
    SDL_Surface* surface = _software && _targetSurface ? _targetSurface() : nullptr;
    if (auto order = surface ? PixelOrderOf(surface) : std::nullopt) {
        _pixels = true;
        _target.Order = *order;
        _textures.UsePixels(*order);
        _texts.UsePixels(*order);
        _damage.SetPolicy(DamageRegion::Policy::Tight);
    }
#endif
}

SdlRenderer::~SdlRenderer() {
    for (auto& [source, v] : _video) SDL_DestroyTexture(v.Texture);
    for (auto& [hash, copies] : _turned)
        for (TurnedCopy& c : copies)
            if (c.Texture) SDL_DestroyTexture(c.Texture);
}

PixelRect SdlRenderer::OutputRect() const {
    if (_pixels) return _target.Area();
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(_renderer, &w, &h);
    return {0, 0, w, h};
}

void SdlRenderer::Draw(const DrawList& list) {
    _changedPixels = 0;
    PixelRect screen = OutputRect();
    if (_pixels && !BeginPixels(screen)) return;
    _textures.SetFrame(_frame + 1);
    _texts.SetFrame(_frame + 1);
    _textures.Collect();
    Prefetch(list);
    ComputeBounds(list, screen);
    DrawWhole(list, screen);
}

bool SdlRenderer::DrawChanges(const DrawList& list) {
    _changedPixels = 0;
    PixelRect screen = OutputRect();
    if (_pixels && !BeginPixels(screen)) return false;
    _textures.SetFrame(_frame + 1);
    _texts.SetFrame(_frame + 1);
    _textures.Collect();
    if (!SameShape(list, screen.W, screen.H)) {
        Prefetch(list);
        ComputeBounds(list, screen);
        DrawWhole(list, screen);
        return true;
    }
    ComputeBounds(list, screen);
    if (_pixels)
        CollectPixels(list, screen);
    else
        Collect(list, screen);
    if (_damage.Empty()) {
        // Nothing visible differs; what did differ (an unseen item) is remembered.
        Remember(list, screen.W, screen.H);
        return false;
    }
    if (static_cast<double>(_damage.Area()) > kFullRedrawShare * static_cast<double>(screen.Area())) {
        DrawWhole(list, screen);
        return true;
    }
    ++_frame;
    for (const PixelRect& r : _damage.Rects()) {
        if (_countChanged) CountChangesBefore(r);
        DrawPasses(list, &r);
        if (_countChanged) CountChangesAfter(r);
    }
    if (!_pixels) SDL_RenderSetClipRect(_renderer, nullptr);
    DropUnusedVideo();
    DropUnusedTurned();
    ReleaseIdlePictures();
    _whole = false;
    Remember(list, screen.W, screen.H);
    return true;
}

void SdlRenderer::ReleaseIdlePictures() {
    // Every picture on the screen is asked for each frame (its bounds and
    // cover are worked out from its raster), drawn again or not, so only those
    // gone from the screen, or hidden under another, grow old.
    if (_frame % kReleaseEvery != 0) return;
    const size_t freed = _textures.ReleaseIdle(kIdleFrames);
#ifdef __GLIBC__
    // Rasters come and go in large blocks, which the allocator keeps for
    // itself inside its heap; what was freed goes back to the system.
    if (freed > 0 || _frame == kReleaseEvery) malloc_trim(0);
#else
    (void)freed;
#endif
}

void SdlRenderer::Prefetch(const DrawList& list) {
    // A new scene's pictures are made side by side, the topmost first: the
    // frame waits only for those it shows, and what an opaque picture covers
    // (the menu behind its splash) goes on being made while frames are shown.
    _wants.clear();
    const auto& items = list.Items();
    for (size_t k = items.size(); k-- > 0;) {
        const DrawItem& item = items[k];
        if (item.Kind == DrawKind::Text || item.Picture.empty() || VideoPlayer::FrameFor(item.Source))
            continue;
        float aspect = _textures.Aspect(item.Picture);
        if (aspect <= 0) continue;
        SDL_FRect box = Placed(item, aspect);
        _wants.push_back({item.Picture, box.w, box.h});
    }
    _textures.Request(_wants);
}

void SdlRenderer::ComputeBounds(const DrawList& list, const PixelRect& screen) {
    const auto& items = list.Items();
    const size_t n = items.size();
    _bounds.assign(n, PixelRect{});
    _uncut.assign(n, 1);
    _hidden.assign(n, 0);
    _covers.clear();
    if (_pixels) {
        _landings.assign(n, Landing{});
        KeyItems(list, _keys);
        MatchItems();
    }
    // Top down, in the order the frame is painted over: an item inside what
    // an opaque picture above it covers is neither drawn nor waited for.
    const auto& passes = list.Passes();
    for (size_t p = passes.size(); p-- > 0;) {
        const DrawPass& pass = passes[p];
        const size_t first = std::min(pass.FirstItem, n), last = std::min(pass.FirstItem + pass.ItemCount, n);
        _measuring = p;
        for (size_t i = last; i-- > first;) {
            _measuringItem = i;
            if (_pixels)
                MeasurePixels(items[i], i, screen);
            else
                Measure(items[i], i, screen);
        }
        // Its clear paints over everything drawn before it.
        _measuringItem = first;
        if (pass.Clear) AddCover(screen, true);
    }
}

void SdlRenderer::Measure(const DrawItem& item, size_t i, const PixelRect& screen) {
    // Under a picture that covers the whole screen nothing needs measuring
    // (a text would otherwise be laid out just to find it hidden).
    if (Covered(screen)) {
        _hidden[i] = 1;
        return;
    }
    SDL_FRect box{};
    _bounds[i] = BoundsOf(item, box).Intersect(screen);
    if (_bounds[i].Empty()) return;
    if (Covered(_bounds[i])) {
        _hidden[i] = 1;
        return;
    }
    if (item.Kind == DrawKind::Text || item.Picture.empty() || VideoPlayer::FrameFor(item.Source) ||
        item.Fill != FillMethod::Simple)
        return;
    // Shown: its raster is needed now (and waited for, when still being made).
    const TextureCache::Entry* e = _textures.Get(item.Picture, box.w, box.h);
    // A scaled picture drawn in parts would be sampled differently at the cuts,
    // unless it is one colour throughout (a screen cover).
    // A turned copy is put on the output unscaled, so it may be cut too.
    _uncut[i] = !CopiedAsIs(item, box, e) && !(e && e->Uniform) && !DrawsTurned(item);
    if (!e || !e->OpaqueInside || item.Tint.a < 1 || !Upright(item)) return;
    // Whole pixels inside the picture's box, in from its outermost raster
    // pixels (which may be partly clear) and from its filtered edges.
    if (CopiedAsIs(item, box, e))
        box = {std::round(box.x), std::round(box.y), float(e->Width), float(e->Height)};
    const int inX = static_cast<int>(std::ceil(box.w / static_cast<float>(e->Width))) + 1;
    const int inY = static_cast<int>(std::ceil(box.h / static_cast<float>(e->Height))) + 1;
    int x0 = static_cast<int>(std::ceil(box.x)) + inX, y0 = static_cast<int>(std::ceil(box.y)) + inY;
    int x1 = static_cast<int>(std::floor(box.x + box.w)) - inX,
        y1 = static_cast<int>(std::floor(box.y + box.h)) - inY;
    if (x1 <= x0 || y1 <= y0) return;
    PixelRect inner{x0, y0, x1 - x0, y1 - y0};
    if (item.Clipped) inner = inner.Intersect(ClipPixels(item));
    AddCover(inner);
}

bool SdlRenderer::Covered(const PixelRect& r) const {
    return std::any_of(_covers.begin(), _covers.end(), [&](const Cover& c) { return c.Area.Contains(r); });
}

bool SdlRenderer::CoveredAbove(const PixelRect& r, size_t index) const {
    return std::any_of(_covers.begin(), _covers.end(),
                       [&](const Cover& c) { return c.Above > index && c.Area.Contains(r); });
}

bool SdlRenderer::CoveredFrom(const PixelRect& r, size_t pass) const {
    return std::any_of(_covers.begin(), _covers.end(),
                       [&](const Cover& c) { return !c.Clear && c.Pass >= pass && c.Area.Contains(r); });
}

void SdlRenderer::AddCover(const PixelRect& r, bool clear) {
    // A few big ones do all the work (a splash, a full-screen panel); the rest
    // are not worth a look. Once there are enough, a bigger one takes the
    // place of the smallest.
    constexpr size_t kMaxCovers = 8;
    if (r.Empty() || Covered(r)) return;
    if (_covers.size() < kMaxCovers) {
        _covers.push_back({r, _measuring, clear, _measuringItem});
        return;
    }
    auto smallest = std::min_element(_covers.begin(), _covers.end(), [](const Cover& a, const Cover& b) {
        return a.Area.Area() < b.Area.Area();
    });
    if (smallest->Area.Area() < r.Area()) *smallest = {r, _measuring, clear, _measuringItem};
}

bool SdlRenderer::SameShape(const DrawList& list, int w, int h) const {
    // A camera that moved changes every item anyway; a new background, a pass
    // more or less or a resized output is a new frame. Pixel drawing matches
    // items across passes, which may then gain or lose some.
    const auto& passes = list.Passes();
    auto clearsAlike = [](const DrawPass& a, const DrawPass& b) {
        return a.Clear == b.Clear && (!a.Clear || a.Background == b.Background);
    };
    return _kept && w == _keptW && h == _keptH &&
           std::equal(passes.begin(), passes.end(), _lastPasses.begin(), _lastPasses.end(),
                      _pixels ? +clearsAlike : &FrameChange::SamePass);
}

void SdlRenderer::Collect(const DrawList& list, const PixelRect& screen) {
    // Items are matched by place in the list: one that came or went shifts the
    // rest, which then count as changed; more drawing, never a wrong pixel.
    const auto& items = list.Items();
    _damage.Clear();
    size_t n = std::max(items.size(), _lastItems.size());
    for (size_t i = 0; i < n; ++i) {
        // An item covered by an opaque picture is no part of the frame.
        bool now = i < items.size() && !_hidden[i], before = i < _lastItems.size() && !_lastHidden[i];
        if (!now && !before) continue;
        // A video's picture changes under an unchanged item.
        if (now && before && FrameChange::SameItem(items[i], _lastItems[i]) &&
            !VideoPlayer::FrameFor(items[i].Source))
            continue;
        if (before) _damage.Add(_lastBounds[i], screen);
        if (now) _damage.Add(_bounds[i], screen);
    }
    // Grow the parts until every item that must not be cut lies inside one.
    for (bool grown = true; grown;) {
        grown = false;
        for (size_t i = 0; i < items.size(); ++i) {
            if (!_uncut[i] || _hidden[i] || _bounds[i].Empty()) continue;
            for (const PixelRect& r : _damage.Rects()) {
                if (!r.Overlaps(_bounds[i]) || r.Contains(_bounds[i])) continue;
                _damage.Add(_bounds[i], screen);
                grown = true;
                break;
            }
        }
    }
}

void SdlRenderer::DrawWhole(const DrawList& list, const PixelRect& screen) {
    ++_frame;
    if (_countChanged) CountChangesBefore(screen);
    DrawPasses(list, nullptr);
    if (_countChanged) CountChangesAfter(screen);
    if (!_pixels) SDL_RenderSetClipRect(_renderer, nullptr);
    DropUnusedVideo();
    DropUnusedTurned();
    ReleaseIdlePictures();
    _damage.Clear();
    _damage.Add(screen, screen);
    _whole = true;
    Remember(list, screen.W, screen.H);
}

void SdlRenderer::Remember(const DrawList& list, int w, int h) {
    // Copies into buffers that keep their size: a changing scene allocates nothing.
    _lastItems.assign(list.Items().begin(), list.Items().end());
    _lastPasses.assign(list.Passes().begin(), list.Passes().end());
    _lastBounds.swap(_bounds);
    _lastHidden.swap(_hidden);
    if (_pixels) {
        _lastLandings.swap(_landings);
        _lastKeys.swap(_keys);
        _lastIndex.clear();  // made again from _lastKeys when a frame needs it
    }
    _keptW = w;
    _keptH = h;
    _kept = true;
}

void SdlRenderer::FillRegion(const Color& c) {
    if (_pixels) {
        PixelBlitter::Fill(_target, _region ? *_region : _target.Area(), Byte(c.r), Byte(c.g), Byte(c.b));
        return;
    }
    SDL_SetRenderDrawColor(_renderer, Byte(c.r), Byte(c.g), Byte(c.b), 255);
    if (!_region) {
        SDL_RenderSetClipRect(_renderer, nullptr);
        SDL_RenderClear(_renderer);
        return;
    }
    // A clear ignores the clip; a fill that replaces the pixels does the same inside it.
    SDL_Rect r{_region->X, _region->Y, _region->W, _region->H};
    SDL_RenderSetClipRect(_renderer, &r);
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    SDL_RenderFillRect(_renderer, &r);
}

void SdlRenderer::DrawPasses(const DrawList& list, const PixelRect* region) {
    _region = region;
    // Pixel drawing leaves out fills that a picture paints over anyway (the
    // menu's background under every part of the screen drawn again).
    const PixelRect all = OutputRect();
    const PixelRect& part = region ? *region : all;
    if (!_pixels || !Covered(part)) FillRegion({0, 0, 0, 1});
    const auto& items = list.Items();
    const auto& passes = list.Passes();
    for (size_t p = 0; p < passes.size(); ++p) {
        const DrawPass& pass = passes[p];
        if (pass.Clear && (!_pixels || !CoveredFrom(part, p))) FillRegion(pass.Background);
        for (size_t i = pass.FirstItem; i < pass.FirstItem + pass.ItemCount && i < items.size(); ++i) {
            if (_hidden[i] || (region && !_bounds[i].Overlaps(*region))) continue;
            // Pixel drawing: an item whose part here is painted over by one
            // after it is not drawn here (the menu's background under a button).
            if (_pixels && CoveredAbove(_bounds[i].Intersect(part), i)) continue;
            if (_pixels)
                DrawLanding(_landings[i]);
            else
                DrawItemOnce(items[i]);
        }
    }
    _region = nullptr;
}

PixelRect SdlRenderer::BoundsOf(const DrawItem& item, SDL_FRect& box) {
    if (item.Tint.a <= 0 || item.Size.x <= 0 || item.Size.y <= 0) return {};
    if (item.Kind == DrawKind::Text) {
        if (item.Text.empty() || item.FontSize <= 0) return {};
        TextCache::Request r{item.Text, item.Font, item.FontSize, item.Tint, item.Size.x, item.Alignment};
        const TextCache::Entry* e = _texts.Get(r);
        if (!e) return {};
        box = TextBox(item, *e);
    } else {
        float aspect = 0;
        if (const VideoPlayer::Frame* frame = VideoPlayer::FrameFor(item.Source);
            frame && frame->Width > 0 && frame->Height > 0)
            aspect = static_cast<float>(frame->Width) / static_cast<float>(frame->Height);
        else if (!item.Picture.empty())
            aspect = _textures.Aspect(item.Picture);
        if (aspect <= 0) return {};
        box = Placed(item, aspect);
        if (DrawsTurned(item)) {
            // The copy holds all of the turned picture with a clear margin.
            PixelRect r = PlaceTurned(item, box).Output;
            if (item.Clipped) r = r.Intersect(ClipPixels(item));
            return r;
        }
    }
    // Turned about the item's centre, as it is drawn; the corners bound it.
    float a = -item.Rotation * kDeg2Rad;
    float c = std::cos(a), s = std::sin(a);
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (int k = 0; k < 4; ++k) {
        float lx = (k & 1 ? box.x + box.w : box.x) - item.Position.x;
        float ly = (k & 2 ? box.y + box.h : box.y) - item.Position.y;
        float x = item.Position.x + lx * c - ly * s, y = item.Position.y + lx * s + ly * c;
        x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
    }
    if (!std::isfinite(x0 + x1 + y0 + y1)) return {};
    // Pictures are snapped to whole pixels and filtered over their edges.
    constexpr int kPad = 3;
    PixelRect r{static_cast<int>(std::floor(x0)) - kPad, static_cast<int>(std::floor(y0)) - kPad, 0, 0};
    r.W = static_cast<int>(std::ceil(x1)) + kPad - r.X;
    r.H = static_cast<int>(std::ceil(y1)) + kPad - r.Y;
    if (item.Clipped) r = r.Intersect(ClipPixels(item));
    return r;
}

bool SdlRenderer::ApplyClip(const DrawItem& item) {
    if (!item.Clipped && !_region) {
        SDL_RenderSetClipRect(_renderer, nullptr);
        return true;
    }
    PixelRect clip = item.Clipped ? ClipPixels(item) : *_region;
    if (item.Clipped && _region) clip = clip.Intersect(*_region);
    if (clip.Empty()) return false;
    SDL_Rect r{clip.X, clip.Y, clip.W, clip.H};
    SDL_RenderSetClipRect(_renderer, &r);
    return true;
}

void SdlRenderer::DrawItemOnce(const DrawItem& item) {
    if (item.Tint.a <= 0 || item.Size.x <= 0 || item.Size.y <= 0) return;
    if (!ApplyClip(item)) return;
    if (item.Kind == DrawKind::Text)
        DrawText(item);
    else
        DrawPicture(item);
}

void SdlRenderer::DrawPicture(const DrawItem& item) {
    if (const VideoPlayer::Frame* frame = VideoPlayer::FrameFor(item.Source)) {
        if (SDL_Texture* t = VideoFrameTexture(item.Source, *frame)) {
            Blit(t, item, static_cast<float>(frame->Width) / static_cast<float>(frame->Height), nullptr);
            return;
        }
    }
    if (item.Picture.empty()) return;
    float aspect = _textures.Aspect(item.Picture);
    if (aspect <= 0) return;
    SDL_FRect box = Placed(item, aspect);
    // Rotated pictures need the same pixels as upright ones: the box is what counts.
    const TextureCache::Entry* e = _textures.Get(item.Picture, box.w, box.h);
    if (!e) return;
    Blit(e->Texture, item, aspect, e);
}

void SdlRenderer::Blit(SDL_Texture* texture, const DrawItem& item, float aspect,
                       const TextureCache::Entry* entry) {
    SDL_FRect box = Placed(item, aspect);
    if (CopiedAsIs(item, box, entry)) {
        // A raster of just this size (give or take the rounding of its sides):
        // put it on whole pixels, unscaled.
        box = {std::round(box.x), std::round(box.y), float(entry->Width), float(entry->Height)};
    }
    if (texture && entry) {
        bool solid = entry->Opaque && item.Tint.a >= 1 && Upright(item);
        SDL_SetTextureBlendMode(texture, solid ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    }
    if (item.Fill == FillMethod::Radial360 && item.FillAmount < 1) {
        BlitRadial(texture, item, box.w, box.h);
        return;
    }
    if (texture && entry && DrawsTurned(item) && BlitTurned(texture, item, box)) return;
    SDL_SetTextureColorMod(texture, Byte(item.Tint.r), Byte(item.Tint.g), Byte(item.Tint.b));
    SDL_SetTextureAlphaMod(texture, Byte(item.Tint.a));
    // Our rotation is counter-clockwise on the screen, SDL's clockwise.
    SDL_RenderCopyExF(_renderer, texture, nullptr, &box, -item.Rotation, nullptr, FlipOf(item));
}

bool SdlRenderer::DrawsTurned(const DrawItem& item) const {
    return _software && !Upright(item) && item.Kind != DrawKind::Text && !item.Picture.empty() &&
           !(item.Fill == FillMethod::Radial360 && item.FillAmount < 1) &&
           !VideoPlayer::FrameFor(item.Source);
}

SdlRenderer::TurnedPlace SdlRenderer::PlaceTurned(const DrawItem& item, const SDL_FRect& box) {
    TurnedPlace t;
    t.W = std::max(1, static_cast<int>(std::lround(box.w)));
    t.H = std::max(1, static_cast<int>(std::lround(box.h)));
    const int full = static_cast<int>(std::lround(360.0f / kTurnStep));
    t.Steps = static_cast<int>(std::lround(item.Rotation / kTurnStep) % full);
    if (t.Steps < 0) t.Steps += full;
    const double a = t.Steps * static_cast<double>(kTurnStep) * (3.14159265358979323846 / 180.0);
    const double c = std::abs(std::cos(a)), s = std::abs(std::sin(a));
    // SDL's turned picture is centred in the box it is drawn to and may come
    // out a pixel or two wider than the exact turned bounds: a margin of 3 on
    // each side, kept even so that the picture sits on whole pixels inside.
    auto side = [](int own, double turned) {
        int n = std::max(own, static_cast<int>(std::ceil(turned))) + 6;
        return n + ((n - own) & 1);
    };
    t.CopyW = side(t.W, t.W * c + t.H * s);
    t.CopyH = side(t.H, t.W * s + t.H * c);
    const float cx = box.x + box.w * 0.5f, cy = box.y + box.h * 0.5f;
    t.Output = {static_cast<int>(std::lround(cx - static_cast<float>(t.CopyW) * 0.5f)),
                static_cast<int>(std::lround(cy - static_cast<float>(t.CopyH) * 0.5f)), t.CopyW, t.CopyH};
    return t;
}

bool SdlRenderer::BlitTurned(SDL_Texture* texture, const DrawItem& item, const SDL_FRect& box) {
    const TurnedPlace t = PlaceTurned(item, box);
    const int flip = FlipOf(item);
    size_t hash = std::hash<std::string_view>{}(item.Picture);
    for (int v : {t.W, t.H, flip}) hash = hash * 1000003u ^ static_cast<size_t>(v);
    std::vector<TurnedCopy>& copies = _turned[hash];
    auto same = [&](const TurnedCopy& c) {
        return c.W == t.W && c.H == t.H && c.Flip == flip && c.Picture == item.Picture;
    };
    TurnedCopy* copy = nullptr;
    for (TurnedCopy& c : copies)
        if (c.Steps == t.Steps && same(c)) copy = &c;
    if (copy) {
        ++_turnedStats.Reused;
    } else {
        if (copies.size() < kCopiesPerPicture) {
            copy = &copies.emplace_back();
        } else {
            copy = &*std::min_element(
                copies.begin(), copies.end(),
                [](const TurnedCopy& a, const TurnedCopy& b) { return a.UsedInFrame < b.UsedInFrame; });
        }
        if (!copy->Texture || copy->TextureW != t.CopyW || copy->TextureH != t.CopyH) {
            if (copy->Texture) SDL_DestroyTexture(copy->Texture);
            copy->Texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                              t.CopyW, t.CopyH);
            copy->TextureW = t.CopyW;
            copy->TextureH = t.CopyH;
        }
        copy->Picture.assign(item.Picture);
        copy->W = t.W, copy->H = t.H, copy->Flip = flip, copy->Steps = t.Steps;
        copy->UsedInFrame = _frame;
        if (!copy->Texture) {
            // No memory for a copy: the caller turns it straight onto the output.
            copy->Steps = -1;
            return false;
        }
        SDL_SetTextureScaleMode(copy->Texture, SDL_ScaleModeNearest);
        SDL_Texture* output = SDL_GetRenderTarget(_renderer);
        SDL_SetRenderTarget(_renderer, copy->Texture);
        SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 0);
        SDL_RenderClear(_renderer);
        // Copied as it is, clear pixels and all; the tint is put on when the copy is drawn.
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
        const SDL_Rect inner{(t.CopyW - t.W) / 2, (t.CopyH - t.H) / 2, t.W, t.H};
        SDL_RenderCopyEx(_renderer, texture, nullptr, &inner, -(t.Steps * static_cast<double>(kTurnStep)),
                         nullptr, FlipOf(item));
        SDL_SetRenderTarget(_renderer, output);
        ApplyClip(item);
        ++_turnedStats.Made;
    }
    copy->UsedInFrame = _frame;
    SDL_SetTextureBlendMode(copy->Texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(copy->Texture, Byte(item.Tint.r), Byte(item.Tint.g), Byte(item.Tint.b));
    SDL_SetTextureAlphaMod(copy->Texture, Byte(item.Tint.a));
    const SDL_Rect out{t.Output.X, t.Output.Y, t.Output.W, t.Output.H};
    SDL_RenderCopy(_renderer, copy->Texture, nullptr, &out);
    return true;
}

void SdlRenderer::DropUnusedTurned() {
    for (auto it = _turned.begin(); it != _turned.end();) {
        auto& copies = it->second;
        copies.erase(std::remove_if(copies.begin(), copies.end(),
                                    [&](TurnedCopy& c) {
                                        if (c.UsedInFrame + kTurnedIdleFrames >= _frame) return false;
                                        if (c.Texture) SDL_DestroyTexture(c.Texture);
                                        return true;
                                    }),
                     copies.end());
        it = copies.empty() ? _turned.erase(it) : std::next(it);
    }
}

void SdlRenderer::BlitRadial(SDL_Texture* texture, const DrawItem& item, float w, float h) {
    std::vector<Vec2> fan = RadialFill::Fan(item.FillAmount, item.FillClockwise);
    if (fan.size() < 3) return;
    float a = -item.Rotation * kDeg2Rad;
    float c = std::cos(a), s = std::sin(a);
    SDL_Color tint{Byte(item.Tint.r), Byte(item.Tint.g), Byte(item.Tint.b), Byte(item.Tint.a)};
    std::vector<SDL_Vertex> v(fan.size());
    for (size_t i = 0; i < fan.size(); ++i) {
        // The fan is laid on the picture as drawn; the texture may be mirrored under it.
        float lx = (fan[i].x - 0.5f) * w, ly = (fan[i].y - 0.5f) * h;
        v[i].position = {item.Position.x + lx * c - ly * s, item.Position.y + lx * s + ly * c};
        v[i].color = tint;
        v[i].tex_coord = {item.FlipX ? 1 - fan[i].x : fan[i].x, item.FlipY ? 1 - fan[i].y : fan[i].y};
    }
    std::vector<int> indices;
    for (size_t i = 1; i + 1 < fan.size(); ++i) indices.insert(indices.end(), {0, int(i), int(i + 1)});
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    SDL_RenderGeometry(_renderer, texture, v.data(), static_cast<int>(v.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

void SdlRenderer::DrawText(const DrawItem& item) {
    if (item.Text.empty() || item.FontSize <= 0) return;
    TextCache::Request r{item.Text, item.Font, item.FontSize, item.Tint, item.Size.x, item.Alignment};
    const TextCache::Entry* e = _texts.Get(r);
    if (!e) return;
    SDL_FRect dst = TextBox(item, *e);
    // Turn about the box's centre, as the whole label turns.
    SDL_FPoint pivot{item.Position.x - dst.x, item.Position.y - dst.y};
    SDL_SetTextureColorMod(e->Texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(e->Texture, Byte(item.Tint.a));
    SDL_RenderCopyExF(_renderer, e->Texture, nullptr, &dst, -item.Rotation, &pivot, FlipOf(item));
}

SDL_Texture* SdlRenderer::VideoFrameTexture(const Component* source, const VideoPlayer::Frame& frame) {
    if (!frame.Rgba || frame.Width <= 0 || frame.Height <= 0) return nullptr;
    VideoTexture& v = _video[source];
    if (!v.Texture || v.Width != frame.Width || v.Height != frame.Height) {
        if (v.Texture) SDL_DestroyTexture(v.Texture);
        v = {};
        v.Texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING,
                                      frame.Width, frame.Height);
        if (!v.Texture) return nullptr;
        SDL_SetTextureBlendMode(v.Texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(v.Texture, SDL_ScaleModeLinear);
        v.Width = frame.Width;
        v.Height = frame.Height;
    }
    if (v.Serial != frame.Serial || v.Serial == 0) {
        SDL_UpdateTexture(v.Texture, nullptr, frame.Rgba, frame.Width * 4);
        v.Serial = frame.Serial;
    }
    v.UsedInFrame = _frame;
    return v.Texture;
}

void SdlRenderer::DropUnusedVideo() {
    std::erase_if(_videoPixels, [&](const auto& v) { return v.second.UsedInFrame + 1 < _frame; });
    for (auto it = _video.begin(); it != _video.end();) {
        if (it->second.UsedInFrame + 1 < _frame) {
            SDL_DestroyTexture(it->second.Texture);
            it = _video.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
