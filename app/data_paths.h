#pragma once

#include <filesystem>
#include <string>

namespace app {

// $XDG_DATA_HOME/polyanka, else ~/.local/share/polyanka, unless a folder is given.
std::filesystem::path ResolveDataDir(const std::string& given);
// Parses "2024-05-31T08:05:09Z" (fraction and offset optional). False when malformed.
bool ParseIsoUtc(const std::string& text, std::chrono::system_clock::time_point& out);

}  // namespace app
