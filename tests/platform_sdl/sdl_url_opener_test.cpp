#include "engine/platform/sdl/sdl_url_opener.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/app_info.h"
#include "engine/core/log_capture.h"
#include "engine/core/runtime.h"
#include "engine/platform/sdl/sdl_backend.h"

namespace {

using engine::LogLevel;

// The desktop opener hands the address on unchanged; a failure is one warning
// line that names the address and the reason, and nothing else happens.
TEST(SdlUrlOpener, HandsTheAddressOnAndLogsOneLineWhenTheOpenFails) {
    struct Case {
        bool succeeds;
        std::string reason;
        int warnings;
        std::string logged;
    };
    const Case cases[] = {
        {true, "", 0, ""},
        {false, "xdg-open reported error or failed to launch: 3", 1,
         "The address mailto:help@example.org could not be opened: xdg-open reported error or failed to "
         "launch: 3"},
        {false, "", 1, "The address mailto:help@example.org could not be opened: no reason given"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        std::vector<std::string> asked;
        auto opener = engine::SdlUrlOpener::Make([&](const std::string& address, std::string& error) {
            asked.push_back(address);
            error = c.reason;
            return c.succeeds;
        });
        engine::LogCapture log;
        opener("mailto:help@example.org");
        EXPECT_EQ(asked, std::vector<std::string>{"mailto:help@example.org"});
        EXPECT_EQ(static_cast<int>(log.Lines().size()), c.warnings);
        if (c.warnings) {
            EXPECT_EQ(log.Count(LogLevel::Warning, c.logged), 1);
        }
    }
}

// The desktop window puts its opener in place when it starts, so that a
// passed gate opens something, and takes it away again when it goes.
TEST(SdlUrlOpener, TheDesktopWindowInstallsItWhileItIsUp) {
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine::Application::SetUrlOpener(nullptr);
    engine::Runtime runtime;
    {
        engine::SdlBackendOptions options;
        options.Width = 320;
        options.Height = 200;
        options.Renderer = engine::RendererRequest::Software;
        engine::SdlBackend window(options);
        std::string error;
        ASSERT_TRUE(window.Start(runtime, error)) << error;
        EXPECT_TRUE(engine::Application::HasUrlOpener());
    }
    EXPECT_FALSE(engine::Application::HasUrlOpener());
    SDL_setenv("SDL_VIDEODRIVER", "", 1);
}

}  // namespace
