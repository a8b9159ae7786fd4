#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

extern char** environ;

namespace testsupport {

// The game binary running headless with its script on a pipe, so that a test
// can send a command, read what came out, and decide the next command.
class GameSession {
  public:
    // `binary`: another copy of the game (one without its modules, say).
    explicit GameSession(const std::string& dataDir, std::vector<std::string> extraArgs = {},
                         std::string binary = POLYANKA_BINARY) {
        int in[2], out[2];
        if (::pipe(in) != 0 || ::pipe(out) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, in[0], 0);
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addclose(&actions, in[1]);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        std::vector<std::string> args = {binary, "--headless", "--automation", "-", "--data-dir", dataDir};
        for (auto& a : extraArgs) args.push_back(a);
        // Never the real user's picture cache.
        if (std::find(args.begin(), args.end(), "--cache-dir") == args.end())
            args.insert(args.end(), {"--cache-dir", "none"});
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        if (posix_spawn(&_pid, binary.c_str(), &actions, nullptr, argv.data(), environ) != 0) _pid = -1;
        posix_spawn_file_actions_destroy(&actions);
        ::close(in[0]);
        ::close(out[1]);
        _in = in[1];
        _out = out[0];
    }
    ~GameSession() {
        if (_in >= 0) ::close(_in);
        if (_pid > 0) {
            // Give it a moment to quit on end of input, then make sure.
            for (int i = 0; i < 100 && ::waitpid(_pid, nullptr, WNOHANG) == 0; ++i) ::usleep(20000);
            ::kill(_pid, SIGKILL);
            ::waitpid(_pid, nullptr, 0);
        }
        if (_out >= 0) ::close(_out);
    }

    bool Running() const { return _pid > 0; }
    pid_t Pid() const { return _pid; }

    // Ends the game as a phone ends a paused app or as a crash does: no quit
    // notification, no flush. Returns once the process is gone.
    void Kill() {
        if (_pid <= 0) return;
        ::kill(_pid, SIGKILL);
        ::waitpid(_pid, nullptr, 0);
        _pid = -1;
    }

    void Send(const std::string& command) {
        std::string line = command + "\n";
        (void)!::write(_in, line.data(), line.size());
    }

    // Sends the command, then an echo marker, and returns every line up to the marker.
    std::vector<nlohmann::json> Run(const std::string& command, int timeoutMs = 20000) {
        std::string marker = "done-" + std::to_string(++_markers);
        // One write: after a command that ends the game (quit) a second write
        // could meet a pipe the game has already closed.
        Send(command + "\necho " + marker);
        std::vector<nlohmann::json> got;
        while (auto line = ReadLine(timeoutMs)) {
            if (line->value("ev", "") == "echo" && line->value("text", "") == marker) break;
            got.push_back(*line);
        }
        for (auto& l : got) all.push_back(l);
        return got;
    }

    // Every line read so far.
    std::vector<nlohmann::json> all;

    int Count(const std::function<bool(const nlohmann::json&)>& pred) const {
        int n = 0;
        for (auto& l : all) n += pred(l);
        return n;
    }
    int Sounds(const std::string& prefix) const {
        return Count([&](const nlohmann::json& l) {
            return l.value("ev", "") == "sound" && l.value("group", "").rfind(prefix, 0) == 0;
        });
    }

  private:
    std::optional<nlohmann::json> ReadLine(int timeoutMs) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        for (;;) {
            size_t nl = _buffer.find('\n');
            if (nl != std::string::npos) {
                std::string line = _buffer.substr(0, nl);
                _buffer.erase(0, nl + 1);
                auto j = nlohmann::json::parse(line, nullptr, false);
                if (j.is_object()) return j;
                continue;
            }
            int left = static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                            deadline - std::chrono::steady_clock::now())
                                            .count());
            if (left <= 0) return std::nullopt;
            pollfd p{_out, POLLIN, 0};
            if (::poll(&p, 1, left) <= 0) return std::nullopt;
            char buf[65536];
            ssize_t n = ::read(_out, buf, sizeof buf);
            if (n <= 0) return std::nullopt;
            _buffer.append(buf, static_cast<size_t>(n));
        }
    }

    pid_t _pid = -1;
    int _in = -1, _out = -1;
    int _markers = 0;
    std::string _buffer;
};

}  // namespace testsupport
