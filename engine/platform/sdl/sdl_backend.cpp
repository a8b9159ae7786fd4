#include "engine/platform/sdl/sdl_backend.h"

#include <SDL.h>
#include <SDL_image.h>

#include <chrono>
#include <thread>

#ifdef __linux__
#include <sys/prctl.h>
#endif

#include "engine/core/app_info.h"
#include "engine/core/automation_output.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/runtime.h"
#include "engine/input/pointer_router.h"
#ifdef POLYANKA_HAS_LIBAV
#include "engine/platform/sdl/video_module_loader.h"
#endif
#include "engine/platform/sdl/picture_disk_cache.h"
#include "engine/platform/sdl/raster_pool.h"
#include "engine/platform/sdl/sdl_audio_device.h"
#include "engine/platform/sdl/sdl_renderer.h"
#include "engine/platform/sdl/sdl_url_opener.h"
#include "engine/platform/sdl/video_driver_choice.h"
#include "engine/render/screen.h"
#include "engine/render/video_player.h"

namespace engine {

namespace {
// Mouse is pointer 0; fingers follow, so that a finger never looks like the mouse.
int FingerPointer(SDL_FingerID finger) {
    return 1 + static_cast<int>(static_cast<uint64_t>(finger) & 0xFFFF);
}
}  // namespace

SdlBackend::SdlBackend(SdlBackendOptions options)
    : _options(std::move(options)), _library(WindowSubsystem(_noDisplay)) {
    _stats.SetFile(_options.FrameStatsFile);
#ifdef __linux__
    // Frames wait for their slot by sleeping; the kernel's default slack of
    // 50 microseconds on every wake-up would put a frame late by as much.
    prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);
#endif
}

uint32_t SdlBackend::WindowSubsystem(std::string& problem) {
#ifdef __EMSCRIPTEN__
    // The page is the display.
    (void)problem;
    return SDL_INIT_VIDEO;
#else
    // A driver named in SDL_VIDEODRIVER is the caller's choice, offscreen included.
    if (const char* requested = SDL_GetHint(SDL_HINT_VIDEODRIVER); requested && *requested)
        return SDL_INIT_VIDEO;
    std::vector<std::string> available;
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) available.emplace_back(SDL_GetVideoDriver(i));
    // Left to itself SDL ends its search with the offscreen driver, and the
    // game would run where nobody can see it.
    const std::string drivers =
        WindowDriverList(available, SDL_getenv("DISPLAY"), SDL_getenv("WAYLAND_DISPLAY"));
    if (drivers.empty()) {
        problem = NoDisplayMessage(nullptr, nullptr, "");
        return 0;
    }
    SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
    return SDL_INIT_VIDEO;
#endif
}

SdlBackend::~SdlBackend() {
    Stop();
    RemoveUrlOpener();
    _drawer.reset();
    if (_kept) SDL_DestroyTexture(_kept);
    if (_renderer) SDL_DestroyRenderer(_renderer);
    if (_window) SDL_DestroyWindow(_window);
    _audio.reset();
}

bool SdlBackend::Start(Runtime& runtime, std::string& error) {
    _runtime = &runtime;
    if (!_noDisplay.empty()) {
        error = _noDisplay;
        return false;
    }
    if (!_library.Ok()) {
        const char* requested = SDL_GetHint(SDL_HINT_VIDEODRIVER);
        const bool ours = requested && SDL_getenv("SDL_VIDEODRIVER") == nullptr;
        error = ours
                    ? NoDisplayMessage(SDL_getenv("DISPLAY"), SDL_getenv("WAYLAND_DISPLAY"), _library.Error())
                    : "no window can be opened: " + _library.Error();
        return false;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    // Fingers are handled as fingers; SDL's copies of them as a mouse would double every tap.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (_options.Fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    CreatePlacedWindow(flags);
    if (!_window) {
        error = std::string("no window can be opened: ") + SDL_GetError();
        return false;
    }
    SetWindowIcon();
    if (!CreateRenderer(error)) return false;
    SDL_DisplayMode mode{};
    if (SDL_GetWindowDisplayMode(_window, &mode) == 0 && mode.refresh_rate > 0)
        _refreshInterval = 1.0 / mode.refresh_rate;
    // Software drawing goes straight into the window's surface.
    SdlRenderer::TargetSurface surface;
    if (_software) surface = [this] { return SDL_GetWindowSurface(_window); };
    _drawer = std::make_unique<SdlRenderer>(_renderer, std::move(surface));
    SyncScreenSize();
    _audio = SdlAudioDevice::OpenOrSilent();
#ifdef POLYANKA_HAS_LIBAV
    VideoModuleLoader::InstallDecoding();
#endif
    InstallUrlOpener();
    return true;
}

void SdlBackend::InstallUrlOpener() {
#ifndef __EMSCRIPTEN__
    // A page opens addresses in the tap's own browser gesture; the page's
    // start-up installs that opener itself.
    SdlUrlOpener::Install();
    _urlOpenerInstalled = true;
#endif
}

void SdlBackend::RemoveUrlOpener() {
    if (!_urlOpenerInstalled) return;
    Application::SetUrlOpener(nullptr);
    _urlOpenerInstalled = false;
}

namespace {
// The OpenGL driver behind an OpenGL renderer, read from its current context.
std::string GlRendererName(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || SDL_strncmp(info.name, "opengl", 6) != 0) return "";
    using GetString = const unsigned char* (*)(unsigned int);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    constexpr unsigned int kGlRenderer = 0x1F01;
    const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
    return name ? reinterpret_cast<const char*>(name) : "";
}
}  // namespace

bool SdlBackend::CreateRenderer(std::string& error) {
    RendererFacts facts;
    facts.Request = _options.Renderer;
    if (const char* hint = SDL_GetHint(SDL_HINT_RENDER_DRIVER)) facts.DriverHint = hint;
    facts.GpuDevice = HasGpuDevice();
    if (TryAccelerated(facts)) {
        _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        if (_renderer) {
            SDL_RendererInfo info{};
            SDL_GetRendererInfo(_renderer, &info);
            facts.Accelerated = true;
            facts.AcceleratedName = info.name;
            facts.GlRenderer = GlRendererName(_renderer);
        } else {
            facts.Error = SDL_GetError();
        }
    }
    RendererChoice choice = ChooseRenderer(facts);
    if (choice.Software) {
        if (_renderer) SDL_DestroyRenderer(_renderer);
        SoftwareFramebuffer();
        _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!_renderer) {
        error = std::string("no renderer: ") + SDL_GetError();
        return false;
    }
    _software = choice.Software;
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(_renderer, &info);
    _vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    Log::Info(std::string("Drawing with the ") + info.name + " renderer" +
              (_vsync ? ", vsync on" : ", vsync off") + ": " + choice.Reason);
    return true;
}

std::vector<ScreenRect> SdlBackend::UsableAreas() const {
    std::vector<ScreenRect> areas;
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect r{};
        if (SDL_GetDisplayUsableBounds(i, &r) == 0 && r.w > 0 && r.h > 0)
            areas.push_back({r.x, r.y, r.w, r.h});
    }
    return areas;
}

namespace {
// How long after the window opens a frame the window manager announces still
// moves the window into place. Window managers announce it as they map the
// window; a slow start still has this long.
constexpr uint64_t kRefitMs = 10000;
}  // namespace

void SdlBackend::CreatePlacedWindow(uint32_t flags) {
    int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED;
    int w = _options.Width, h = _options.Height;
    bool maximise = false;
    const std::vector<ScreenRect> areas = UsableAreas();
    // The frame the window manager adds is known only once it has framed the
    // window: until then the place is worked out without it, and again with it
    // (RefitWhenFramed) as soon as it is known.
    if (_options.Saved && !areas.empty()) {
        const ScreenRect r = PlaceSavedWindow(_options.Saved->Normal, areas, {});
        x = r.X, y = r.Y, w = r.W, h = r.H;
        if (_options.Saved->Fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        maximise = _options.Saved->Maximised;
        _refitFirst = false;
        _refitUntil = SDL_GetTicks64() + kRefitMs;
    } else if (_options.FitToScreen && !areas.empty()) {
        const ScreenRect r = FitFirstWindow(areas.front(), {}, w, h);
        x = r.X, y = r.Y, w = r.W, h = r.H;
        _refitFirst = true;
        _refitUntil = SDL_GetTicks64() + kRefitMs;
    }
    _window = SDL_CreateWindow(_options.Title.c_str(), x, y, w, h, flags);
    if (!_window) return;
    if (maximise) SDL_MaximizeWindow(_window);
    _normal = {x, y, w, h};
    if (x == SDL_WINDOWPOS_CENTERED) SDL_GetWindowPosition(_window, &_normal.X, &_normal.Y);
}

void SdlBackend::RememberNormalPlace() {
    const Uint32 flags = SDL_GetWindowFlags(_window);
    if (flags & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN))
        return;
    SDL_GetWindowPosition(_window, &_normal.X, &_normal.Y);
    SDL_GetWindowSize(_window, &_normal.W, &_normal.H);
}

void SdlBackend::RefitWhenFramed() {
    if (SDL_GetTicks64() > _refitUntil) {
        _refitUntil = 0;
        return;
    }
    FrameBorders b;
    if (SDL_GetWindowBordersSize(_window, &b.Top, &b.Left, &b.Bottom, &b.Right) != 0 || !b.Known()) return;
    _refitUntil = 0;
    if (SDL_GetWindowFlags(_window) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED)) return;
    const std::vector<ScreenRect> areas = UsableAreas();
    if (areas.empty()) return;
    RememberNormalPlace();
    const ScreenRect r = _refitFirst ? FitFirstWindow(areas.front(), b, _options.Width, _options.Height)
                                     : PlaceSavedWindow(_normal, areas, b);
    if (r == _normal) return;
    if (r.W != _normal.W || r.H != _normal.H) SDL_SetWindowSize(_window, r.W, r.H);
    SDL_SetWindowPosition(_window, r.X, r.Y);
    _normal = r;
}

std::optional<WindowPlacement> SdlBackend::Placement() const {
    if (!_window) return std::nullopt;
    const Uint32 flags = SDL_GetWindowFlags(_window);
    WindowPlacement p;
    p.Normal = _normal;
    p.Maximised = (flags & SDL_WINDOW_MAXIMIZED) != 0;
    p.Fullscreen = (flags & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
    return p;
}

void SdlBackend::MakeKeptFrame() {
    if (_kept) SDL_DestroyTexture(_kept);
    _kept = nullptr;
    _drawer->ForgetFrame();
    if (_software || _drawW <= 0 || _drawH <= 0) return;
    _kept = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, _drawW, _drawH);
    if (_kept)
        SDL_SetTextureBlendMode(_kept, SDL_BLENDMODE_NONE);
    else
        Log::Warning(std::string("No kept frame (") + SDL_GetError() +
                     "); every changed frame is drawn whole");
}

void SdlBackend::SetWindowIcon() {
    if (_options.Icon.empty()) return;
    // Window managers scale it down as they need; 256 pixels reads well everywhere.
    RasterPool::Job job;
    job.File = Resources::PathOf(_options.Icon);
    job.Width = job.Height = 256;
    // Made before the first frame: from the disk cache when it can be.
    RasterPool::Make(job, PictureDiskCache::Shared());
    SDL_Surface* icon = job.Surface;
    if (!icon) {
        Log::Warning("The window icon " + _options.Icon + " cannot be read: " + job.Error);
        return;
    }
    SDL_SetWindowIcon(_window, icon);
    SDL_FreeSurface(icon);
}

void SdlBackend::SoftwareFramebuffer() {
    // Software drawing shows its frames through the window system directly;
    // SDL would otherwise put an OpenGL texture (often itself in software) in between.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

const char* SdlBackend::RendererName() const {
    static SDL_RendererInfo info;
    if (!_renderer || SDL_GetRendererInfo(_renderer, &info) != 0) return "none";
    return info.name;
}

void SdlBackend::SyncScreenSize() {
    int dw = 0, dh = 0, ww = 0, wh = 0;
    SDL_GetRendererOutputSize(_renderer, &dw, &dh);
    SDL_GetWindowSize(_window, &ww, &wh);
    if (dw <= 0 || dh <= 0 || ww <= 0 || wh <= 0) return;  // minimised to nothing
    _pointerScaleX = static_cast<float>(dw) / static_cast<float>(ww);
    _pointerScaleY = static_cast<float>(dh) / static_cast<float>(wh);
    if (dw == _drawW && dh == _drawH) return;
    _drawW = dw;
    _drawH = dh;
    Screen::SetSize(dw, dh);
    _drawer->OnResize();
    _change.Invalidate();
    MakeKeptFrame();
}

bool SdlBackend::PumpEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) HandleEvent(e);
    if (_refitUntil) RefitWhenFramed();
    // A game that asked to quit is as good as a closed window.
    return !_closed && !(_runtime && _runtime->QuitRequested());
}

void SdlBackend::HandleEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
            _closed = true;
            break;
        case SDL_WINDOWEVENT:
            HandleWindowEvent(e);
            break;
        case SDL_KEYDOWN:
            HandleKey(e);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
            HandlePointer(e);
            break;
        default:
            break;
    }
}

void SdlBackend::HandleWindowEvent(const SDL_Event& e) {
    switch (e.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED:
            SyncScreenSize();
            RememberNormalPlace();
            break;
        case SDL_WINDOWEVENT_MOVED:
            RememberNormalPlace();
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_FOCUS_LOST: {
            bool focused = e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED;
            // The app already counts itself focused at start; only changes are news.
            if (focused != _focused) {
                _focused = focused;
                _runtime->SendFocus(focused);
            }
            break;
        }
        case SDL_WINDOWEVENT_MINIMIZED:
            _minimised = true;
            UpdateSuspension();
            break;
        case SDL_WINDOWEVENT_HIDDEN:
            _hidden = true;
            UpdateSuspension();
            break;
        case SDL_WINDOWEVENT_SHOWN:
            _hidden = false;
            UpdateSuspension();
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            _minimised = false;
            UpdateSuspension();
            SyncScreenSize();
            break;
        case SDL_WINDOWEVENT_EXPOSED:
            _change.Invalidate();
            if (_drawer) _drawer->ForgetFrame();
            break;
        case SDL_WINDOWEVENT_CLOSE:
            _closed = true;
            break;
        default:
            break;
    }
}

void SdlBackend::UpdateSuspension() {
    const bool suspended = _minimised || _hidden;
    if (suspended == _suspended) return;
    _suspended = suspended;
    // Sound waits where it is and goes on from there; the game's own clocks
    // stop with the frames, while the play-time limit reckons by the wall
    // clock when it hears of the resume.
    if (auto* sound = dynamic_cast<SdlAudioDevice*>(_audio.get())) sound->SetPaused(suspended);
    _runtime->SendPause(suspended);
    AutomationOutput::Emit({{"ev", "window"}, {"visible", !suspended}, {"presented", _presented}});
    if (!suspended) {
        // What the window showed before may be gone.
        _change.Invalidate();
        if (_drawer) _drawer->ForgetFrame();
    }
}

void SdlBackend::WaitForEvents(double seconds) {
#ifdef __EMSCRIPTEN__
    // The browser runs the page's frames; it cannot be held here.
    (void)seconds;
#else
    SDL_WaitEventTimeout(nullptr, static_cast<int>(seconds * 1000));
#endif
}

void SdlBackend::HandleKey(const SDL_Event& e) {
    if (e.key.repeat) return;
    if (e.key.keysym.sym == SDLK_ESCAPE && _back)
        _back();
    else if (e.key.keysym.sym == SDLK_F11)
        ToggleFullscreen();
}

void SdlBackend::ToggleFullscreen() {
    bool full =
        (SDL_GetWindowFlags(_window) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_SetWindowFullscreen(_window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    SyncScreenSize();
}

void SdlBackend::HandlePointer(const SDL_Event& e) {
    auto& router = _runtime->Service<PointerRouter>();
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return;
            Vec2 px{e.button.x * _pointerScaleX, e.button.y * _pointerScaleY};
            _mouseDown = e.type == SDL_MOUSEBUTTONDOWN;
            if (_mouseDown)
                router.InjectPress(px, 0);
            else
                router.InjectRelease(px, 0);
            return;
        }
        case SDL_MOUSEMOTION:
            // Nothing listens to a pointer that is not down.
            if (e.motion.which != SDL_TOUCH_MOUSEID && _mouseDown)
                router.InjectMove({e.motion.x * _pointerScaleX, e.motion.y * _pointerScaleY}, 0);
            return;
        default:
            break;
    }
    // Finger positions are fractions of the window.
    Vec2 px{e.tfinger.x * static_cast<float>(_drawW), e.tfinger.y * static_cast<float>(_drawH)};
    int id = FingerPointer(e.tfinger.fingerId);
    if (e.type == SDL_FINGERDOWN)
        router.InjectPress(px, id);
    else if (e.type == SDL_FINGERUP)
        router.InjectRelease(px, id);
    else
        router.InjectMove(px, id);
}

bool SdlBackend::DrawFrame() {
    _list.Build(*_runtime);
    if (_software || _kept) {
        if (_kept) SDL_SetRenderTarget(_renderer, _kept);
        bool drawn = _drawer->DrawChanges(_list);
        if (_kept) SDL_SetRenderTarget(_renderer, nullptr);
        return drawn;
    }
    // Without a kept frame a still frame is still not drawn again: the window shows it already.
    if (!_change.Changed(_list) && !VideoPlayer::AnyPlaying()) return false;
    _drawer->Draw(_list);
    return true;
}

void SdlBackend::ShowFrame() {
    ++_presented;
    if (_software) {
        // Only the parts drawn again go to the window.
        SDL_RenderFlush(_renderer);
        _stats.RecordTurned(_drawer->Turned().Made, _drawer->Turned().Reused);
        const auto& parts = _drawer->Damage();
        if (_drawer->DamageIsWhole() || parts.empty()) {
            _stats.RecordRedrawn(1);
            SDL_UpdateWindowSurface(_window);
            return;
        }
        _stats.RecordRedrawn(_drawer->DamageShare());
        _rects.resize(parts.size());
        for (size_t i = 0; i < parts.size(); ++i)
            _rects[i] = {parts[i].X, parts[i].Y, parts[i].W, parts[i].H};
        SDL_UpdateWindowSurfaceRects(_window, _rects.data(), static_cast<int>(_rects.size()));
        return;
    }
    if (_kept) SDL_RenderCopy(_renderer, _kept, nullptr, nullptr);
    SDL_RenderPresent(_renderer);
}

void SdlBackend::Present() {
    // Plays that waited for their clip to be decoded start with this frame.
    if (_audio) _audio->Update();
    // Nobody would see it.
    if (_suspended) return;
    const double start = FrameStats::Now();
    if (!_software) {
        if (!DrawFrame()) {
            _stats.RecordStill(start);
            Pace();
            return;
        }
        ShowFrame();
        const double shown = FrameStats::Now();
        _stats.Record(shown - start, shown);
        Pace();
        return;
    }
    // Counting what changed costs a copy and a look at the parts drawn: one
    // frame in kCountEvery tells enough. A film's frames, drawn whole as its
    // pictures change, are left out: what is measured is the screens around it.
    const bool count = _stats.Enabled() && !VideoPlayer::AnyPlaying() && ++_frames % kCountEvery == 0;
    _drawer->CountChangedPixels(count);
    const bool drawn = DrawFrame();
    const double drawing = FrameStats::Now() - start;
    // No vsync holds a software present back: the frame waits for its slot
    // on the display's beat and is shown then, so that frames reach the screen
    // evenly however long each took to draw.
    PaceToSlot();
    if (!drawn) {
        _stats.RecordStill(FrameStats::Now());
        return;
    }
    const double showing = FrameStats::Now();
    ShowFrame();
    const double shown = FrameStats::Now();
    _stats.Record(drawing + (shown - showing), shown);
    if (count) {
        const double screen = static_cast<double>(_drawW) * static_cast<double>(_drawH);
        const double redrawn = _drawer->DamageIsWhole() ? 1 : _drawer->DamageShare();
        _stats.RecordChanged(redrawn,
                             screen > 0 ? static_cast<double>(_drawer->ChangedPixels()) / screen : 0);
    }
}

void SdlBackend::PaceToSlot() {
#ifdef __EMSCRIPTEN__
    return;  // the browser calls each frame on its own display refresh
#endif
    using Clock = std::chrono::steady_clock;
    const auto period =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(_refreshInterval));
    const auto now = Clock::now();
    if (_slot == Clock::time_point{} || now > _slot + period) {
        // The first frame, or one that missed its slot by a whole frame: the beat starts again from now.
        _slot = now + period;
        return;
    }
    if (now < _slot) std::this_thread::sleep_until(_slot);
    _slot += period;
}

void SdlBackend::Pace() {
    // Vsync does not always hold a present back (software drawing, virtual
    // displays); then the frame rate is kept at the display's by waiting here.
#ifdef __EMSCRIPTEN__
    // The browser calls each frame on its own display refresh; waiting here
    // would only stall the page.
    return;
#endif
    using namespace std::chrono;
    uint64_t now = SDL_GetPerformanceCounter();
    double freq = static_cast<double>(SDL_GetPerformanceFrequency());
    if (_lastPresent) {
        double elapsed = static_cast<double>(now - _lastPresent) / freq;
        if (elapsed < _refreshInterval) {
            std::this_thread::sleep_for(duration<double>(_refreshInterval - elapsed));
            now = SDL_GetPerformanceCounter();
        }
    }
    _lastPresent = now;
}

bool SdlBackend::Screenshot(const std::string& path, std::string& error) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(_renderer, &w, &h);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    bool ok = s != nullptr;
    if (_software || _kept) {
        // The kept frame is what the window shows; brought up to date, it is shown too.
        if (DrawFrame()) ShowFrame();
        if (_kept) SDL_SetRenderTarget(_renderer, _kept);
        ok = ok && SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, s->pixels, s->pitch) == 0;
        if (_kept) SDL_SetRenderTarget(_renderer, nullptr);
    } else {
        // What was presented is gone from the back buffer: draw the same frame
        // again (nothing has moved since) and read it before it is shown.
        _list.Build(*_runtime);
        _drawer->Draw(_list);
        _change.Invalidate();  // the back buffer now holds a frame that was not shown
        ok = ok && SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, s->pixels, s->pitch) == 0;
    }
    if (!ok)
        error = std::string("cannot read the frame: ") + SDL_GetError();
    else if (IMG_SavePNG(s, path.c_str()) != 0)
        error = "cannot write " + path + ": " + IMG_GetError(), ok = false;
    if (s) SDL_FreeSurface(s);
    return ok;
}

void SdlBackend::Stop() {
    std::string error;
    if (!_stats.Write(error)) Log::Warning(error);
    _stats.SetFile("");
}

}  // namespace engine
