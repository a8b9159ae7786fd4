// The desktop build in a real (virtual) X window opens what a parent reached
// through the gate with the desktop's own handler, xdg-open, which SDL starts.
// A stand-in xdg-open on PATH writes down what it was given; taken away, the
// next open is one line in the log.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/support/menu_start.h"
#include "tests/support/parent_gate.h"
#include "tests/support/temp_dir.h"
#include "tests/support/window_support.h"

namespace {

using namespace testsupport;
using nlohmann::json;

std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class WindowGame {
  public:
    explicit WindowGame(Child& game) : _game(game) {}
    std::optional<json> Find(const std::string& path) {
        _game.Send("find " + path + "\necho found\n");
        std::optional<json> found;
        WaitFor(
            _game,
            [&](const json& j) {
                if (j.value("ev", "") == "object" && j.value("path", "") == path) found = j;
                return j.value("ev", "") == "echo";
            },
            std::chrono::seconds(20));
        return found;
    }
    // Runs `command` and returns the lines it answered with.
    std::vector<json> Run(const std::string& command) {
        _game.Send(command + "\necho ran\n");
        std::vector<json> got;
        WaitFor(
            _game,
            [&](const json& j) {
                if (j.value("ev", "") == "url") urls.push_back(j["address"]);
                if (j.value("ev", "") == "log") logs.push_back(j.value("text", ""));
                if (j.value("ev", "") == "echo") return true;
                got.push_back(j);
                return false;
            },
            std::chrono::seconds(20));
        return got;
    }
    std::vector<std::string> urls;
    std::vector<std::string> logs;

  private:
    Child& _game;
};

TEST(UrlOpenerWindowE2E, ARightAnswerAtTheGateOpensTheLinkWithTheDesktopsHandler) {
    if (!OnPath("Xvfb")) GTEST_SKIP() << "Xvfb is needed";
    VirtualDisplay display;
    ASSERT_FALSE(display.Name().empty()) << "no virtual display could be started";
    TempDir data("url_opener_window");
    ASSERT_TRUE(AgreeToPrivacy(data.Path().string()));

    const auto bin = data.Path() / "bin";
    const auto opened = data.Path() / "opened.txt";
    std::filesystem::create_directories(bin);
    {
        std::ofstream script(bin / "xdg-open");
        // As a browser does when a window of it is already open, it says so
        // on its standard output.
        script << "#!/bin/sh\necho \"$1\" >> '" << opened.string()
               << "'\necho 'Opening in existing browser session.'\n";
    }
    ::chmod((bin / "xdg-open").c_str(), 0755);
    // Only the stand-in: the machine's own xdg-open must never be reached.
    std::vector<std::string> env{"DISPLAY=" + display.Name(), kNoLeakCheckInWindows, "SDL_AUDIODRIVER=dummy",
                                 "PATH=" + bin.string()};
    Child child({POLYANKA_BINARY, "--automation", "-", "--size", "1024x768", "--seed", "2", "--data-dir",
                 data.Path().string(), "--cache-dir", "none"},
                env);
    ASSERT_TRUE(child.Running());
    WindowGame game(child);
    BasicParentGateDriver gate(game);
    ASSERT_TRUE(WaitFor(
        child, [](const json& j) { return j.value("ev", "") == "scene"; }, std::chrono::seconds(20)));
    // Past the splash, in real time.
    for (auto until = Clock::now() + std::chrono::seconds(30); Clock::now() < until;) {
        auto splash = game.Find("Menu/Splash");
        if (splash && !splash->value("activeInHierarchy", true)) break;
        game.Run("frames 10");
    }

    game.Run("tap Menu/SettingsButton");
    game.Run("tap Menu/InfoPanel/Panel/TermsButton");
    gate.AnswerWrong();
    game.Run("tap Menu/InfoPanel/Panel/TermsButton");
    gate.PassRight();
    const std::string terms = "https://polyanka.example.org/legal/Terms_of_Service_Kids";
    EXPECT_EQ(game.urls, std::vector<std::string>{terms}) << "the automation line is still written";
    // xdg-open runs beside the game; it has a moment to write.
    for (int i = 0; i < 100 && ReadAll(opened).empty(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(ReadAll(opened), terms + "\n") << "a wrong answer opened nothing, the right one the page";
    game.Run("frames 5");
    EXPECT_EQ(child.Stray, std::vector<std::string>{})
        << "the handler writes beside the game, not into its output";

    // No handler left: one line in the log, and the game goes on.
    std::filesystem::remove(bin / "xdg-open");
    game.Run("tap Menu/InfoPanel/Panel/ContactButton");
    gate.PassRight();
    game.Run("frames 5");
    int failures = 0;
    for (const auto& l : game.logs) failures += l.find("could not be opened") != std::string::npos;
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(game.urls.back(), "mailto:support@polyanka.example.org");
    EXPECT_EQ(ReadAll(opened), terms + "\n");
    child.Send("quit\n");
    EXPECT_EQ(child.Wait(std::chrono::seconds(20)), 0);
}

}  // namespace
