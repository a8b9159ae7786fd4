#pragma once

#include <SDL.h>

#include <cmath>

#include "engine/platform/sdl/damage_region.h"
#include "engine/platform/sdl/text_cache.h"
#include "engine/render/draw_item.h"

// Where a draw item's picture or text lies on the output, shared by the two
// ways SdlRenderer draws.
namespace engine::item_geometry {

inline Uint8 Byte(float v) {
    return static_cast<Uint8>(std::lround(Clamp01(v) * 255));
}

// The picture's box inside Size: all of it, or centred at its own shape.
inline SDL_FRect Placed(const DrawItem& item, float aspect) {
    float w = item.Size.x, h = item.Size.y;
    if (item.PreserveAspect && aspect > 0 && h > 0) {
        if (w / h > aspect)
            w = h * aspect;
        else
            h = w / aspect;
    }
    return {item.Position.x - w * 0.5f, item.Position.y - h * 0.5f, w, h};
}

// Where a text block lands in its box, before turning about the item's position.
inline SDL_FRect TextBox(const DrawItem& item, const TextCache::Entry& e) {
    // Horizontal and vertical place of a text block in its box: -1, 0 or +1.
    static const int anchors[][2] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {0, 0},
                                     {1, 0},   {-1, 1}, {0, 1},  {1, 1}};
    const int* an = anchors[static_cast<int>(item.Alignment)];
    float k = item.FontSize / e.RenderedSize;
    float w = static_cast<float>(e.Width) * k, h = static_cast<float>(e.Height) * k;
    float ox = static_cast<float>(an[0]) * (item.Size.x - w) * 0.5f;
    float oy = static_cast<float>(an[1]) * (item.Size.y - h) * 0.5f;
    return {item.Position.x + ox - w * 0.5f, item.Position.y + oy - h * 0.5f, w, h};
}

// The item's clip on whole pixels: every pixel it touches.
inline PixelRect ClipPixels(const DrawItem& item) {
    int x0 = static_cast<int>(std::floor(item.Clip.X)), y0 = static_cast<int>(std::floor(item.Clip.Y));
    int x1 = static_cast<int>(std::ceil(item.Clip.X + item.Clip.W));
    int y1 = static_cast<int>(std::ceil(item.Clip.Y + item.Clip.H));
    if (x1 <= x0 || y1 <= y0) return {};
    return {x0, y0, x1 - x0, y1 - y0};
}

inline bool Upright(const DrawItem& item) {
    return std::fmod(item.Rotation, 360.0f) == 0;
}

// A box of a raster's own size, give or take the rounding of its sides: the
// raster is put on whole pixels, unscaled.
inline bool SameSize(const SDL_FRect& box, int w, int h) {
    return std::abs(box.w - static_cast<float>(w)) < 1.5f && std::abs(box.h - static_cast<float>(h)) < 1.5f;
}

}  // namespace engine::item_geometry
