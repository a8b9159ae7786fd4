#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/command_line.h"
#include "engine/platform/backend.h"
#include "engine/platform/sdl/window_placement.h"

namespace app {

// What the back key (Escape) does, in a window and from a script.
void PressBack();

// The headless backend for --headless, the window otherwise; `saved` is
// where the window was last time (none: a first start, or a size was asked for).
std::unique_ptr<engine::Backend> MakeBackend(const CommandLine& cl,
                                             std::optional<engine::WindowPlacement> saved,
                                             std::string& error);

}  // namespace app
