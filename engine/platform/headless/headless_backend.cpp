/*
 * Passes the configured size to Screen at start and hands screenshot requests to the offscreen
 * callback, failing with a reason when none is set.
 */
#include "engine/platform/headless/headless_backend.h"

#include "engine/render/screen.h"

namespace engine {

bool HeadlessBackend::Start(Runtime&, std::string&) {
    Screen::SetSize(_width, _height);
    return true;
}

bool HeadlessBackend::Screenshot(const std::string& path, std::string& error) {
    if (!_shot) {
        error = "no drawing backend is available for screenshots";
        return false;
    }
    return _shot(path, error);
}

}  // namespace engine
