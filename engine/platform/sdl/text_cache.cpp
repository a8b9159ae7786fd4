/*
 * Turns strings into ready-to-draw textures or pixel images and keeps them for reuse. Get rounds
 * the size to a step, builds a key and looks it up; on a miss it opens the font at that step,
 * renders, and puts the result at the front of a list ordered by last use. A map points into that
 * list, so the two must change together. Entries belong to the cache, and the pointers Get hands
 * out end with eviction or Clear. Fonts stay open until destruction.
 */
#include "engine/platform/sdl/text_cache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/resources.h"

namespace engine {

namespace {

// Packs the colour as 0xRRGGBB for the key: (1, 0.5, 0) gives 0xFF8000. Alpha is left out, so a
// fading label keeps one entry.
uint32_t PackRgb(Color c) {
    auto byte = [](float v) { return static_cast<uint32_t>(std::lround(Clamp01(v) * 255)); };
    return byte(c.r) << 16 | byte(c.g) << 8 | byte(c.b);
}

int WrapAlign(TextAlignment a) {
    switch (a) {
        case TextAlignment::TopLeft:
        case TextAlignment::Left:
        case TextAlignment::BottomLeft:
            return TTF_WRAPPED_ALIGN_LEFT;
        case TextAlignment::TopRight:
        case TextAlignment::Right:
        case TextAlignment::BottomRight:
            return TTF_WRAPPED_ALIGN_RIGHT;
        default:
            return TTF_WRAPPED_ALIGN_CENTER;
    }
}

}  // namespace

TextCache::TextCache(SDL_Renderer* renderer, size_t maxEntries)
    : _renderer(renderer), _maxEntries(maxEntries) {}

TextCache::~TextCache() {
    Clear();
    for (auto& [key, font] : _fonts) TTF_CloseFont(font);
}

void TextCache::Clear() {
    for (Item& i : _lru)
        if (i.Texture.Texture) SDL_DestroyTexture(i.Texture.Texture);
    _lru.clear();
    _index.clear();
}

int TextCache::SizeStep(float size) {
    // Whole pixels up to 24, then steps of about 6 %: a scaled texture is never
    // more than 3 % off its crisp size.
    if (size <= 24) return std::max(1, static_cast<int>(std::lround(size)));
    // The nearest power of 1.06 above 24: size 40 gives k = 9 and so 41 pixels.
    double k = std::round(std::log(size / 24.0) / std::log(1.06));
    return static_cast<int>(std::lround(24.0 * std::pow(1.06, k)));
}

TTF_Font* TextCache::Font(const std::string& path, int size) {
    auto key = std::make_pair(path, size);
    if (auto it = _fonts.find(key); it != _fonts.end()) return it->second;
    // A path that failed once is not tried again at another size, so its warning comes once.
    if (_badFonts.count(path)) return nullptr;
    TTF_Font* font = TTF_OpenFont(Resources::PathOf(path).c_str(), size);
    if (!font) {
        Log::Warning("Font cannot be read: " + path + " (" + TTF_GetError() + ")");
        _badFonts.insert(path);
        return nullptr;
    }
    return _fonts[key] = font;
}

bool TextCache::Render(TTF_Font* font, const Request& r, int step, Item& item) {
    auto byte = [](float v) { return static_cast<Uint8>(std::lround(Clamp01(v) * 255)); };
    SDL_Color colour{byte(r.Tint.r), byte(r.Tint.g), byte(r.Tint.b), 255};
    std::string text(r.Text);
    // The alignment is state of the shared font, so it is set before each rendering.
    TTF_SetFontWrappedAlign(font, WrapAlign(r.Alignment));
    // The wrap width is given in pixels at Size but the text is made at step: 300 at size 40
    // becomes 308 at step 41.
    Uint32 wrap = r.WrapWidth > 0 ? static_cast<Uint32>(std::ceil(r.WrapWidth * step / r.Size)) : 0;
    SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), colour, wrap);
    if (!s) return false;
    item.Texture.Width = s->w;
    item.Texture.Height = s->h;
    if (_pixels) {
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(s);
        if (!rgba) return false;
        item.Image = std::make_unique<PixelImage>(PixelImage::FromRgba(
            static_cast<const uint8_t*>(rgba->pixels), rgba->w, rgba->h, rgba->pitch, _order));
        SDL_FreeSurface(rgba);
        // The pointer stays right when the item is moved into the list, as the image itself does
        // not move.
        item.Texture.Pixels = item.Image.get();
        return true;
    }
    SDL_Texture* t = SDL_CreateTextureFromSurface(_renderer, s);
    SDL_FreeSurface(s);
    if (!t) return false;
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    item.Texture.Texture = t;
    return true;
}

const TextCache::Entry* TextCache::Get(const Request& r) {
    if (r.Text.empty() || r.Size <= 0) return nullptr;
    int step = SizeStep(r.Size);
    std::string font(r.Font.empty() ? kDefaultFont : r.Font);
    int wrap = static_cast<int>(std::lround(r.WrapWidth * step / r.Size));
    Key key{std::string(r.Text), font, step, PackRgb(r.Tint), wrap, static_cast<int>(r.Alignment)};
    if (auto it = _index.find(key); it != _index.end()) {
        // Splicing moves the node without invalidating iterators, so the index needs no update.
        _lru.splice(_lru.begin(), _lru, it->second);
        it->second->UsedInFrame = _now;
        return &it->second->Texture;
    }
    TTF_Font* f = Font(font, step);
    // The key keeps the font asked for, so the next request for the unreadable font finds this
    // entry.
    if (!f && font != kDefaultFont) f = Font(kDefaultFont, step);
    if (!f) return nullptr;
    Item item{key, {}, nullptr, _now};
    item.Texture.RenderedSize = static_cast<float>(step);
    if (!Render(f, r, step, item)) return nullptr;
    _lru.push_front(std::move(item));
    _index[key] = _lru.begin();
    while (_lru.size() > _maxEntries) {
        auto last = std::prev(_lru.end());
        // The list is in order of use, so once the last one belongs to this frame the others do
        // too, and the count may stay over the limit. Frame 0 protects nothing.
        if (last->UsedInFrame == _now && _now != 0) break;
        if (last->Texture.Texture) SDL_DestroyTexture(last->Texture.Texture);
        _index.erase(last->Id);
        _lru.erase(last);
    }
    return &_lru.front().Texture;
}

}  // namespace engine
