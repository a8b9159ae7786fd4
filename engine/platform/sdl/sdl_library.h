#pragma once

#include <cstdint>
#include <string>

namespace engine {

// Keeps SDL and its helper libraries initialised while any holder lives. The
// window, the offscreen renderer and the audio device each hold one, so that
// whichever of them is made first sets the libraries up and the last one gone
// shuts them down.
class SdlLibrary {
  public:
    // `subsystems` are SDL_INIT_* flags (0 for none: software rendering and
    // image/font loading need no subsystem).
    explicit SdlLibrary(uint32_t subsystems);
    ~SdlLibrary();
    SdlLibrary(const SdlLibrary&) = delete;
    SdlLibrary& operator=(const SdlLibrary&) = delete;

    bool Ok() const { return _ok; }
    const std::string& Error() const { return _error; }

  private:
    uint32_t _subsystems;
    bool _held = false;
    bool _ok = false;
    std::string _error;
};

}  // namespace engine
