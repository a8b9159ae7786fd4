/*
 * Picks the video drivers that have a display to show on, and words the error for when none opens;
 * both work only from their arguments.
 */
#include "engine/platform/sdl/video_driver_choice.h"

namespace engine {

namespace {
bool Set(const char* value) {
    // An empty variable counts as unset, the same as null.
    return value && *value;
}
}  // namespace

std::string WindowDriverList(const std::vector<std::string>& available, const char* display,
                             const char* waylandDisplay) {
    std::string list;
    for (const std::string& driver : available) {
        // Other names never match, so {wayland, x11, dummy} with only DISPLAY set gives "x11".
        const bool shows = (driver == "x11" && Set(display)) || (driver == "wayland" && Set(waylandDisplay));
        if (!shows) continue;
        if (!list.empty()) list += ",";
        list += driver;
    }
    return list;
}

std::string NoDisplayMessage(const char* display, const char* waylandDisplay, const std::string& reason) {
    const std::string advice = "set DISPLAY or WAYLAND_DISPLAY, or use --headless";
    std::string named;
    if (Set(display)) named = std::string("DISPLAY=") + display;
    if (Set(waylandDisplay))
        named += (named.empty() ? "" : " and ") + std::string("WAYLAND_DISPLAY=") + waylandDisplay;
    // With neither variable set, `reason` is left out.
    if (named.empty()) return "no display: " + advice;
    return "no display: " + named + " cannot be opened" + (reason.empty() ? "" : " (" + reason + ")") + "; " +
           advice;
}

}  // namespace engine
