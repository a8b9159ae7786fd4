#pragma once

#include <chrono>
#include <filesystem>
#include <string>

namespace app {

// $XDG_DATA_HOME/polyanka, else ~/.local/share/polyanka, unless a folder is given.
std::filesystem::path ResolveDataDir(const std::string& given);
// Makes the data folder when missing; empty when it is there to use, else
// what is wrong (a parent that cannot be searched, a file in its place...).
// Never throws.
std::string DataDirProblem(const std::filesystem::path& dir);
// Parses "2024-05-31T08:05:09Z" (fraction and offset optional). False when malformed.
bool ParseIsoUtc(const std::string& text, std::chrono::system_clock::time_point& out);

}  // namespace app
