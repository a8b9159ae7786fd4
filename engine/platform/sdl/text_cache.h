#pragma once

#include <cstddef>
#include <list>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/core/math.h"
#include "engine/platform/sdl/pixel_image.h"
#include "engine/render/text_alignment.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace engine {

// Rendered text as textures, kept by (text, font, size, colour, wrap width,
// alignment); fonts are opened once per size. Sizes are rounded to a ladder of
// steps so that a label that grows in a tween does not make a texture per
// frame; the drawing scales the nearest step. Bounded by count, least recently
// used first out. For software drawing (UsePixels) the texts are PixelImages
// instead of textures.
class TextCache {
  public:
    struct Entry {
        SDL_Texture* Texture = nullptr;
        const PixelImage* Pixels = nullptr;
        int Width = 0, Height = 0;
        float RenderedSize = 0;  // font pixels the texture was made at
    };
    struct Request {
        std::string_view Text;
        std::string_view Font;  // path under assets/
        float Size = 0;         // font pixels
        Color Tint;             // alpha is applied when drawing
        float WrapWidth = 0;    // pixels at Size; 0: no wrapping
        TextAlignment Alignment = TextAlignment::Center;
    };

    static constexpr const char* kDefaultFont = "fonts/main.ttf";

    TextCache(SDL_Renderer* renderer, size_t maxEntries);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // The frame being drawn: texts it has used are kept to its end, whatever
    // the count (a drawing may hold on to them until then).
    void SetFrame(uint64_t frame) { _now = frame; }
    // Texts from now on are PixelImages in this layout; call before the first.
    void UsePixels(PixelOrder order) {
        _pixels = true;
        _order = order;
    }

    // Null when nothing can be drawn (no usable font, empty text).
    const Entry* Get(const Request& request);
    size_t Count() const { return _lru.size(); }
    void Clear();

    // The ladder step used for a font size.
    static int SizeStep(float size);

  private:
    using Key = std::tuple<std::string, std::string, int, uint32_t, int, int>;
    struct Item {
        Key Id;
        Entry Texture;
        std::unique_ptr<PixelImage> Image;
        uint64_t UsedInFrame = 0;
    };
    TTF_Font* Font(const std::string& path, int size);
    // The text drawn, as a texture or an image in `item`; false when it cannot be.
    bool Render(TTF_Font* font, const Request& r, int step, Item& item);

    SDL_Renderer* _renderer;
    size_t _maxEntries;
    bool _pixels = false;
    PixelOrder _order = PixelOrder::Rgba;
    uint64_t _now = 0;
    std::list<Item> _lru;
    std::map<Key, std::list<Item>::iterator> _index;
    std::map<std::pair<std::string, int>, TTF_Font*> _fonts;
    std::set<std::string> _badFonts;
};

}  // namespace engine
