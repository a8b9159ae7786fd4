#pragma once

#include <string_view>

namespace engine {

// True when `text` is well-formed UTF-8: no stray continuation bytes, no
// overlong forms, no surrogates, nothing past U+10FFFF. Text that enters the
// game from outside (scripts, files) is checked with this before it is kept
// anywhere a JSON writer will later see it.
bool IsValidUtf8(std::string_view text);

}  // namespace engine
