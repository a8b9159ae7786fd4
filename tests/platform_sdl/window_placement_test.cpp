/*
 * Checks, on plain values and without opening a window, where a desktop window is placed, how its
 * place is stored and which video drivers are tried. The rectangles are the inside of the window,
 * so its borders must be added before comparing it with a screen area. A stored place must survive
 * writing and reading, and unusable text must give none.
 */
#include "engine/platform/sdl/window_placement.h"

#include <gtest/gtest.h>

#include "engine/platform/sdl/video_driver_choice.h"

namespace {

using engine::FrameBorders;
using engine::ScreenRect;

// Makes text such as 900x600+100+28, so a failed comparison prints both places in full. A negative
// x shows as +-40.
std::string Show(const ScreenRect& r) {
    return std::to_string(r.W) + "x" + std::to_string(r.H) + "+" + std::to_string(r.X) + "+" +
           std::to_string(r.Y);
}

// The whole frame, borders included, must lie in the usable area.
bool FrameInside(const ScreenRect& r, const FrameBorders& b, const ScreenRect& area) {
    return r.X - b.Left >= area.X && r.Y - b.Top >= area.Y && r.X + r.W + b.Right <= area.X + area.W &&
           r.Y + r.H + b.Bottom <= area.Y + area.H;
}

TEST(WindowPlacement, TheFirstWindowFitsTheUsableAreaWithItsFrame) {
    struct Case {
        const char* what;
        ScreenRect usable;
        FrameBorders borders;
        ScreenRect expected;
    };
    // Borders start with the top. A title bar of 30 on 1280x800 leaves 770 rows; 770/800 = 0.9625
    // makes the width 1232, and (1280 - 1232) / 2 = 24 is x. In the panel case 1129.6 is rounded
    // down to 1129.
    const Case cases[] = {
        {"room to spare: the wished size, centred", {0, 0, 1920, 1080}, {}, {320, 140, 1280, 800}},
        {"exactly the screen, no frame", {0, 0, 1280, 800}, {}, {0, 0, 1280, 800}},
        // The case a title bar breaks: 1280x800 does not fit a 1280x800 screen.
        {"a title bar on a screen of the same size", {0, 0, 1280, 800}, {30, 0, 0, 0}, {24, 30, 1232, 770}},
        {"a panel and a frame", {0, 32, 1366, 736}, {28, 2, 2, 2}, {118, 60, 1129, 706}},
        {"a small netbook", {0, 0, 1024, 600}, {24, 1, 1, 1}, {52, 24, 920, 575}},
        {"the second of two screens", {1920, 0, 1280, 1024}, {}, {1920, 112, 1280, 800}},
    };
    for (const Case& c : cases) {
        const ScreenRect r = engine::FitFirstWindow(c.usable, c.borders, 1280, 800);
        EXPECT_EQ(Show(r), Show(c.expected)) << c.what;
        EXPECT_TRUE(FrameInside(r, c.borders, c.usable)) << c.what;
        // Whole pixels bend the shape slightly, as in 1129/706 = 1.599, hence the tolerance.
        EXPECT_NEAR(static_cast<double>(r.W) / r.H, 1.6, 0.01) << c.what << ": the same shape";
    }
}

TEST(WindowPlacement, ASavedPlaceIsKeptWhereItStillShows) {
    const std::vector<ScreenRect> two = {{0, 0, 1920, 1050}, {1920, 0, 1280, 1024}};
    const FrameBorders frame{28, 2, 2, 2};
    struct Case {
        const char* what;
        ScreenRect saved;
        std::vector<ScreenRect> areas;
        ScreenRect expected;
    };
    // From 1800 to 2700, 120 columns lie on the first screen and 780 on the second, so x becomes
    // 1920 + 2 = 1922. At the right edge, 1920 - 2 - 900 = 1018. Centring leaves the frame out:
    // (1050 - 600) / 2 = 225. Shrinking takes each side alone, 1920 - 4 and 1050 - 30, so the
    // shape may change.
    const Case cases[] = {
        {"inside the first screen: as it was", {100, 80, 900, 600}, two, {100, 80, 900, 600}},
        {"inside the second screen: as it was", {2000, 100, 900, 600}, two, {2000, 100, 900, 600}},
        {"mostly on the second, over the edge: moved onto it",
         {1800, 100, 900, 600},
         two,
         {1922, 100, 900, 600}},
        {"the title bar above the top: moved down", {100, 5, 900, 600}, two, {100, 28, 900, 600}},
        {"off the right edge of the only screen",
         {1500, 300, 900, 600},
         {{0, 0, 1920, 1050}},
         {1018, 300, 900, 600}},
        {"on a screen unplugged since: the middle of the first",
         {3500, 200, 900, 600},
         {{0, 0, 1920, 1050}},
         {510, 225, 900, 600}},
        {"larger than the screen it is on now: shrunk to it",
         {0, 0, 2500, 1400},
         {{0, 0, 1920, 1050}},
         {2, 28, 1916, 1020}},
    };
    for (const Case& c : cases) {
        const ScreenRect r = engine::PlaceSavedWindow(c.saved, c.areas, frame);
        EXPECT_EQ(Show(r), Show(c.expected)) << c.what;
    }
    // Before the window manager has said how large its frame is.
    EXPECT_EQ(Show(engine::PlaceSavedWindow({100, 5, 900, 600}, two, {})), Show({100, 5, 900, 600}));
}

TEST(WindowPlacement, TheStoredPlaceReadsBackAndAnythingElseIsNoPlace) {
    engine::WindowPlacement p;
    p.Normal = {-40, 30, 900, 600};
    p.Maximised = true;
    p.Fullscreen = true;
    EXPECT_EQ(engine::ParseWindowPlacement(engine::WindowPlacementJson(p)), p);
    p.Maximised = p.Fullscreen = false;
    EXPECT_EQ(engine::ParseWindowPlacement(engine::WindowPlacementJson(p)), p);

    // One missing or unusable field refuses the whole text. Width 10 is too small and height 99999
    // too large, 0.5 and "0" are not whole numbers, and 4000000000 does not fit a 32-bit signed
    // integer.
    for (const char* bad : {
             "",
             "not json",
             "[1, 2]",
             R"({"x":0,"y":0,"width":900,"height":600})",              // no version: some other file
             R"({"version":2,"x":0,"y":0,"width":900,"height":600})",  // a later format
             R"({"version":1,"x":0,"y":0,"width":900})",
             R"({"version":1,"x":0,"y":0,"width":10,"height":600})",
             R"({"version":1,"x":0,"y":0,"width":900,"height":99999})",
             R"({"version":1,"x":0.5,"y":0,"width":900,"height":600})",
             R"({"version":1,"x":"0","y":0,"width":900,"height":600})",
             R"({"version":1,"x":4000000000,"y":0,"width":900,"height":600})",
         })
        EXPECT_FALSE(engine::ParseWindowPlacement(bad)) << bad;
}

TEST(VideoDriverChoice, OnlyDriversWithADisplayToShowOnAreTried) {
    const std::vector<std::string> sdl = {"x11", "wayland", "KMSDRM", "offscreen", "dummy", "evdev"};
    struct Case {
        const char* display;
        const char* wayland;
        const char* expected;
    };
    // Null stands for a variable that is not set. The first one lets x11 through and the second
    // wayland; the other four drivers are dropped in every case.
    const Case cases[] = {
        {":0", nullptr, "x11"},
        {nullptr, "wayland-0", "wayland"},
        {":0", "wayland-0", "x11,wayland"},  // in SDL's own order
        {nullptr, nullptr, ""},
        {"", "", ""},  // set but empty names nothing
    };
    for (const Case& c : cases)
        EXPECT_EQ(engine::WindowDriverList(sdl, c.display, c.wayland), c.expected)
            << (c.display ? c.display : "-") << " " << (c.wayland ? c.wayland : "-");
    // The order comes from the given list, not from the variables: turned round, wayland is first.
    EXPECT_EQ(engine::WindowDriverList({"wayland", "x11"}, ":0", "wayland-0"), "wayland,x11");

    // With neither variable set the reason is left out; with DISPLAY set, its value and the reason
    // both appear.
    EXPECT_EQ(engine::NoDisplayMessage(nullptr, nullptr, "ignored"),
              "no display: set DISPLAY or WAYLAND_DISPLAY, or use --headless");
    EXPECT_EQ(
        engine::NoDisplayMessage(":5", nullptr, "x11 not available"),
        "no display: DISPLAY=:5 cannot be opened (x11 not available); set DISPLAY or WAYLAND_DISPLAY, or use "
        "--headless");
}

}  // namespace
