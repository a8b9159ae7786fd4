/*
 * Turns a text request into a ready texture. Get snaps the size to a ladder step, looks the key up
 * and, on a miss, opens the font, renders the text and puts the result at the front of a list. The
 * list runs from latest to oldest use and the map holds iterators into it, so an entry has to
 * leave both together. A returned pointer lies inside a list node and is good until that entry is
 * evicted or the cache cleared.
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

// Alpha is left out of the key, so a label that fades keeps a single entry.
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

// Has to run while the SDL renderer and SDL_ttf are still up. Clear leaves fonts open, so they are
// closed separately.
TextCache::~TextCache() {
    Clear();
    for (auto& [key, font] : _fonts) TTF_CloseFont(font);
}

void TextCache::Clear() {
    for (Item& i : _lru) SDL_DestroyTexture(i.Texture.Texture);
    _lru.clear();
    _index.clear();
}

int TextCache::SizeStep(float size) {
    // Whole pixels up to 24, then steps of about 6 %: a scaled texture is never
    // more than 3 % off its crisp size.
    if (size <= 24) return std::max(1, static_cast<int>(std::lround(size)));
    // Sizes 30 and 31 give 3.83 and 4.39, both rounded to k = 4, and 24 * 1.06^4 = 30.3, so both
    // use step 30.
    double k = std::round(std::log(size / 24.0) / std::log(1.06));
    return static_cast<int>(std::lround(24.0 * std::pow(1.06, k)));
}

TTF_Font* TextCache::Font(const std::string& path, int size) {
    auto key = std::make_pair(path, size);
    if (auto it = _fonts.find(key); it != _fonts.end()) return it->second;
    // One failure bars the path at each size not yet opened, which keeps the warning from coming
    // back on every draw.
    if (_badFonts.count(path)) return nullptr;
    TTF_Font* font = TTF_OpenFont(Resources::PathOf(path).c_str(), size);
    if (!font) {
        Log::Warning("Font cannot be read: " + path + " (" + TTF_GetError() + ")");
        _badFonts.insert(path);
        return nullptr;
    }
    return _fonts[key] = font;
}

SDL_Texture* TextCache::Render(TTF_Font* font, const Request& r, int step, int& w, int& h) {
    auto byte = [](float v) { return static_cast<Uint8>(std::lround(Clamp01(v) * 255)); };
    SDL_Color colour{byte(r.Tint.r), byte(r.Tint.g), byte(r.Tint.b), 255};
    std::string text(r.Text);
    TTF_SetFontWrappedAlign(font, WrapAlign(r.Alignment));
    // The width is given at Size but the text is rendered at step: 310 pixels at size 31 become
    // 300 at step 30.
    Uint32 wrap = r.WrapWidth > 0 ? static_cast<Uint32>(std::ceil(r.WrapWidth * step / r.Size)) : 0;
    SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), colour, wrap);
    if (!s) return nullptr;
    SDL_Texture* t = SDL_CreateTextureFromSurface(_renderer, s);
    w = s->w;
    h = s->h;
    SDL_FreeSurface(s);
    if (t) {
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    }
    return t;
}

const TextCache::Entry* TextCache::Get(const Request& r) {
    if (r.Text.empty() || r.Size <= 0) return nullptr;
    int step = SizeStep(r.Size);
    std::string font(r.Font.empty() ? kDefaultFont : r.Font);
    int wrap = static_cast<int>(std::lround(r.WrapWidth * step / r.Size));
    Key key{std::string(r.Text), font, step, PackRgb(r.Tint), wrap, static_cast<int>(r.Alignment)};
    if (auto it = _index.find(key); it != _index.end()) {
        // Splicing moves the node without invalidating the iterator kept in the index.
        _lru.splice(_lru.begin(), _lru, it->second);
        return &it->second->Texture;
    }
    TTF_Font* f = Font(font, step);
    // The result is still stored under the requested font's name, so later calls hit the cache
    // before trying that font.
    if (!f && font != kDefaultFont) f = Font(kDefaultFont, step);
    if (!f) return nullptr;
    int w = 0, h = 0;
    SDL_Texture* t = Render(f, r, step, w, h);
    if (!t) return nullptr;
    _lru.push_front({key, {t, w, h, static_cast<float>(step)}});
    _index[key] = _lru.begin();
    while (_lru.size() > _maxEntries) {
        auto last = std::prev(_lru.end());
        SDL_DestroyTexture(last->Texture.Texture);
        // The key is read from the list node, so the index entry goes before the node does.
        _index.erase(last->Id);
        _lru.erase(last);
    }
    return &_lru.front().Texture;
}

}  // namespace engine
