#include "engine/platform/sdl/sdl_url_opener.h"

#include <SDL.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>

#include "engine/core/app_info.h"
#include "engine/core/log.h"

namespace engine {

namespace {

#if defined(__linux__) && !defined(__ANDROID__)
// SDL starts xdg-open from a child of a child and never learns whether it was
// there at all; without one nothing would open and nothing would say so.
bool XdgOpenOnPath() {
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path ? path : "");
    std::string dir;
    while (std::getline(dirs, dir, ':'))
        if (!dir.empty() && ::access((dir + "/xdg-open").c_str(), X_OK) == 0) return true;
    return false;
}
#endif

bool OpenWithSdl(const std::string& address, std::string& error) {
#if defined(__linux__) && !defined(__ANDROID__)
    if (!XdgOpenOnPath()) {
        error = "there is no xdg-open on the PATH to hand it to";
        return false;
    }
#endif
    if (SDL_OpenURL(address.c_str()) == 0) return true;
    error = SDL_GetError();
    return false;
}

}  // namespace

std::function<void(const std::string&)> SdlUrlOpener::Make(OpenCall open) {
    if (!open) open = OpenWithSdl;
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
