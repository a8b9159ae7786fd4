#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {

// A rectangle in the desktop's screen coordinates.
struct ScreenRect {
    int X = 0, Y = 0, W = 0, H = 0;
    bool operator==(const ScreenRect&) const = default;
};

// What the window manager adds around the window's inside (title bar, frame).
struct FrameBorders {
    int Top = 0, Left = 0, Bottom = 0, Right = 0;
    bool Known() const { return Top > 0 || Left > 0 || Bottom > 0 || Right > 0; }
};

// Where the window was when the game last closed: the inside of the window
// as it was when last neither full screen nor maximised, and whether it was.
struct WindowPlacement {
    ScreenRect Normal;
    bool Maximised = false;
    bool Fullscreen = false;
    bool operator==(const WindowPlacement&) const = default;
};

// The smallest and largest window side the game accepts from a stored place.
constexpr int kMinWindowSide = 64;
constexpr int kMaxWindowSide = 16384;

// The first start: the preferred size when it fits the usable area (the
// screen less panels) together with the borders, else the largest size of
// the same shape that does; centred in that area.
ScreenRect FitFirstWindow(const ScreenRect& usable, const FrameBorders& borders, int preferredW,
                          int preferredH);

// A stored place on the displays there are now: on the display it overlaps
// most (the first when it overlaps none, as after a display was unplugged),
// made no larger than that display's usable area less the borders, and moved
// just far enough that all of it, title bar included, is inside that area.
ScreenRect PlaceSavedWindow(const ScreenRect& saved, const std::vector<ScreenRect>& usableAreas,
                            const FrameBorders& borders);

// The stored form, one JSON object; what cannot be read (another format, a
// size out of range) is no placement at all, and the game starts as the first time.
std::string WindowPlacementJson(const WindowPlacement& placement);
std::optional<WindowPlacement> ParseWindowPlacement(const std::string& json);

}  // namespace engine
