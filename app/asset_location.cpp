/*
 * Builds an ordered list of candidate folders and stops at the first one that has a `resources`
 * directory inside. Each folder tested is recorded in order, so a failed search leaves Folder
 * empty and Tried complete, and the message printed then lists every place.
 */
#include "app/asset_location.h"

namespace app {

namespace fs = std::filesystem;

namespace {

// An assets folder is one that holds the resource tables the game starts from.
bool HoldsAssets(const fs::path& folder) {
    // With an error_code, a missing or unreadable folder counts as false instead of throwing.
    std::error_code ec;
    return fs::is_directory(folder / "resources", ec);
}

}  // namespace

AssetLocation FindAssets(const std::string& given, const fs::path& program, const fs::path& builtFrom) {
    AssetLocation out;
    std::vector<fs::path> candidates;
    if (!given.empty()) {
        // A given folder is the sole candidate: if it holds no assets, the search fails rather
        // than falling back to an installed copy.
        candidates.push_back(given);
    } else {
        const fs::path dir = program.parent_path();
        // For /usr/bin/polyanka this is /usr/share/polyanka.
        candidates.push_back(dir.parent_path() / "share" / "polyanka");
        candidates.push_back(dir / "assets");
        if (!builtFrom.empty()) candidates.push_back(builtFrom);
    }
    for (const fs::path& c : candidates) {
        out.Tried.push_back(c);
        if (HoldsAssets(c)) {
            out.Folder = c;
            break;
        }
    }
    return out;
}

fs::path ProgramPath(const char* argv0) {
    std::error_code ec;
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (!ec && !self.empty()) return self;
    return fs::absolute(argv0 ? argv0 : "polyanka", ec);
}

std::string NoAssetsMessage(const AssetLocation& location) {
    std::string text = "the game's assets were not found; looked in:";
    for (const fs::path& p : location.Tried) text += "\n  " + p.string();
    text += "\n(use --assets DIR)";
    return text;
}

}  // namespace app
