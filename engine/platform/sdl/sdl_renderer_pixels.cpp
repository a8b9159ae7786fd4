// SdlRenderer's own drawing: where each item lands on whole pixels, which
// parts of the screen changed, and drawing them with PixelBlitter.
#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "engine/platform/sdl/frame_change.h"
#include "engine/platform/sdl/item_geometry.h"
#include "engine/platform/sdl/sdl_renderer.h"
#include "engine/render/draw_list.h"

namespace engine {
namespace {

using namespace item_geometry;

constexpr double kRadiansPerDegree = 3.14159265358979323846 / 180.0;

// The turn in whole steps of SdlRenderer::kTurnStep, 0 to a full turn.
int TurnSteps(float rotation) {
    const int full = static_cast<int>(std::lround(360.0f / SdlRenderer::kTurnStep));
    int steps = static_cast<int>(std::lround(rotation / SdlRenderer::kTurnStep) % full);
    return steps < 0 ? steps + full : steps;
}

PixelRect Outside(double x0, double y0, double x1, double y1) {
    const int l = static_cast<int>(std::floor(x0)), t = static_cast<int>(std::floor(y0));
    return {l, t, static_cast<int>(std::ceil(x1)) - l, static_cast<int>(std::ceil(y1)) - t};
}

// How far past an image's pixels bilinear filtering reaches, in its pixels:
// a pixel weighs in wherever a sample falls within a pixel of its centre
// across and down, a square half a pixel larger all round, whose reach along
// a slanting side of the outline is up to half a diagonal. A hair more.
constexpr float kFilterReach = 0.72f;

int Round(float v) {
    return static_cast<int>(std::lround(v));
}

// The image's outline, moved out by `grow` of its pixels, put on the output
// by `place` (a point of the image, its pixels' corners on whole numbers, to
// an output point); the rectangle round it, `margin` pixels wider each way.
template <typename Place>
PixelRect PlaceOutline(const PixelImage& image, float grow, double margin, float* outline, Place place) {
    if (!image.Outline(grow, outline)) return {};
    double x0 = 1e30, y0 = 1e30, x1 = -1e30, y1 = -1e30;
    for (int k = 0; k < PixelImage::kOutline; ++k) {
        double x = 0, y = 0;
        place(outline[2 * k], outline[2 * k + 1], x, y);
        outline[2 * k] = static_cast<float>(x), outline[2 * k + 1] = static_cast<float>(y);
        x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
    }
    return Outside(x0 - margin, y0 - margin, x1 + margin, y1 + margin);
}

}  // namespace

std::optional<PixelOrder> SdlRenderer::PixelOrderOf(const SDL_Surface* surface) {
    if (!surface || !surface->format || surface->format->BytesPerPixel != 4 || surface->pitch % 4 != 0)
        return std::nullopt;
    switch (surface->format->format) {
        case SDL_PIXELFORMAT_ARGB8888:
        case SDL_PIXELFORMAT_XRGB8888:
            return PixelOrder::Bgra;
        case SDL_PIXELFORMAT_ABGR8888:
        case SDL_PIXELFORMAT_XBGR8888:
            return PixelOrder::Rgba;
        default:
            return std::nullopt;
    }
}

bool SdlRenderer::BeginPixels(PixelRect& screen) {
    SDL_Surface* s = _targetSurface ? _targetSurface() : nullptr;
    auto order = PixelOrderOf(s);
    if (!order || *order != _target.Order || !s->pixels) {
        _target.Pixels = nullptr;
        return false;
    }
    // Window and memory surfaces need no locking; one that did would be
    // locked only while SDL itself draws on it, which it does not here.
    _target.Pixels = static_cast<uint32_t*>(s->pixels);
    _target.Width = s->w;
    _target.Height = s->h;
    _target.Stride = static_cast<size_t>(s->pitch) / 4;
    screen = _target.Area();
    return true;
}

bool SdlRenderer::Landing::SameAs(const Landing& o) const {
    return Serial == o.Serial && Map == o.Map && Tint == o.Tint && Clip == o.Clip && Cut == o.Cut &&
           (!Cut || (Pie.Amount == o.Pie.Amount && Pie.Clockwise == o.Pie.Clockwise));
}

SdlRenderer::Landing SdlRenderer::Land(const DrawItem& item, const PixelRect& screen,
                                       const TextureCache::Entry*& entry) {
    Landing l;
    entry = nullptr;
    if (item.Tint.a <= 0 || item.Size.x <= 0 || item.Size.y <= 0) return l;
    const bool text = item.Kind == DrawKind::Text;
    SDL_FRect box{};
    uint8_t r = Byte(item.Tint.r), g = Byte(item.Tint.g), b = Byte(item.Tint.b);
    if (text) {
        if (item.Text.empty() || item.FontSize <= 0) return l;
        TextCache::Request q{item.Text, item.Font, item.FontSize, item.Tint, item.Size.x, item.Alignment};
        const TextCache::Entry* e = _texts.Get(q);
        if (!e || !e->Pixels) return l;
        l.Image = e->Pixels;
        box = TextBox(item, *e);
        r = g = b = 255;  // the text's pixels are in its colour already
    } else if (const VideoPlayer::Frame* frame = VideoPlayer::FrameFor(item.Source);
               frame && frame->Width > 0 && frame->Height > 0) {
        l.Image = VideoImage(item.Source, *frame);
        box = Placed(item, static_cast<float>(frame->Width) / static_cast<float>(frame->Height));
    } else {
        if (item.Picture.empty()) return l;
        const float aspect = _textures.Aspect(item.Picture);
        if (aspect <= 0) return l;
        box = Placed(item, aspect);
        entry = _textures.Get(item.Picture, box.w, box.h);
        if (entry) l.Image = entry->Pixels;
        l.Entry = entry;
    }
    if (!l.Image || l.Image->Empty()) return l;
    l.Serial = l.Image->Serial();
    l.Tint = PixelTint::Of(r, g, b, Byte(item.Tint.a), _target.Order);
    l.Clip = item.Clipped ? ClipPixels(item).Intersect(screen) : screen;
    if (l.Clip.Empty()) return l;
    l.Cut = !text && item.Fill == FillMethod::Radial360 && item.FillAmount < 1;
    l.Pie.Amount = item.FillAmount;
    l.Pie.Clockwise = item.FillClockwise;

    const PixelImage& im = *l.Image;
    const int iw = im.Width(), ih = im.Height();
    const bool fx = item.FlipX, fy = item.FlipY;
    const bool own = SameSize(box, iw, ih);
    const int steps = TurnSteps(item.Rotation);
    if (steps == 0) {
        PixelRect d;
        if (own) {
            l.Map = PixelMap::Copy(im, Round(box.x), Round(box.y), fx, fy);
            d = l.Map.Bounds;
        } else {
            // Corner and size cut to whole pixels each, as SDL's software
            // renderer puts a scaled picture: the same pixels as it drew.
            d = {static_cast<int>(box.x), static_cast<int>(box.y), static_cast<int>(box.w),
                 static_cast<int>(box.h)};
            if (d.Empty()) return l;
            l.Map = PixelMap::Scaled(im, d, fx, fy);
        }
        // Pixel for pixel the outline lands as it is; scaled, filtering
        // reaches past it (see kFilterReach).
        const double kx = double(d.W) / iw, ky = double(d.H) / ih;
        l.Visible = PlaceOutline(im, own ? 0.0f : kFilterReach, 0, l.Outline,
                                 [&](double x, double y, double& tx, double& ty) {
                                     tx = d.X + (fx ? iw - x : x) * kx, ty = d.Y + (fy ? ih - y : y) * ky;
                                 })
                        .Intersect(d);
        l.Pie = {1.0 / d.W,      0, -double(d.X) / d.W, 0, 1.0 / d.H, -double(d.Y) / d.H, l.Pie.Amount,
                 l.Pie.Clockwise};
        return l;
    }

    // Turned: the picture, unturned, covers W x H whole pixels from (X0, Y0)
    // and turns about the point P: its centre, or for text the item's position.
    // (The box to whole pixels, not the raster's own size: a raster is a
    // pixel larger than its box where the box ends part way into a pixel.)
    const int W = std::max(1, Round(box.w)), H = std::max(1, Round(box.h));
    double x0, y0, px, py;
    if (text) {
        x0 = Round(box.x), y0 = Round(box.y);
        px = std::round(item.Position.x * 2) / 2, py = std::round(item.Position.y * 2) / 2;
    } else {
        x0 = std::round(box.x + box.w * 0.5 - W * 0.5), y0 = std::round(box.y + box.h * 0.5 - H * 0.5);
        px = x0 + W * 0.5, py = y0 + H * 0.5;
    }
    const double angle = steps * static_cast<double>(kTurnStep) * kRadiansPerDegree;
    const double cs = std::cos(angle), sn = std::sin(angle);
    // The point of the unturned box under output point (tx, ty): it turns back
    // by the angle (counter-clockwise on the screen, y down).
    //   sx = cs tx - sn ty + gx,  sy = sn tx + cs ty + gy
    const double gx = -cs * px + sn * py + px - x0, gy = -sn * px - cs * py + py - y0;
    // From there to the picture's pixels, mirrored or not, for pixel (x, y)'s centre.
    const double kx = double(iw) / W, ky = double(ih) / H;
    const double hx = gx + 0.5 * cs - 0.5 * sn, hy = gy + 0.5 * sn + 0.5 * cs;
    const double sgx = fx ? -1 : 1, sgy = fy ? -1 : 1;
    const double cu = kx * (fx ? W - hx : hx) - 0.5, cv = ky * (fy ? H - hy : hy) - 0.5;
    // Output point of box point (sx, sy): the turn forward.
    auto forward = [&](double sx, double sy, double& tx, double& ty) {
        const double lx = sx + x0 - px, ly = sy + y0 - py;
        tx = px + lx * cs + ly * sn, ty = py - lx * sn + ly * cs;
    };
    // Filtering reaches half a picture pixel past the box.
    const double mx = 0.5 / kx + 0.5, my = 0.5 / ky + 0.5;
    double minX = 1e30, minY = 1e30, maxX = -1e30, maxY = -1e30;
    for (int k = 0; k < 4; ++k) {
        double tx = 0, ty = 0;
        forward(k & 1 ? W + mx : -mx, k & 2 ? H + my : -my, tx, ty);
        minX = std::min(minX, tx), maxX = std::max(maxX, tx), minY = std::min(minY, ty),
        maxY = std::max(maxY, ty);
    }
    const PixelRect bounds = Outside(minX - 1, minY - 1, maxX + 1, maxY + 1);
    l.Map = PixelMap::Affine(sgx * kx * cs, -sgx * kx * sn, cu, sgy * ky * sn, sgy * ky * cs, cv, bounds);
    // The outline, larger for filtering, turned onto the output.
    l.Visible = PlaceOutline(im, kFilterReach, 0, l.Outline, [&](double x, double y, double& tx, double& ty) {
                    forward((fx ? iw - x : x) / kx, (fy ? ih - y : y) / ky, tx, ty);
                }).Intersect(bounds);
    l.Pie = {cs / W, -sn / W, gx / W, sn / H, cs / H, gy / H, l.Pie.Amount, l.Pie.Clockwise};
    return l;
}

void SdlRenderer::MeasurePixels(const DrawItem& item, size_t i, const PixelRect& screen) {
    // Under a picture that covers the whole screen nothing needs measuring
    // (a text would otherwise be laid out just to find it hidden).
    if (Covered(screen)) {
        _hidden[i] = 1;
        return;
    }
    const TextureCache::Entry* entry = nullptr;
    Landing& l = _landings[i];
    // A picture that is just as it was lands as it did, on the raster it did,
    // unless that raster has gone meanwhile (a video's picture changes anyway).
    const size_t j = _match[i];
    if (j != SIZE_MAX && _lastLandings[j].Entry && screen.W == _keptW && screen.H == _keptH &&
        item.Kind != DrawKind::Text && !VideoPlayer::FrameFor(item.Source) &&
        FrameChange::SameItem(item, _lastItems[j]) &&
        _textures.KeepUsing(_lastLandings[j].Entry, _lastLandings[j].Serial)) {
        l = _lastLandings[j];
        entry = l.Entry;
    } else {
        l = Land(item, screen, entry);
    }
    _bounds[i] = l.Map.Kind == PixelMap::Mode::None ? PixelRect{} : l.Visible.Intersect(l.Clip);
    if (_bounds[i].Empty()) return;
    if (Covered(_bounds[i])) {
        _hidden[i] = 1;
        return;
    }
    if (entry) CoverPixels(item, l, *entry);
}

void SdlRenderer::CoverPixels(const DrawItem& item, const Landing& l, const TextureCache::Entry& e) {
    if (l.Tint.Alpha < 255 || l.Cut || item.Fill != FillMethod::Simple || !e.Pixels) return;
    const PixelImage& im = *e.Pixels;
    const PixelRect& core = im.OpaqueCore();
    if (core.Empty()) return;
    const PixelRect& d = l.Map.Bounds;
    const bool fx = l.Map.FlipX, fy = l.Map.FlipY;
    // The opaque core where it lands, mirrored or not.
    auto placed = [&](double x0, double y0, double x1, double y1, double kx, double ky) {
        if (fx) std::swap(x0, x1), x0 = im.Width() - x0, x1 = im.Width() - x1;
        if (fy) std::swap(y0, y1), y0 = im.Height() - y0, y1 = im.Height() - y1;
        return std::array<double, 4>{d.X + x0 * kx, d.Y + y0 * ky, d.X + x1 * kx, d.Y + y1 * ky};
    };
    PixelRect inner;
    if (l.Map.Kind == PixelMap::Mode::Copy) {
        const auto r = placed(core.X, core.Y, core.X + core.W, core.Y + core.H, 1, 1);
        inner = {static_cast<int>(r[0]), static_cast<int>(r[1]), core.W, core.H};
    } else if (l.Map.Kind == PixelMap::Mode::Clamp) {
        // The pixels whose centres filter from the core's pixels alone: between
        // the centres of its outer pixels.
        const double kx = double(d.W) / im.Width(), ky = double(d.H) / im.Height();
        const auto r =
            placed(core.X + 0.5, core.Y + 0.5, core.X + core.W - 0.5, core.Y + core.H - 0.5, kx, ky);
        const int x0 = static_cast<int>(std::ceil(r[0] - 0.5)), y0 = static_cast<int>(std::ceil(r[1] - 0.5));
        const int x1 = static_cast<int>(std::floor(r[2] - 0.5)),
                  y1 = static_cast<int>(std::floor(r[3] - 0.5));
        inner = {x0, y0, x1 - x0, y1 - y0};
    } else {
        return;
    }
    AddCover(inner.Intersect(l.Clip));
}

void SdlRenderer::KeyItems(const DrawList& list, std::vector<ItemKey>& keys) {
    const auto& items = list.Items();
    keys.resize(items.size());
    _nth.clear();
    for (size_t i = 0; i < items.size(); ++i) keys[i] = {items[i].Source, _nth[items[i].Source]++};
}

void SdlRenderer::MatchItems() {
    const size_t n = _keys.size(), before = _kept ? _lastKeys.size() : 0;
    _match.assign(n, SIZE_MAX);
    if (before == 0) return;
    if (_keys == _lastKeys) {
        for (size_t i = 0; i < n; ++i) _match[i] = i;
        return;
    }
    if (_lastIndex.empty())
        for (size_t j = 0; j < before; ++j) _lastIndex.emplace(_lastKeys[j], j);
    for (size_t i = 0; i < n; ++i)
        if (auto it = _lastIndex.find(_keys[i]); it != _lastIndex.end()) _match[i] = it->second;
}

void SdlRenderer::CollectPixels(const DrawList&, const PixelRect& screen) {
    // Items are matched to the last frame's by the component that made them
    // and their place among its items, so that one that comes or goes leaves
    // the others be. Two that changed places in the drawing order may change
    // the pixels where they overlap: the one found out of order is redrawn.
    _damage.Clear();
    const size_t n = _keys.size(), before = _lastKeys.size();
    _matched.assign(before, 0);
    size_t latest = 0;
    bool any = false;
    for (size_t i = 0; i < n; ++i) {
        const size_t j = _match[i];
        const bool now = !_hidden[i] && !_bounds[i].Empty();
        const bool was = j != SIZE_MAX && !_lastHidden[j] && !_lastBounds[j].Empty();
        bool moved = false;
        if (j != SIZE_MAX) {
            _matched[j] = 1;
            moved = any && j < latest;
            if (!any || j > latest) latest = j;
            any = true;
        }
        if (!now && !was) continue;
        if (now && was && !moved && _landings[i].SameAs(_lastLandings[j])) continue;
        if (was) AddFootprint(_lastLandings[j], screen);
        if (now) AddFootprint(_landings[i], screen);
    }
    for (size_t j = 0; j < before; ++j)
        if (!_matched[j] && !_lastHidden[j] && !_lastBounds[j].Empty())
            AddFootprint(_lastLandings[j], screen);
}

void SdlRenderer::AddFootprint(const Landing& l, const PixelRect& screen) {
    const PixelRect box = l.Visible.Intersect(l.Clip);
    if (box.Empty()) return;
    // In bands of rows, each as wide as the outline reaches within it: a long
    // part at a slant, a round one, are far smaller than their rectangles.
    // Bands that come out alike are merged again by the region.
    constexpr int kBand = 16;
    constexpr int kCorners = PixelImage::kOutline;
    for (int top = box.Y; top < box.Y + box.H; top += kBand) {
        const int bottom = std::min(top + kBand, box.Y + box.H);
        const double ya = top - 1.0, yb = bottom + 1.0;
        double lo = 1e30, hi = -1e30;
        for (int k = 0; k < kCorners; ++k) {
            const double x1 = l.Outline[2 * k], y1 = l.Outline[2 * k + 1];
            const double x2 = l.Outline[(2 * k + 2) % (2 * kCorners)],
                         y2 = l.Outline[(2 * k + 3) % (2 * kCorners)];
            double t0 = 0, t1 = 1;
            if (y1 == y2) {
                if (y1 < ya || y1 > yb) continue;
            } else {
                t0 = (ya - y1) / (y2 - y1), t1 = (yb - y1) / (y2 - y1);
                if (t0 > t1) std::swap(t0, t1);
                t0 = std::max(t0, 0.0), t1 = std::min(t1, 1.0);
                if (t0 > t1) continue;
            }
            for (double t : {t0, t1}) {
                const double x = x1 + (x2 - x1) * t;
                lo = std::min(lo, x), hi = std::max(hi, x);
            }
        }
        if (hi < lo) continue;
        _damage.Add(Outside(lo - 1, top, hi + 1, bottom).Intersect(box), screen);
    }
}

void SdlRenderer::DrawLanding(const Landing& l) {
    if (!l.Image || l.Map.Kind == PixelMap::Mode::None) return;
    const PixelRect clip = _region ? l.Clip.Intersect(*_region) : l.Clip;
    PixelBlitter::Draw(_target, clip, *l.Image, l.Map, l.Tint, l.Cut ? &l.Pie : nullptr);
}

const PixelImage* SdlRenderer::VideoImage(const Component* source, const VideoPlayer::Frame& frame) {
    if (!frame.Rgba) return nullptr;
    VideoPixels& v = _videoPixels[source];
    if (v.Image.Width() != frame.Width || v.Image.Height() != frame.Height) {
        v.Image = PixelImage::FromRgba(frame.Rgba, frame.Width, frame.Height, frame.Width * 4, _target.Order);
        v.FrameSerial = frame.Serial;
    } else if (v.FrameSerial != frame.Serial || frame.Serial == 0) {
        v.Image.Replace(frame.Rgba, frame.Width * 4);
        v.FrameSerial = frame.Serial;
    }
    v.UsedInFrame = _frame;
    return &v.Image;
}

void SdlRenderer::CountChangesBefore(const PixelRect& r) {
    const PixelRect a = r.Intersect(_target.Area());
    if (!_pixels || a.Empty()) return;
    _before.resize(static_cast<size_t>(a.W) * static_cast<size_t>(a.H));
    for (int y = 0; y < a.H; ++y)
        std::memcpy(_before.data() + static_cast<size_t>(y) * a.W, _target.Row(a.Y + y) + a.X,
                    static_cast<size_t>(a.W) * 4);
}

void SdlRenderer::CountChangesAfter(const PixelRect& r) {
    const PixelRect a = r.Intersect(_target.Area());
    if (!_pixels || a.Empty()) return;
    // Colour only: a window surface keeps no alpha worth comparing.
    for (int y = 0; y < a.H; ++y) {
        const uint32_t* was = _before.data() + static_cast<size_t>(y) * a.W;
        const uint32_t* now = _target.Row(a.Y + y) + a.X;
        for (int x = 0; x < a.W; ++x) _changedPixels += ((was[x] ^ now[x]) & 0xFFFFFFu) != 0;
    }
}

}  // namespace engine
