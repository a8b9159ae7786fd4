#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/platform/sdl/sdl_library.h"
#include "engine/render/draw_list.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace engine {

class Runtime;
class SdlRenderer;

// The window's drawing on an SDL software renderer over a memory surface: no
// window and no video driver needed, so headless runs can take screenshots.
// The surface follows the screen size of each frame it draws. It draws as a
// window with software drawing does (SdlRenderer's own pixel drawing), or,
// asked to, through SDL's software renderer as the browser's fallback does.
class OffscreenRenderer {
  public:
    enum class Drawing { Pixels, Sdl };
    explicit OffscreenRenderer(Drawing drawing = Drawing::Pixels);
    ~OffscreenRenderer();
    OffscreenRenderer(const OffscreenRenderer&) = delete;
    OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;

    // Builds the runtime's draw list and draws it at the screen's size.
    bool Render(Runtime& runtime, std::string& error);
    // Draws a list already built (for a screen of width x height pixels).
    bool Render(const DrawList& list, int width, int height, std::string& error);
    // Draws only what differs from the last frame, over it (see SdlRenderer::DrawChanges).
    bool RenderChanges(const DrawList& list, int width, int height, std::string& error);
    bool SavePng(const std::string& path, std::string& error) const;
    // A pixel of the last frame; transparent black outside it or before any.
    Color PixelAt(int x, int y) const;
    int Width() const;
    int Height() const;
    SdlRenderer* Drawer() const { return _drawer.get(); }
    // The last frame, RGBA32; null before any.
    const SDL_Surface* Surface() const { return _surface; }

    // A screenshot function for the headless backend.
    static std::function<bool(const std::string&, std::string&)> ShotFunction();

  private:
    bool Resize(int width, int height, std::string& error);

    Drawing _drawing;
    SdlLibrary _library{0};
    SDL_Surface* _surface = nullptr;
    SDL_Renderer* _renderer = nullptr;
    std::unique_ptr<SdlRenderer> _drawer;
    DrawList _list;
};

}  // namespace engine
