// The real binary in a real (virtual) X window: a real mouse click made by
// xdotool reaches the game through SDL, and the game answers on the automation
// output. Needs Xvfb and xdotool (installed by scripts/common.sh).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

#include "tests/support/menu_start.h"
#include "tests/support/scene_rows.h"
#include "tests/support/temp_dir.h"
#include "tests/support/window_support.h"

namespace {

using namespace testsupport;

auto IsEv(const char* ev) {
    return [ev](const nlohmann::json& j) { return j.value("ev", "") == ev; };
}

// What a command run on the display prints, its status in `status`.
std::string OnDisplay(const std::string& display, const std::string& command, int* status = nullptr) {
    const std::string cmd = "DISPLAY=" + display + " timeout 20 " + command + " 2>/dev/null";
    std::string out;
    FILE* p = ::popen(cmd.c_str(), "r");
    if (!p) return out;
    char buf[4096];
    for (size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
    const int s = ::pclose(p);
    if (status) *status = WIFEXITED(s) ? WEXITSTATUS(s) : -1;
    return out;
}

// The game's window, once it is there.
std::string GameWindow(const std::string& display) {
    std::string id = OnDisplay(display, "xdotool search --sync --class polyanka");
    id = id.substr(0, id.find('\n'));
    return id;
}

// Inside size and place of a window, as X has it: "WxH+X+Y".
std::string Geometry(const std::string& display, const std::string& window) {
    std::map<std::string, std::string> v;
    std::istringstream lines(OnDisplay(display, "xdotool getwindowgeometry --shell " + window));
    for (std::string line; std::getline(lines, line);)
        if (auto eq = line.find('='); eq != std::string::npos) v[line.substr(0, eq)] = line.substr(eq + 1);
    return v["WIDTH"] + "x" + v["HEIGHT"] + "+" + v["X"] + "+" + v["Y"];
}

// Waits until the window has the geometry, or a few seconds have passed; the last one seen.
std::string WaitForGeometry(const std::string& display, const std::string& window,
                            const std::string& wanted) {
    std::string seen;
    for (auto until = Clock::now() + std::chrono::seconds(5); Clock::now() < until;) {
        if ((seen = Geometry(display, window)) == wanted) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return seen;
}

// SDL's disk audio: 16-bit stereo samples at 44.1 kHz, written as they are played.
class Recording {
  public:
    static constexpr size_t kBytesPerSecond = 44100 * 2 * 2;
    explicit Recording(std::filesystem::path file) : _file(std::move(file)) {}
    size_t Size() const {
        std::error_code ec;
        const auto n = std::filesystem::file_size(_file, ec);
        return ec ? 0 : static_cast<size_t>(n) & ~size_t{3};
    }
    // The loudest sample in [from, to).
    int Peak(size_t from, size_t to) const {
        std::ifstream in(_file, std::ios::binary);
        in.seekg(static_cast<std::streamoff>(from));
        std::vector<int16_t> samples((to - from) / 2);
        in.read(reinterpret_cast<char*>(samples.data()), static_cast<std::streamsize>(samples.size() * 2));
        int peak = 0;
        for (int16_t v : samples) peak = std::max(peak, std::abs(static_cast<int>(v)));
        return peak;
    }
    // Waits until the last tenth of a second written holds sound.
    bool WaitForSound(std::chrono::seconds timeout) const {
        for (auto until = Clock::now() + timeout; Clock::now() < until;) {
            const size_t end = Size();
            if (end > kBytesPerSecond / 10 && Peak(end - kBytesPerSecond / 10, end) > kAudible) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }
    static constexpr int kAudible = 200;  // of 32767

  private:
    std::filesystem::path _file;
};

TEST(WindowE2E, ARealClickOnTheMemoryButtonOpensItsScene) {
    if (!OnPath("Xvfb") || !OnPath("xdotool")) GTEST_SKIP() << "Xvfb and xdotool are needed";
    VirtualDisplay display;
    ASSERT_FALSE(display.Name().empty()) << "no virtual display could be started";
    testsupport::TempDir data("window_e2e");
    ASSERT_TRUE(AgreeToPrivacy(data.Path().string()));
    std::string displayEnv = "DISPLAY=" + display.Name();
    std::vector<std::string> env{displayEnv, kNoLeakCheckInWindows, "SDL_AUDIODRIVER=disk",
                                 "SDL_DISKAUDIOFILE=" + (data.Path() / "audio.raw").string()};
    // A picture cache of its own: the window draws through it as a family's would.
    Child game({POLYANKA_BINARY, "--automation", "-", "--size", "1280x800", "--seed", "1", "--data-dir",
                data.Path().string(), "--cache-dir", (data.Path() / "picture-cache").string()},
               env);
    ASSERT_TRUE(game.Running());
    auto isEv = IsEv;
    ASSERT_TRUE(WaitFor(game, isEv("scene"), std::chrono::seconds(20))) << "the menu never loaded";

    // The buttons come in after the start-up video, in real time here.
    std::optional<nlohmann::json> button;
    for (auto until = Clock::now() + std::chrono::seconds(30); Clock::now() < until;) {
        game.Send("find Menu/LevelButtons/Memory\n");
        button = WaitFor(game, isEv("object"), std::chrono::seconds(10));
        if (!button || button->value("activeInHierarchy", false)) break;
        game.Send("frames 10\n");
    }
    ASSERT_TRUE(button && button->value("activeInHierarchy", false)) << "the menu never showed its button";
    int x = static_cast<int>((*button)["screen"][0].get<double>());
    int y = static_cast<int>((*button)["screen"][1].get<double>());

    // A real pointer event: X moves the pointer and clicks inside the game's window.
    std::string click = displayEnv + " xdotool search --sync --class polyanka mousemove --window %1 " +
                        std::to_string(x) + " " + std::to_string(y) + " click 1 >/dev/null 2>&1";
    ASSERT_EQ(std::system(("timeout 20 env " + click).c_str()), 0);

    auto scene = WaitFor(
        game, [](const nlohmann::json& j) { return j.value("ev", "") == "scene"; }, std::chrono::seconds(20));
    ASSERT_TRUE(scene) << "no scene was loaded after the click";
    EXPECT_EQ((*scene)["scene"], testsupport::FirstSceneOf("Memory"));
    game.Send("quit\n");
    EXPECT_EQ(game.Wait(std::chrono::seconds(20)), 0);
}

// Minimised or hidden, the game draws no frame and its sound waits; both
// come back with the window. X tells SDL of both through the window's map
// state and its _NET_WM_STATE, which a window manager sets on minimising; here
// the test sets them as one would.
TEST(WindowE2E, MinimisedOrHiddenItDrawsNothingAndItsSoundWaits) {
    if (!OnPath("Xvfb") || !OnPath("xdotool") || !OnPath("xprop"))
        GTEST_SKIP() << "Xvfb, xdotool and xprop are needed";
    VirtualDisplay display;
    ASSERT_FALSE(display.Name().empty()) << "no virtual display could be started";
    testsupport::TempDir data("window_suspend_e2e");
    ASSERT_TRUE(AgreeToPrivacy(data.Path().string()));
    const Recording sound(data.Path() / "audio.raw");
    Child game({POLYANKA_BINARY, "--automation", "-", "--size", "640x400", "--seed", "1", "--data-dir",
                data.Path().string(), "--cache-dir", "none"},
               {"DISPLAY=" + display.Name(), kNoLeakCheckInWindows, "SDL_AUDIODRIVER=disk",
                "SDL_DISKAUDIOFILE=" + (data.Path() / "audio.raw").string()});
    ASSERT_TRUE(game.Running());
    ASSERT_TRUE(WaitFor(game, IsEv("scene"), std::chrono::seconds(20))) << "the menu never loaded";
    const std::string window = GameWindow(display.Name());
    ASSERT_FALSE(window.empty());
    // The menu's music plays.
    ASSERT_TRUE(sound.WaitForSound(std::chrono::seconds(20))) << "no sound before the test";

    struct Way {
        const char* what;
        std::string away, back;
    };
    const Way ways[] = {
        {"hidden", "xdotool windowunmap --sync " + window, "xdotool windowmap --sync " + window},
        {"minimised", "xprop -id " + window + " -f _NET_WM_STATE 32a -set _NET_WM_STATE _NET_WM_STATE_HIDDEN",
         "xprop -id " + window + " -remove _NET_WM_STATE"},
    };
    auto windowLine = [](bool visible) {
        return [visible](const nlohmann::json& j) {
            return j.value("ev", "") == "window" && j["visible"] == visible;
        };
    };
    uint64_t shownBefore = 0;
    for (const Way& way : ways) {
        int status = -1;
        OnDisplay(display.Name(), way.away, &status);
        ASSERT_EQ(status, 0) << way.what;
        auto away = WaitFor(game, windowLine(false), std::chrono::seconds(10));
        ASSERT_TRUE(away) << way.what << ": the game did not hear of it";
        const uint64_t shown = (*away)["presented"].get<uint64_t>();
        EXPECT_GT(shown, shownBefore) << way.what << ": frames were drawn while the window showed";
        // What was already on its way out of the mixer, then a second with the window away.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        const size_t from = sound.Size();
        game.Send("echo away\n");
        ASSERT_TRUE(WaitFor(game, IsEv("echo"), std::chrono::seconds(5)))
            << "the script is not read while away";
        std::this_thread::sleep_for(std::chrono::seconds(1));
        const size_t to = sound.Size();
        EXPECT_GT(to - from, Recording::kBytesPerSecond / 2) << way.what << ": the device kept running";
        EXPECT_LT(sound.Peak(from, to), Recording::kAudible) << way.what << ": sound went on while away";

        OnDisplay(display.Name(), way.back, &status);
        ASSERT_EQ(status, 0) << way.what;
        auto back = WaitFor(game, windowLine(true), std::chrono::seconds(10));
        ASSERT_TRUE(back) << way.what << ": the game did not hear of the return";
        EXPECT_EQ((*back)["presented"].get<uint64_t>(), shown)
            << way.what << ": frames were drawn while away";
        EXPECT_TRUE(sound.WaitForSound(std::chrono::seconds(5)))
            << way.what << ": the sound did not come back";
        shownBefore = shown;
        game.Send("frames 30\n");
    }
    game.Send("quit\n");
    EXPECT_EQ(game.Wait(std::chrono::seconds(20)), 0);
}

// The first start takes the largest window that fits the screen less its
// panels and the window's frame; a later start comes back at the size and
// place the window had when the game closed.
TEST(WindowE2E, TheWindowComesBackWhereItWas) {
    if (!OnPath("Xvfb") || !OnPath("xdotool") || !OnPath("xprop"))
        GTEST_SKIP() << "Xvfb, xdotool and xprop are needed";
    VirtualDisplay display;  // 1280x800
    ASSERT_FALSE(display.Name().empty()) << "no virtual display could be started";
    testsupport::TempDir data("window_place_e2e");
    ASSERT_TRUE(AgreeToPrivacy(data.Path().string()));
    // A 40-pixel panel at the bottom, as a desktop announces it.
    int status = -1;
    OnDisplay(display.Name(), "xprop -root -f _NET_WORKAREA 32c -set _NET_WORKAREA '0, 0, 1280, 760'",
              &status);
    ASSERT_EQ(status, 0);
    const std::vector<std::string> env{"DISPLAY=" + display.Name(), kNoLeakCheckInWindows,
                                       "SDL_AUDIODRIVER=dummy"};
    const std::vector<std::string> args{POLYANKA_BINARY,      "--automation", "-",   "--data-dir",
                                        data.Path().string(), "--cache-dir",  "none"};
    {
        Child game(args, env);
        ASSERT_TRUE(WaitFor(game, IsEv("scene"), std::chrono::seconds(20))) << "the menu never loaded";
        const std::string window = GameWindow(display.Name());
        // 1280x800 does not fit above the panel: the same shape, 760 high.
        EXPECT_EQ(WaitForGeometry(display.Name(), window, "1216x760+32+0"), "1216x760+32+0");
        // A window manager frames the window: 28 pixels of title bar, 2 of border.
        OnDisplay(display.Name(),
                  "xprop -id " + window + " -f _NET_FRAME_EXTENTS 32c -set _NET_FRAME_EXTENTS '2, 2, 28, 2'",
                  &status);
        ASSERT_EQ(status, 0);
        EXPECT_EQ(WaitForGeometry(display.Name(), window, "1168x730").substr(0, 8), "1168x730")
            << "the window was not made to fit with its frame";
        // The player makes it smaller and moves it.
        OnDisplay(display.Name(),
                  "xdotool windowsize --sync " + window + " 900 600 windowmove --sync " + window + " 100 50",
                  &status);
        ASSERT_EQ(status, 0);
        ASSERT_EQ(WaitForGeometry(display.Name(), window, "900x600+100+50"), "900x600+100+50");
        game.Send("frames 5\nquit\n");
        ASSERT_EQ(game.Wait(std::chrono::seconds(20)), 0);
    }
    {
        Child game(args, env);
        ASSERT_TRUE(WaitFor(game, IsEv("scene"), std::chrono::seconds(20))) << "the menu never loaded";
        EXPECT_EQ(WaitForGeometry(display.Name(), GameWindow(display.Name()), "900x600+100+50"),
                  "900x600+100+50");
        game.Send("quit\n");
        EXPECT_EQ(game.Wait(std::chrono::seconds(20)), 0);
    }
}

// Without a sound card libasound prints its configuration's errors; the game
// keeps them off the terminal and says it once itself. The ALSA
// configuration here names a device that is nowhere, as a machine without a
// sound card has it.
TEST(WindowE2E, NoSoundCardIsOneWarningAndNoAlsaNoise) {
    if (!OnPath("Xvfb")) GTEST_SKIP() << "Xvfb is needed";
    VirtualDisplay display;
    ASSERT_FALSE(display.Name().empty()) << "no virtual display could be started";
    testsupport::TempDir data("window_alsa_e2e");
    const auto config = data.Path() / "asound.conf";
    std::ofstream(config) << "pcm.!default { type plug slave.pcm \"polyanka_test_no_such_device\" }\n";
    const auto errors = data.Path() / "stderr.txt";
    Child game({POLYANKA_BINARY, "--automation", "-", "--size", "640x400", "--data-dir",
                (data.Path() / "data").string(), "--cache-dir", "none"},
               {"DISPLAY=" + display.Name(), kNoLeakCheckInWindows, "SDL_AUDIODRIVER=alsa",
                "ALSA_CONFIG_PATH=" + config.string()},
               errors.string());
    auto warning = WaitFor(
        game,
        [](const nlohmann::json& j) {
            return j.value("ev", "") == "log" && j.value("level", "") == "warning" &&
                   j.value("text", "").rfind("No sound output", 0) == 0;
        },
        std::chrono::seconds(20));
    EXPECT_TRUE(warning) << "the game did not say it has no sound";
    game.Send("quit\n");
    EXPECT_EQ(game.Wait(std::chrono::seconds(20)), 0);
    std::ifstream in(errors);
    std::ostringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str().find("ALSA lib"), std::string::npos) << text.str();
}

}  // namespace
