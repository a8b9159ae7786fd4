#include "engine/platform/sdl/sdl_url_opener.h"

#include <SDL.h>

#include "engine/core/app_info.h"
#include "engine/core/log.h"

namespace engine {

namespace {

bool OpenWithSdl(const std::string& address, std::string& error) {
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
