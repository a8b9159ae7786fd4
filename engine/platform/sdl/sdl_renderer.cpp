#include "engine/platform/sdl/sdl_renderer.h"

#include <SDL.h>

#include <cmath>
#include <vector>

#include "engine/platform/sdl/radial_fill.h"
#include "engine/render/draw_list.h"

namespace engine {

namespace {

Uint8 Byte(float v) {
    return static_cast<Uint8>(std::lround(Clamp01(v) * 255));
}

SDL_RendererFlip FlipOf(const DrawItem& item) {
    int f = (item.FlipX ? SDL_FLIP_HORIZONTAL : 0) | (item.FlipY ? SDL_FLIP_VERTICAL : 0);
    return static_cast<SDL_RendererFlip>(f);
}

// The picture's box inside Size: all of it, or centred at its own shape.
SDL_FRect Placed(const DrawItem& item, float aspect) {
    float w = item.Size.x, h = item.Size.y;
    if (item.PreserveAspect && aspect > 0 && h > 0) {
        if (w / h > aspect)
            w = h * aspect;
        else
            h = w / aspect;
    }
    return {item.Position.x - w * 0.5f, item.Position.y - h * 0.5f, w, h};
}

// Horizontal and vertical place of a text block in its box: -1, 0 or +1.
struct Anchor {
    int x, y;
};
Anchor AnchorOf(TextAlignment a) {
    static const Anchor table[] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {0, 0},
                                   {1, 0},   {-1, 1}, {0, 1},  {1, 1}};
    return table[static_cast<int>(a)];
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

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, size_t textureBudget, size_t textEntries)
    : _renderer(renderer),
      _textures(renderer, textureBudget, BucketFor(renderer)),
      _texts(renderer, textEntries) {}

SdlRenderer::~SdlRenderer() {
    for (auto& [source, v] : _video) SDL_DestroyTexture(v.Texture);
}

void SdlRenderer::Draw(const DrawList& list) {
    ++_frame;
    SDL_RenderSetClipRect(_renderer, nullptr);
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
    SDL_RenderClear(_renderer);
    const auto& items = list.Items();
    for (const DrawPass& pass : list.Passes()) {
        if (pass.Clear) {
            SDL_RenderSetClipRect(_renderer, nullptr);
            const Color& c = pass.Background;
            SDL_SetRenderDrawColor(_renderer, Byte(c.r), Byte(c.g), Byte(c.b), 255);
            SDL_RenderClear(_renderer);
        }
        for (size_t i = pass.FirstItem; i < pass.FirstItem + pass.ItemCount && i < items.size(); ++i)
            DrawItemOnce(items[i]);
    }
    SDL_RenderSetClipRect(_renderer, nullptr);
    DropUnusedVideo();
}

bool SdlRenderer::ApplyClip(const DrawItem& item) {
    if (!item.Clipped) {
        SDL_RenderSetClipRect(_renderer, nullptr);
        return true;
    }
    int x0 = static_cast<int>(std::floor(item.Clip.X)), y0 = static_cast<int>(std::floor(item.Clip.Y));
    int x1 = static_cast<int>(std::ceil(item.Clip.X + item.Clip.W));
    int y1 = static_cast<int>(std::ceil(item.Clip.Y + item.Clip.H));
    if (x1 <= x0 || y1 <= y0) return false;
    SDL_Rect r{x0, y0, x1 - x0, y1 - y0};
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
    bool upright = std::fmod(item.Rotation, 360.0f) == 0;
    if (entry && upright && std::abs(box.w - entry->Width) < 1.5f && std::abs(box.h - entry->Height) < 1.5f) {
        // A raster of just this size (give or take the rounding of its sides):
        // put it on whole pixels, unscaled.
        box = {std::round(box.x), std::round(box.y), float(entry->Width), float(entry->Height)};
    }
    if (texture && entry) {
        bool solid = entry->Opaque && item.Tint.a >= 1 && upright;
        SDL_SetTextureBlendMode(texture, solid ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    }
    if (item.Fill == FillMethod::Radial360 && item.FillAmount < 1) {
        BlitRadial(texture, item, box.w, box.h);
        return;
    }
    SDL_SetTextureColorMod(texture, Byte(item.Tint.r), Byte(item.Tint.g), Byte(item.Tint.b));
    SDL_SetTextureAlphaMod(texture, Byte(item.Tint.a));
    // Our rotation is counter-clockwise on the screen, SDL's clockwise.
    SDL_RenderCopyExF(_renderer, texture, nullptr, &box, -item.Rotation, nullptr, FlipOf(item));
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
    float k = item.FontSize / e->RenderedSize;
    float w = e->Width * k, h = e->Height * k;
    Anchor an = AnchorOf(item.Alignment);
    // The block's centre relative to the box's centre, before turning.
    float ox = an.x * (item.Size.x - w) * 0.5f, oy = an.y * (item.Size.y - h) * 0.5f;
    SDL_FRect dst{item.Position.x + ox - w * 0.5f, item.Position.y + oy - h * 0.5f, w, h};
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
