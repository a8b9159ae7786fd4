#pragma once

#include <memory>
#include <string>

#include "app/command_line.h"
#include "engine/platform/backend.h"

namespace app {

// What the back key (Escape) does, in a window and from a script.
void PressBack();

// The headless backend for --headless, the window otherwise.
std::unique_ptr<engine::Backend> MakeBackend(const CommandLine& cl, std::string& error);

}  // namespace app
