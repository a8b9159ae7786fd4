#include "engine/platform/sdl/sdl_url_opener.h"

#include <SDL.h>

#include <cerrno>
#include <cstring>
#include <thread>

#if defined(__linux__) && !defined(__ANDROID__)
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include "engine/core/app_info.h"
#include "engine/core/log.h"

namespace engine {

namespace {

#if defined(__linux__) && !defined(__ANDROID__)
// xdg-open is started here rather than by SDL_OpenURL so that it, and the
// browser or mail program it starts, do not share the game's standard input
// and output: a script driving the game feeds it commands there and reads its
// output line by line. Standard error stays, as the game's own log does.
bool OpenWithXdgOpen(const std::string& address, std::string& error) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    char* argv[] = {const_cast<char*>("xdg-open"), const_cast<char*>(address.c_str()), nullptr};
    pid_t pid = 0;
    const int failed = ::posix_spawnp(&pid, "xdg-open", &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed == ENOENT) {
        error = "there is no xdg-open on the PATH to hand it to";
        return false;
    }
    if (failed) {
        error = std::string("xdg-open could not be started: ") + std::strerror(failed);
        return false;
    }
    // Waited for beside the game, so that a finished opener does not linger.
    std::thread([pid] {
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
}
#endif

bool OpenOnTheDesktop(const std::string& address, std::string& error) {
#if defined(__linux__) && !defined(__ANDROID__)
    return OpenWithXdgOpen(address, error);
#else
    if (SDL_OpenURL(address.c_str()) == 0) return true;
    error = SDL_GetError();
    return false;
#endif
}

}  // namespace

std::function<void(const std::string&)> SdlUrlOpener::Make(OpenCall open) {
    if (!open) open = OpenOnTheDesktop;
    return [open = std::move(open)](const std::string& address) {
        std::string error;
        if (!open(address, error))
            Log::Warning("The address " + address +
                         " could not be opened: " + (error.empty() ? std::string("no reason given") : error));
    };
}

void SdlUrlOpener::Install() {
    Application::SetUrlOpener(Make());
}

}  // namespace engine
