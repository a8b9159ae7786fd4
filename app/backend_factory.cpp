#include "app/backend_factory.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/input/back_key.h"
#include "engine/input/button.h"
#include "engine/platform/headless/headless_backend.h"
#ifdef POLYANKA_HAS_LIBAV
#include "engine/platform/sdl/video_module_loader.h"
#endif
#include "engine/platform/sdl/offscreen_renderer.h"
#include "engine/platform/sdl/sdl_backend.h"
#include "engine/render/video_player.h"

namespace app {

// Escape is the child's (or parent's) way back: it closes what is on top (a
// gate, the timer window, a panel); on the bare menu the menu asks for a
// second press before the game ends; in a game it does what the scene's back
// button does.
void PressBack() {
    auto& runtime = engine::Runtime::Current();
    if (runtime.Service<engine::BackKey>().Press()) return;
    if (runtime.ActiveSceneIndex() == 0) {
        runtime.RequestQuit();
        return;
    }
    engine::GameObject* back = runtime.FindObject("Game/BackButton");
    engine::Button* button = back ? back->GetComponent<engine::Button>() : nullptr;
    if (button && back->ActiveInHierarchy() && button->Interactable) button->OnClick.Invoke();
}

std::unique_ptr<engine::Backend> MakeBackend(const CommandLine& cl,
                                             std::optional<engine::WindowPlacement> saved, std::string&) {
    if (cl.headless) {
        auto headless = std::make_unique<engine::HeadlessBackend>(cl.width, cl.height);
        headless->SetOffscreenShot(engine::OffscreenRenderer::ShotFunction());
        // Headless clips are not decoded, but they still last as long as they really do.
        engine::VideoPlayer::SetDecoderFactory(nullptr);
#ifdef POLYANKA_HAS_LIBAV
        engine::VideoModuleLoader::InstallProbe();
#endif
        return headless;
    }
    engine::SdlBackendOptions options;
    if (cl.sizeGiven) {
        options.Width = cl.width;
        options.Height = cl.height;
        options.FitToScreen = false;
    }
    options.Saved = std::move(saved);
    options.Fullscreen = cl.fullscreen;
    options.FrameStatsFile = cl.frameStats;
    options.Renderer = engine::ParseRendererRequest(cl.renderer).value_or(engine::RendererRequest::Auto);
    options.Icon = "icons/polyanka.svg";
    auto window = std::make_unique<engine::SdlBackend>(options);
    window->SetBackHandler(PressBack);
    return window;
}

}  // namespace app
