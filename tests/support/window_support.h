#pragma once

// A child process on pipes, a virtual X display and a line reader, for the
// tests that run the real binary in a window.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace testsupport {

using Clock = std::chrono::steady_clock;

// In a sanitizer build the GL driver, loaded and unloaded by SDL, leaves
// allocations the leak checker can only place in an unknown module. Window
// runs skip the leak check; every headless run of the game keeps it.
inline const char* const kNoLeakCheckInWindows = "ASAN_OPTIONS=detect_leaks=0";

inline bool OnPath(const char* tool) {
    return std::system((std::string("command -v ") + tool + " >/dev/null 2>&1").c_str()) == 0;
}

// A child process with its standard input and output as pipes; its standard
// error goes to `errorFile` when one is named, else nowhere.
class Child {
  public:
    Child(const std::vector<std::string>& args, const std::vector<std::string>& env,
          const std::string& errorFile = "") {
        int in[2], out[2];
        if (pipe(in) != 0 || pipe(out) != 0) return;
        _pid = fork();
        if (_pid == 0) {
            dup2(in[0], 0);
            dup2(out[1], 1);
            int devnull = errorFile.empty() ? open("/dev/null", O_WRONLY)
                                            : open(errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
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
            // Asked first, so that a server such as Xvfb can remove its lock files.
            kill(_pid, SIGTERM);
            if (Wait(std::chrono::seconds(2)) == -1 && !_reaped) {
                kill(_pid, SIGKILL);
                waitpid(_pid, nullptr, 0);
            }
        }
    }
    bool Running() const { return _pid > 0; }
    void Send(const std::string& text) {
        if (_in >= 0 && write(_in, text.data(), text.size()) < 0) {
        }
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

    // Lines of its standard output that were not the protocol's JSON objects
    // (the protocol allows none), as WaitFor met them.
    std::vector<std::string> Stray;

  private:
    pid_t _pid = -1;
    int _in = -1, _out = -1;
    bool _reaped = false;
    std::string _buffer;
};

// Xvfb on a free display number of its own choosing, stopped when it goes.
class VirtualDisplay {
  public:
    // Xvfb picks a free display itself and says which once it is ready. It
    // keeps what a test's tools set on it (-noreset): by default it would
    // start afresh each time its last client leaves.
    VirtualDisplay() {
        _xvfb =
            std::make_unique<Child>(std::vector<std::string>{"Xvfb", "-displayfd", "1", "-screen", "0",
                                                             "1280x800x24", "-nolisten", "tcp", "-noreset"},
                                    std::vector<std::string>{});
        auto number = _xvfb->ReadLine(std::chrono::seconds(15));
        if (number && !number->empty() && std::isdigit(static_cast<unsigned char>((*number)[0])))
            _name = ":" + *number;
        else
            _xvfb.reset();
    }
    const std::string& Name() const { return _name; }

  private:
    std::unique_ptr<Child> _xvfb;
    std::string _name;
};

inline std::optional<nlohmann::json> WaitFor(Child& game,
                                             const std::function<bool(const nlohmann::json&)>& match,
                                             std::chrono::seconds timeout) {
    auto until = Clock::now() + timeout;
    while (Clock::now() < until) {
        auto line =
            game.ReadLine(std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()));
        if (!line) return std::nullopt;
        auto j = nlohmann::json::parse(*line, nullptr, false);
        if (!j.is_object()) game.Stray.push_back(*line);
        if (j.is_object() && match(j)) return j;
    }
    return std::nullopt;
}

}  // namespace testsupport
