/*
 * Decides between an accelerated renderer and SDL's software one, in two steps around the caller's
 * own attempt. TryAccelerated says whether an attempt is worth making; the caller records its
 * outcome in the same RendererFacts, and ChooseRenderer gives the verdict with a reason for the
 * log. Both apply the request, the driver hint and the device check alike, so a skipped attempt is
 * not reported as a failed one.
 */
#include "engine/platform/sdl/renderer_choice.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace engine {

namespace {

std::string Lower(std::string_view s) {
    std::string out(s);
    // Taken as unsigned char because tolower is undefined for negative values.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

bool SoftwareHint(std::string_view hint) {
    return Lower(hint) == "software";
}

}  // namespace

// Matches exact lower-case words: "GPU" gives nullopt.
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

// An explicit gpu request overrides both the driver hint and a missing device.
bool TryAccelerated(const RendererFacts& f) {
    if (f.Request == RendererRequest::Software) return false;
    if (f.Request == RendererRequest::Gpu) return true;
    return !SoftwareHint(f.DriverHint) && f.GpuDevice;
}

bool HasGpuDevice() {
#ifdef __linux__
    std::error_code ec;
    if (std::filesystem::exists("/dev/nvidia0", ec)) return true;
    // With the error code a missing /dev/dri gives an empty loop instead of an exception.
    // "renderD128" counts, "card0" does not.
    for (const auto& e : std::filesystem::directory_iterator("/dev/dri", ec))
        if (e.path().filename().string().rfind("renderD", 0) == 0) return true;
    return false;
#else
    return true;
#endif
}

RendererChoice ChooseRenderer(const RendererFacts& f) {
    if (f.Request == RendererRequest::Software) return {true, "--renderer software"};
    if (f.Request == RendererRequest::Auto && SoftwareHint(f.DriverHint))
        return {true, "SDL_RENDER_DRIVER=software"};
    if (f.Request == RendererRequest::Auto && !f.GpuDevice)
        return {true, "no graphics device (no /dev/dri render node): OpenGL could only be emulated"};
    // A gpu request gets here too, and falls back to software when no renderer could be made.
    if (!f.Accelerated)
        return {true, "no accelerated renderer" + (f.Error.empty() ? std::string() : " (" + f.Error + ")")};
    std::string what = f.AcceleratedName + (f.GlRenderer.empty() ? "" : " on " + f.GlRenderer);
    // Returns before the emulation check, so an explicit gpu request keeps even an emulated
    // OpenGL.
    if (f.Request == RendererRequest::Gpu) return {false, "--renderer gpu: " + what};
    if (IsSoftwareOpenGl(f.GlRenderer))
        return {true, "OpenGL is emulated on the processor (" + f.GlRenderer +
                          "); SDL's software renderer draws the same frames for less"};
    return {false, "a real graphics driver: " + what};
}

}  // namespace engine
