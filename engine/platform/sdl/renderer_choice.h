#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// What the command line asks for: auto picks by what the machine really has.
enum class RendererRequest { Auto, Gpu, Software };

std::optional<RendererRequest> ParseRendererRequest(std::string_view text);

// True for the OpenGL drivers that draw on the processor (Mesa's llvmpipe,
// softpipe and swrast, and their "Software Rasterizer" names): through them
// every frame costs several times what SDL's own software renderer costs.
bool IsSoftwareOpenGl(std::string_view glRenderer);

// What is known when the choice is made.
struct RendererFacts {
    RendererRequest Request = RendererRequest::Auto;
    std::string DriverHint;  // SDL_RENDER_DRIVER, empty when unset
    // A graphics device the system could drive (on Linux a DRM render node or
    // NVIDIA's device); without one OpenGL can only be emulated, and finding
    // that out by making an OpenGL renderer costs a quarter second and keeps
    // tens of megabytes of the emulation loaded.
    bool GpuDevice = true;
    bool Accelerated = false;     // an accelerated renderer could be made
    std::string AcceleratedName;  // its SDL name ("opengl", "opengles2", ...)
    std::string GlRenderer;       // GL_RENDERER of an OpenGL one; empty: not OpenGL
    std::string Error;            // why no accelerated renderer could be made
};

struct RendererChoice {
    bool Software = false;
    std::string Reason;  // for the log
};

// Whether an accelerated renderer is worth making at all.
bool TryAccelerated(const RendererFacts& facts);
// Whether this system shows a graphics device (always true where that cannot be told).
bool HasGpuDevice();
RendererChoice ChooseRenderer(const RendererFacts& facts);

}  // namespace engine
