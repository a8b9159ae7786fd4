#include "engine/platform/sdl/window_placement.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace engine {

namespace {

long long Overlap(const ScreenRect& a, const ScreenRect& b) {
    const long long w = std::min<long long>(a.X + a.W, b.X + b.W) - std::max(a.X, b.X);
    const long long h = std::min<long long>(a.Y + a.H, b.Y + b.H) - std::max(a.Y, b.Y);
    return w > 0 && h > 0 ? w * h : 0;
}

// The room the window's inside has in an area once the borders are added.
int RoomW(const ScreenRect& area, const FrameBorders& b) {
    return std::max(kMinWindowSide, area.W - b.Left - b.Right);
}
int RoomH(const ScreenRect& area, const FrameBorders& b) {
    return std::max(kMinWindowSide, area.H - b.Top - b.Bottom);
}

// Moves a window of the given inside size so that it and its borders lie in
// the area, leaving it where it is when they already do.
ScreenRect KeepInside(ScreenRect r, const ScreenRect& area, const FrameBorders& b) {
    const int minX = area.X + b.Left, maxX = area.X + area.W - b.Right - r.W;
    const int minY = area.Y + b.Top, maxY = area.Y + area.H - b.Bottom - r.H;
    r.X = std::max(minX, std::min(r.X, maxX));
    r.Y = std::max(minY, std::min(r.Y, maxY));
    return r;
}

}  // namespace

ScreenRect FitFirstWindow(const ScreenRect& usable, const FrameBorders& borders, int preferredW,
                          int preferredH) {
    const int roomW = RoomW(usable, borders), roomH = RoomH(usable, borders);
    ScreenRect r;
    r.W = preferredW;
    r.H = preferredH;
    if (r.W > roomW || r.H > roomH) {
        // The same shape, as large as the room allows.
        const double scale =
            std::min(static_cast<double>(roomW) / preferredW, static_cast<double>(roomH) / preferredH);
        r.W = std::max(kMinWindowSide, static_cast<int>(preferredW * scale));
        r.H = std::max(kMinWindowSide, static_cast<int>(preferredH * scale));
    }
    // Centred with its borders: the frame, not only the inside, is in the middle.
    const int outerW = r.W + borders.Left + borders.Right, outerH = r.H + borders.Top + borders.Bottom;
    r.X = usable.X + (usable.W - outerW) / 2 + borders.Left;
    r.Y = usable.Y + (usable.H - outerH) / 2 + borders.Top;
    return KeepInside(r, usable, borders);
}

ScreenRect PlaceSavedWindow(const ScreenRect& saved, const std::vector<ScreenRect>& usableAreas,
                            const FrameBorders& borders) {
    if (usableAreas.empty()) return saved;
    const ScreenRect outer{saved.X - borders.Left, saved.Y - borders.Top,
                           saved.W + borders.Left + borders.Right, saved.H + borders.Top + borders.Bottom};
    const ScreenRect* best = &usableAreas.front();
    long long bestOverlap = 0;
    for (const ScreenRect& area : usableAreas) {
        const long long overlap = Overlap(outer, area);
        if (overlap > bestOverlap) {
            best = &area;
            bestOverlap = overlap;
        }
    }
    ScreenRect r = saved;
    r.W = std::min(r.W, RoomW(*best, borders));
    r.H = std::min(r.H, RoomH(*best, borders));
    if (bestOverlap == 0) {
        // Nothing of it shows any more: the middle of the first display.
        r.X = best->X + (best->W - r.W) / 2;
        r.Y = best->Y + (best->H - r.H) / 2;
    }
    return KeepInside(r, *best, borders);
}

std::string WindowPlacementJson(const WindowPlacement& p) {
    nlohmann::json j = {{"version", 1},
                        {"x", p.Normal.X},
                        {"y", p.Normal.Y},
                        {"width", p.Normal.W},
                        {"height", p.Normal.H},
                        {"maximised", p.Maximised},
                        {"fullscreen", p.Fullscreen}};
    return j.dump() + "\n";
}

std::optional<WindowPlacement> ParseWindowPlacement(const std::string& text) {
    const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (!j.is_object() || j.value("version", 0) != 1) return std::nullopt;
    auto whole = [&](const char* key, int lo, int hi) -> std::optional<int> {
        const auto it = j.find(key);
        if (it == j.end() || !it->is_number_integer()) return std::nullopt;
        const long long v = it->get<long long>();
        if (v < lo || v > hi) return std::nullopt;
        return static_cast<int>(v);
    };
    // Desktops reach far beyond one screen, but not beyond this.
    constexpr int kFar = 1 << 20;
    const auto x = whole("x", -kFar, kFar), y = whole("y", -kFar, kFar);
    const auto w = whole("width", kMinWindowSide, kMaxWindowSide),
               h = whole("height", kMinWindowSide, kMaxWindowSide);
    if (!x || !y || !w || !h) return std::nullopt;
    WindowPlacement p;
    p.Normal = {*x, *y, *w, *h};
    const auto flag = [&](const char* key) {
        const auto it = j.find(key);
        return it != j.end() && it->is_boolean() && it->get<bool>();
    };
    p.Maximised = flag("maximised");
    p.Fullscreen = flag("fullscreen");
    return p;
}

}  // namespace engine
