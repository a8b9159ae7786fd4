/*
 * Draws frames into a memory surface and lets callers read pixels from it or save it as a PNG.
 * Every drawing call first goes through Resize, which keeps or remakes the surface, its software
 * renderer and the SdlRenderer on top as one set. Failures come back as false with a message in
 * `error`.
 */
#include "engine/platform/sdl/offscreen_renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/runtime.h"
#include "engine/platform/sdl/sdl_renderer.h"
#include "engine/render/screen.h"

namespace engine {

OffscreenRenderer::OffscreenRenderer(Drawing drawing) : _drawing(drawing) {}

OffscreenRenderer::~OffscreenRenderer() {
    // Taken down in reverse order of making: the drawer uses the renderer, and the renderer draws
    // into the surface.
    _drawer.reset();
    if (_renderer) SDL_DestroyRenderer(_renderer);
    if (_surface) SDL_FreeSurface(_surface);
}

bool OffscreenRenderer::Resize(int width, int height, std::string& error) {
    if (!_library.Ok()) {
        error = "SDL cannot be started: " + _library.Error();
        return false;
    }
    // Keeping the set at an unchanged size also keeps the last frame's pixels, which RenderChanges
    // draws over.
    if (_surface && _surface->w == width && _surface->h == height) return true;
    // Textures belong to their renderer: a new surface means starting over.
    _drawer.reset();
    if (_renderer) SDL_DestroyRenderer(_renderer);
    if (_surface) SDL_FreeSurface(_surface);
    // Cleared first, so that the single check below catches a failed surface as well as a failed
    // renderer.
    _renderer = nullptr;
    _surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (_surface) _renderer = SDL_CreateSoftwareRenderer(_surface);
    if (!_renderer) {
        error = std::string("offscreen renderer: ") + SDL_GetError();
        if (_surface) SDL_FreeSurface(_surface);
        // Both pointers are null after a failure, so the next call starts afresh and Width and
        // Height give 0.
        _surface = nullptr;
        return false;
    }
    SdlRenderer::TargetSurface target;
    // The function reads _surface when called, through `this`; the class cannot be copied, so that
    // pointer holds as long as the object lives. In Sdl mode the target stays empty.
    if (_drawing == Drawing::Pixels) target = [this] { return _surface; };
    _drawer = std::make_unique<SdlRenderer>(_renderer, std::move(target));
    return true;
}

bool OffscreenRenderer::Render(const DrawList& list, int width, int height, std::string& error) {
    if (!Resize(width, height, error)) return false;
    _drawer->Draw(list);
    // SDL may queue drawing commands; presenting carries them out, so the surface holds the frame
    // before anyone reads it.
    SDL_RenderPresent(_renderer);
    return true;
}

bool OffscreenRenderer::RenderChanges(const DrawList& list, int width, int height, std::string& error) {
    if (!Resize(width, height, error)) return false;
    _drawer->DrawChanges(list);
    SDL_RenderPresent(_renderer);
    return true;
}

bool OffscreenRenderer::Render(Runtime& runtime, std::string& error) {
    _list.Build(runtime);
    // The size is asked for at every frame, so a changed screen size remakes the surface.
    return Render(_list, Screen::Width(), Screen::Height(), error);
}

bool OffscreenRenderer::SavePng(const std::string& path, std::string& error) const {
    if (!_surface) {
        error = "nothing has been drawn yet";
        return false;
    }
    if (IMG_SavePNG(_surface, path.c_str()) != 0) {
        error = "cannot write " + path + ": " + IMG_GetError();
        return false;
    }
    return true;
}

Color OffscreenRenderer::PixelAt(int x, int y) const {
    if (!_surface || x < 0 || y < 0 || x >= _surface->w || y >= _surface->h) return {0, 0, 0, 0};
    // Rows are `pitch` bytes apart, which may be more than width * 4: with a pitch of 400, pixel
    // (2, 1) starts at byte 408.
    const auto* row = static_cast<const Uint8*>(_surface->pixels) + static_cast<size_t>(y) * _surface->pitch;
    const Uint8* p = row + static_cast<size_t>(x) * 4;  // RGBA32: bytes in R, G, B, A order
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

int OffscreenRenderer::Width() const {
    return _surface ? _surface->w : 0;
}

int OffscreenRenderer::Height() const {
    return _surface ? _surface->h : 0;
}

std::function<bool(const std::string&, std::string&)> OffscreenRenderer::ShotFunction() {
    // Made on the first screenshot, so runs that take none pay nothing.
    auto renderer = std::make_shared<std::unique_ptr<OffscreenRenderer>>();
    // std::function needs something it can copy, which a unique_ptr is not; the shared_ptr lets
    // all copies use one renderer.
    return [renderer](const std::string& path, std::string& error) {
        if (!*renderer) *renderer = std::make_unique<OffscreenRenderer>();
        // Saving runs only after a successful drawing, so `error` keeps the message of the step
        // that failed.
        return (*renderer)->Render(Runtime::Current(), error) && (*renderer)->SavePng(path, error);
    };
}

}  // namespace engine
