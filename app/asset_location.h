#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace app {

// Where the game's assets are: the folder given on the command line, else the
// installed place next to the program (PREFIX/share/polyanka for PREFIX/bin),
// else the build tree's (an `assets` link next to the program, then the source
// folder the program was built from).
struct AssetLocation {
    std::filesystem::path Folder;  // empty when none of the candidates exists
    std::vector<std::filesystem::path> Tried;
};

// `program` is the running program's path; `builtFrom` the source assets folder.
AssetLocation FindAssets(const std::string& given, const std::filesystem::path& program,
                         const std::filesystem::path& builtFrom);

// The running program's path (from the system), else `argv0` as given.
std::filesystem::path ProgramPath(const char* argv0);

// The line to print when no folder was found, naming each place looked in.
std::string NoAssetsMessage(const AssetLocation& location);

}  // namespace app
