#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/backend.h"
#include "engine/platform/sdl/frame_change.h"
#include "engine/platform/sdl/frame_stats.h"
#include "engine/platform/sdl/renderer_choice.h"
#include "engine/platform/sdl/sdl_library.h"
#include "engine/platform/sdl/window_placement.h"
#include "engine/render/draw_list.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Rect;
union SDL_Event;

namespace engine {

class SdlRenderer;

struct SdlBackendOptions {
    int Width = 1280, Height = 800;  // window size (screen coordinates)
    // The size above is a wish that gives way to a smaller screen (false: the
    // size the player asked for, as it is).
    bool FitToScreen = true;
    // Where the window was when the game last closed; it opens there again
    // (on a display that is still there) instead of at the size above.
    std::optional<WindowPlacement> Saved;
    bool Fullscreen = false;
    std::string FrameStatsFile;  // empty: no statistics written
    std::string Title = "Полянка";
    // The window's icon, a picture of the assets (SVG or PNG); empty: none.
    std::string Icon;
    RendererRequest Renderer = RendererRequest::Auto;
};

// The real window: an SDL renderer (a real graphics driver with vsync; SDL's
// software renderer when there is none or OpenGL is itself emulated on the
// processor; --renderer and the SDL_RENDER_DRIVER hint are honoured), drawing
// only what changed over the frame the window keeps, desktop full screen on --fullscreen or
// F11, high-DPI drawing (the engine's screen is the drawable size, pointer
// positions are converted to it), mouse and touch into the pointer router, focus
// into the application notifications, SDL_mixer sound, and the desktop's
// handler for the addresses the game opens. While the window is minimised or
// hidden it draws nothing and the sound is paused (the application's pause
// notification); both come back with the window.
class SdlBackend : public Backend {
  public:
    explicit SdlBackend(SdlBackendOptions options);
    ~SdlBackend() override;

    bool Start(Runtime& runtime, std::string& error) override;
    bool PumpEvents() override;
    void Present() override;
    bool Screenshot(const std::string& path, std::string& error) override;
    AudioDevice& Audio() override { return *_audio; }
    bool IsRealTime() const override { return true; }
    bool Suspended() const override { return _suspended; }
    void WaitForEvents(double seconds) override;
    void Stop() override;

    // The window's place now, to be given back as SdlBackendOptions::Saved
    // next time; none before the window exists.
    std::optional<WindowPlacement> Placement() const;
    // Frames shown in the window so far.
    uint64_t PresentedFrames() const { return _presented; }

    // What Escape does; the app decides (leave the game, or quit on the menu).
    void SetBackHandler(std::function<void()> handler) { _back = std::move(handler); }
    const char* RendererName() const;

  private:
    // SDL's video subsystem, with only drivers that show a window; 0 (and
    // `problem` set) when there is no display to show one on.
    static uint32_t WindowSubsystem(std::string& problem);
    void HandleEvent(const SDL_Event& e);
    void HandleWindowEvent(const SDL_Event& e);
    void UpdateSuspension();
    void CreatePlacedWindow(uint32_t flags);
    void RememberNormalPlace();
    void RefitWhenFramed();
    std::vector<ScreenRect> UsableAreas() const;
    void HandleKey(const SDL_Event& e);
    void HandlePointer(const SDL_Event& e);
    void SyncScreenSize();
    void SetWindowIcon();
    // Addresses (links, mail) go to the desktop's handler while the window is up.
    void InstallUrlOpener();
    void RemoveUrlOpener();
    static void SoftwareFramebuffer();
    bool CreateRenderer(std::string& error);
    void MakeKeptFrame();
    // Brings the kept frame up to date; false when it already was.
    bool DrawFrame();
    void ShowFrame();
    void ToggleFullscreen();
    void Pace();
    // Software drawing: waits for the frame's slot on the display's beat.
    void PaceToSlot();

    SdlBackendOptions _options;
    std::string _noDisplay;  // why no window can be opened; before _library, which sets it
    SdlLibrary _library;
    Runtime* _runtime = nullptr;
    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    // The frame kept between frames: the window surface itself (software), or
    // this texture (a graphics driver, whose back buffer is lost at each present).
    SDL_Texture* _kept = nullptr;
    bool _software = false;
    std::unique_ptr<SdlRenderer> _drawer;
    std::unique_ptr<AudioDevice> _audio;
    DrawList _list;
    std::function<void()> _back;
    bool _closed = false;
    bool _urlOpenerInstalled = false;
    bool _focused = true;
    bool _minimised = false;
    bool _hidden = false;
    bool _suspended = false;
    uint64_t _presented = 0;
    // The window's inside when last neither full screen nor maximised.
    ScreenRect _normal;
    // Until then (SDL ticks), the window is fitted again once the window
    // manager has said how large its frame is; 0: not any more.
    uint64_t _refitUntil = 0;
    bool _refitFirst = false;  // as on a first start (else: a saved place kept visible)
    bool _vsync = false;
    bool _mouseDown = false;
    int _drawW = 0, _drawH = 0;
    float _pointerScaleX = 1, _pointerScaleY = 1;
    double _refreshInterval = 1.0 / 60;
    uint64_t _lastPresent = 0;
    std::chrono::steady_clock::time_point _slot;
    static constexpr uint64_t kCountEvery = 8;
    uint64_t _frames = 0;
    FrameStats _stats;
    FrameChange _change;
    std::vector<SDL_Rect> _rects;
};

}  // namespace engine
