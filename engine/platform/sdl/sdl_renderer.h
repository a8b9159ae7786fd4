#pragma once

#include <cstddef>
#include <cstdint>
#include <map>

#include "engine/platform/sdl/text_cache.h"
#include "engine/platform/sdl/texture_cache.h"
#include "engine/render/video_player.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class Component;
class DrawList;
struct DrawItem;

// Draws a frame's draw list with an SDL renderer (a window's or an offscreen
// software one): camera clears, pictures with tint, rotation, flips, aspect
// fitting, mask clipping and pie fills, text, and video pictures shown in place
// of their target images. It does not present.
class SdlRenderer {
  public:
    static constexpr size_t kDefaultTextureBudget = size_t(192) << 20;
    static constexpr size_t kDefaultTextEntries = 512;

    explicit SdlRenderer(SDL_Renderer* renderer, size_t textureBudget = kDefaultTextureBudget,
                         size_t textEntries = kDefaultTextEntries);
    ~SdlRenderer();
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    void Draw(const DrawList& list);
    // The output changed size: pictures are rasterised again at their new sizes.
    void OnResize() { _textures.MarkResized(); }

    TextureCache& Textures() { return _textures; }
    TextCache& Texts() { return _texts; }
    SDL_Renderer* Renderer() const { return _renderer; }

  private:
    struct VideoTexture {
        SDL_Texture* Texture = nullptr;
        int Width = 0, Height = 0;
        uint64_t Serial = 0;
        uint64_t UsedInFrame = 0;
    };

    void DrawItemOnce(const DrawItem& item);
    void DrawPicture(const DrawItem& item);
    void DrawText(const DrawItem& item);
    void Blit(SDL_Texture* texture, const DrawItem& item, float aspect, const TextureCache::Entry* entry);
    void BlitRadial(SDL_Texture* texture, const DrawItem& item, float w, float h);
    bool ApplyClip(const DrawItem& item);
    SDL_Texture* VideoFrameTexture(const Component* source, const VideoPlayer::Frame& frame);
    void DropUnusedVideo();

    SDL_Renderer* _renderer;
    TextureCache _textures;
    TextCache _texts;
    std::map<const Component*, VideoTexture> _video;
    uint64_t _frame = 0;
};

}  // namespace engine
