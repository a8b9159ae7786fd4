#include "engine/platform/sdl/renderer_choice.h"

#include <algorithm>
#include <cctype>

namespace engine {

namespace {

std::string Lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

bool SoftwareHint(std::string_view hint) {
    return Lower(hint) == "software";
}

}  // namespace

std::optional<RendererRequest> ParseRendererRequest(std::string_view text) {
    if (text == "auto") return RendererRequest::Auto;
    if (text == "gpu") return RendererRequest::Gpu;
    if (text == "software") return RendererRequest::Software;
    return std::nullopt;
}

bool IsSoftwareOpenGl(std::string_view glRenderer) {
    std::string name = Lower(glRenderer);
    for (const char* word : {"llvmpipe", "softpipe", "swrast", "software rasterizer"})
        if (name.find(word) != std::string::npos) return true;
    return false;
}

bool TryAccelerated(RendererRequest request, std::string_view driverHint) {
    if (request == RendererRequest::Software) return false;
    return request == RendererRequest::Gpu || !SoftwareHint(driverHint);
}

RendererChoice ChooseRenderer(const RendererFacts& f) {
    if (f.Request == RendererRequest::Software) return {true, "--renderer software"};
    if (f.Request == RendererRequest::Auto && SoftwareHint(f.DriverHint))
        return {true, "SDL_RENDER_DRIVER=software"};
    if (!f.Accelerated)
        return {true, "no accelerated renderer" + (f.Error.empty() ? std::string() : " (" + f.Error + ")")};
    std::string what = f.AcceleratedName + (f.GlRenderer.empty() ? "" : " on " + f.GlRenderer);
    if (f.Request == RendererRequest::Gpu) return {false, "--renderer gpu: " + what};
    if (IsSoftwareOpenGl(f.GlRenderer))
        return {true, "OpenGL is emulated on the processor (" + f.GlRenderer +
                          "); SDL's software renderer draws the same frames for less"};
    return {false, "a real graphics driver: " + what};
}

}  // namespace engine
