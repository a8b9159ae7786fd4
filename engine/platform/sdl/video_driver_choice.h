#pragma once

#include <string>
#include <vector>

namespace engine {

// The video drivers worth trying for a window, as an SDL_VIDEODRIVER list:
// those SDL has (kept in its own order) that have a display named to show
// on: x11 with DISPLAY, wayland with WAYLAND_DISPLAY. Never SDL's invisible
// offscreen or dummy driver, which would run the game where nobody sees it.
// Empty when there is no display at all.
std::string WindowDriverList(const std::vector<std::string>& available, const char* display,
                             const char* waylandDisplay);

// The one line a player reads when no window can be opened: what to set,
// and which display failed when one was named (`reason`: SDL's word).
std::string NoDisplayMessage(const char* display, const char* waylandDisplay, const std::string& reason);

}  // namespace engine
