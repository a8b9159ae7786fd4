/*
 * Checks how the drawing path is chosen from plain facts, which the tests write by hand. Driver
 * names go through IsSoftwareOpenGl and option words through ParseRendererRequest. The rest fill a
 * RendererFacts, ask TryAccelerated whether the graphics driver is worth trying, and ask
 * ChooseRenderer for the verdict and its reason.
 */
#include "engine/platform/sdl/renderer_choice.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(RendererChoice, OpenGlDriversThatDrawOnTheProcessorAreKnown) {
    struct Case {
        const char* gl;
        bool software;
    };
    // The AMD row names LLVM and is still hardware, so a match on that word alone would be wrong.
    const Case cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Mesa DRI swrast", true},
        {"Software Rasterizer", true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"AMD Radeon RX 580 (radeonsi, polaris10, LLVM 15.0.6, DRM 3.49)", false},
        {"Mali-G52", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(IsSoftwareOpenGl(c.gl), c.software) << c.gl;
}

TEST(RendererChoice, AutoDrawsInSoftwareOnlyWhenTheGraphicsAreNotReal) {
    struct Case {
        RendererRequest request;
        const char* hint;
        bool accelerated;
        const char* gl;
        bool software;
        const char* reasonHas;
    };
    // An explicit request outranks the hint: Gpu with the hint "software" stays accelerated, even
    // on llvmpipe. Gpu without an accelerated renderer still falls back to software.
    const Case cases[] = {
        {RendererRequest::Auto, "", true, "llvmpipe (LLVM 15.0.6, 256 bits)", true, "emulated"},
        {RendererRequest::Auto, "", true, "Mesa Intel(R) UHD Graphics 620", false, "real graphics driver"},
        {RendererRequest::Auto, "", true, "", false, "real graphics driver"},  // not OpenGL (Direct3D, Metal)
        {RendererRequest::Auto, "", false, "", true, "no accelerated renderer"},
        {RendererRequest::Auto, "software", true, "Mali-G52", true, "SDL_RENDER_DRIVER"},
        {RendererRequest::Auto, "SOFTWARE", true, "Mali-G52", true, "SDL_RENDER_DRIVER"},
        {RendererRequest::Gpu, "", true, "llvmpipe", false, "--renderer gpu"},
        {RendererRequest::Gpu, "software", true, "llvmpipe", false, "--renderer gpu"},
        {RendererRequest::Gpu, "", false, "", true, "no accelerated renderer"},
        {RendererRequest::Software, "", true, "Mali-G52", true, "--renderer software"},
    };
    for (const Case& c : cases) {
        RendererFacts f;
        f.Request = c.request;
        f.DriverHint = c.hint;
        f.Accelerated = c.accelerated;
        // The name is set only with Accelerated, so the two facts never contradict each other.
        f.AcceleratedName = c.accelerated ? "opengl" : "";
        f.GlRenderer = c.gl;
        RendererChoice choice = ChooseRenderer(f);
        EXPECT_EQ(choice.Software, c.software) << c.hint << " / " << c.gl;
        EXPECT_NE(choice.Reason.find(c.reasonHas), std::string::npos) << choice.Reason;
        // Nothing is made that is thrown away unasked.
        if (!TryAccelerated(f)) {
            // This holds one way only: a driver not worth trying must mean software, but the
            // reverse is not checked here.
            EXPECT_TRUE(choice.Software);
        }
    }
}

TEST(RendererChoice, OnlyTheThreeRequestsAreUnderstood) {
    EXPECT_EQ(ParseRendererRequest("auto"), RendererRequest::Auto);
    EXPECT_EQ(ParseRendererRequest("gpu"), RendererRequest::Gpu);
    EXPECT_EQ(ParseRendererRequest("software"), RendererRequest::Software);
    // A driver's name is no request. The empty result lets a caller tell a wrong word from "auto".
    EXPECT_EQ(ParseRendererRequest("opengl"), std::nullopt);
    EXPECT_EQ(ParseRendererRequest(""), std::nullopt);
}

TEST(RendererChoice, WithoutAGraphicsDeviceAutoDoesNotEvenTryOpenGl) {
    RendererFacts f;
    // Request keeps its default here, and the checks below count on that behaving as Auto.
    f.GpuDevice = false;
    EXPECT_FALSE(TryAccelerated(f));
    RendererChoice choice = ChooseRenderer(f);
    EXPECT_TRUE(choice.Software);
    EXPECT_NE(choice.Reason.find("no graphics device"), std::string::npos) << choice.Reason;
    // Asked for, the graphics driver is tried all the same.
    f.Request = RendererRequest::Gpu;
    EXPECT_TRUE(TryAccelerated(f));
    // GpuDevice is still false and the driver is an emulated one, yet the Gpu request outweighs
    // both.
    f.Accelerated = true;
    f.AcceleratedName = "opengl";
    f.GlRenderer = "llvmpipe";
    EXPECT_FALSE(ChooseRenderer(f).Software);
}

}  // namespace
