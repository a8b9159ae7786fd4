#pragma once

#include <functional>
#include <string>

namespace engine {

// The desktop's way of opening an address: it is handed to the desktop's own
// handler (xdg-open on Linux, SDL_OpenURL elsewhere), which starts the browser
// or the mail program. A failed open is one warning in the log and nothing else: the game
// goes on where it was.
class SdlUrlOpener {
  public:
    // One attempt to open `address`; false with a reason in `error` when it failed.
    using OpenCall = std::function<bool(const std::string& address, std::string& error)>;

    // The opener that Application::OpenURL calls; `open` stands in for the
    // desktop's handler (tests), empty for the real one.
    static std::function<void(const std::string&)> Make(OpenCall open = {});
    // Makes it the application's opener.
    static void Install();
};

}  // namespace engine
