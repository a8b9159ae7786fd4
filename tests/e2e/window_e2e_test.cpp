// The real binary in a real (virtual) X window: a real mouse click made by
// xdotool reaches the game through SDL, and the game answers on the automation
// output. Needs Xvfb and xdotool (installed by scripts/common.sh).
#include <gtest/gtest.h>

#include "tests/support/menu_start.h"
#include "tests/support/scene_rows.h"
#include "tests/support/temp_dir.h"
#include "tests/support/window_support.h"

namespace {

using namespace testsupport;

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
    auto isEv = [](const char* ev) {
        return [ev](const nlohmann::json& j) { return j.value("ev", "") == ev; };
    };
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

}  // namespace
