// The real binary in a real (virtual) X window: a real mouse click made by
// xdotool reaches the game through SDL, and the game answers on the automation
// output. Needs Xvfb and xdotool (installed by scripts/common.sh).
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

bool OnPath(const char* tool) {
    return std::system((std::string("command -v ") + tool + " >/dev/null 2>&1").c_str()) == 0;
}

// A child process with its standard input and output as pipes.
class Child {
public:
    Child(const std::vector<std::string>& args, const std::vector<std::string>& env) {
        int in[2], out[2];
        if (pipe(in) != 0 || pipe(out) != 0) return;
        _pid = fork();
        if (_pid == 0) {
            dup2(in[0], 0);
            dup2(out[1], 1);
            int devnull = open("/dev/null", O_WRONLY);
            dup2(devnull, 2);
            for (int fd : {in[0], in[1], out[0], out[1], devnull}) close(fd);
            for (const auto& e : env) putenv(const_cast<char*>(e.c_str()));
            std::vector<char*> argv;
            for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
            argv.push_back(nullptr);
            execvp(argv[0], argv.data());
            _exit(127);
        }
        close(in[0]);
        close(out[1]);
        _in = in[1];
        _out = out[0];
    }
    ~Child() {
        if (_in >= 0) close(_in);
        if (_out >= 0) close(_out);
        if (_pid > 0 && !_reaped) {
            kill(_pid, SIGKILL);
            waitpid(_pid, nullptr, 0);
        }
    }
    bool Running() const { return _pid > 0; }
    void Send(const std::string& text) {
        if (_in >= 0 && write(_in, text.data(), text.size()) < 0) {}
    }
    // The next output line, or nothing once `timeout` has passed or the output ended.
    std::optional<std::string> ReadLine(std::chrono::milliseconds timeout) {
        auto until = Clock::now() + timeout;
        for (;;) {
            if (auto nl = _buffer.find('\n'); nl != std::string::npos) {
                std::string line = _buffer.substr(0, nl);
                _buffer.erase(0, nl + 1);
                return line;
            }
            auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
            if (left <= 0) return std::nullopt;
            pollfd p{_out, POLLIN, 0};
            if (poll(&p, 1, static_cast<int>(left)) <= 0) continue;
            char buf[4096];
            ssize_t n = read(_out, buf, sizeof buf);
            if (n <= 0) return std::nullopt;
            _buffer.append(buf, static_cast<size_t>(n));
        }
    }
    // Waits for the exit; the status, or -1 after `timeout`.
    int Wait(std::chrono::milliseconds timeout) {
        auto until = Clock::now() + timeout;
        while (Clock::now() < until) {
            int status = 0;
            if (waitpid(_pid, &status, WNOHANG) == _pid) {
                _reaped = true;
                return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return -1;
    }

private:
    pid_t _pid = -1;
    int _in = -1, _out = -1;
    bool _reaped = false;
    std::string _buffer;
};

// Xvfb on the first free display number from 70 up.
class VirtualDisplay {
public:
    VirtualDisplay() {
        for (int n = 70; n < 100 && !_xvfb; ++n) {
            if (fs::exists("/tmp/.X" + std::to_string(n) + "-lock")) continue;
            std::string name = ":" + std::to_string(n);
            _xvfb = std::make_unique<Child>(
                std::vector<std::string>{"Xvfb", name, "-screen", "0", "1280x800x24", "-nolisten", "tcp"},
                std::vector<std::string>{});
            fs::path socket = "/tmp/.X11-unix/X" + std::to_string(n);
            auto until = Clock::now() + std::chrono::seconds(10);
            while (!fs::exists(socket) && Clock::now() < until)
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            if (fs::exists(socket)) _name = name;
            else _xvfb.reset();
        }
    }
    const std::string& Name() const { return _name; }

private:
    std::unique_ptr<Child> _xvfb;
    std::string _name;
};

std::optional<nlohmann::json> WaitFor(Child& game, const std::function<bool(const nlohmann::json&)>& match,
                                      std::chrono::seconds timeout) {
    auto until = Clock::now() + timeout;
    while (Clock::now() < until) {
        auto line = game.ReadLine(std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()));
        if (!line) return std::nullopt;
        auto j = nlohmann::json::parse(*line, nullptr, false);
        if (j.is_object() && match(j)) return j;
    }
    return std::nullopt;
}

TEST(WindowE2E, ARealClickOnTheMemoryButtonOpensItsScene) {
    if (!OnPath("Xvfb") || !OnPath("xdotool")) GTEST_SKIP() << "Xvfb and xdotool are needed";
    VirtualDisplay display;
    ASSERT_FALSE(display.Name().empty()) << "no virtual display could be started";
    testsupport::TempDir data("window_e2e");
    std::string displayEnv = "DISPLAY=" + display.Name();
    std::vector<std::string> env{displayEnv, "SDL_AUDIODRIVER=disk",
                                 "SDL_DISKAUDIOFILE=" + (data.Path() / "audio.raw").string()};
    Child game({POLYANKA_BINARY, "--automation", "-", "--size", "1280x800", "--seed", "1", "--data-dir",
                data.Path().string()},
               env);
    ASSERT_TRUE(game.Running());
    auto isEv = [](const char* ev) { return [ev](const nlohmann::json& j) { return j.value("ev", "") == ev; }; };
    ASSERT_TRUE(WaitFor(game, isEv("scene"), std::chrono::seconds(20))) << "the menu never loaded";

    game.Send("find Menu/LevelButtons/Memory\n");
    auto button = WaitFor(game, isEv("object"), std::chrono::seconds(10));
    ASSERT_TRUE(button);
    int x = static_cast<int>((*button)["screen"][0].get<double>());
    int y = static_cast<int>((*button)["screen"][1].get<double>());

    // A real pointer event: X moves the pointer and clicks inside the game's window.
    std::string click = displayEnv + " xdotool search --sync --class polyanka mousemove --window %1 " +
                        std::to_string(x) + " " + std::to_string(y) + " click 1 >/dev/null 2>&1";
    ASSERT_EQ(std::system(("timeout 20 env " + click).c_str()), 0);

    auto scene = WaitFor(game, [](const nlohmann::json& j) { return j.value("ev", "") == "scene"; },
                         std::chrono::seconds(20));
    ASSERT_TRUE(scene) << "no scene was loaded after the click";
    EXPECT_EQ((*scene)["scene"], 9);
    game.Send("quit\n");
    EXPECT_EQ(game.Wait(std::chrono::seconds(20)), 0);
}

}  // namespace
