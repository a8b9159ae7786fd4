/*
 * Counts holders to decide which constructor sets up the libraries and which destructor closes
 * them; subsystems rely on SDL's own reference counts.
 */
#include "engine/platform/sdl/sdl_library.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

namespace engine {

namespace {
int g_holders = 0;
}  // namespace

SdlLibrary::SdlLibrary(uint32_t subsystems) : _subsystems(subsystems) {
    if (g_holders == 0) {
        if (SDL_Init(0) != 0) {
            _error = SDL_GetError();
            return;
        }
        // SVG needs no flag; PNG is the only loader we ask for by name.
        IMG_Init(IMG_INIT_PNG);
        if (TTF_Init() != 0) {
            _error = TTF_GetError();
            SDL_Quit();
            return;
        }
    }
    // Counted before the subsystems start, so that after a failure there the destructor still
    // gives back this holder's share.
    ++g_holders;
    _held = true;
    if (subsystems && SDL_InitSubSystem(subsystems) != 0) {
        _error = SDL_GetError();
        // Zero keeps the destructor from quitting subsystems whose start failed.
        _subsystems = 0;
        return;
    }
    _ok = true;
}

SdlLibrary::~SdlLibrary() {
    // A holder whose library setup failed was never counted.
    if (!_held) return;
    if (_subsystems) SDL_QuitSubSystem(_subsystems);
    if (--g_holders == 0) {
        TTF_Quit();
        IMG_Quit();
        SDL_Quit();
    }
}

}  // namespace engine
