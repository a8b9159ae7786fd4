/*
 * Reads asset files, either by path or by the name of a settings asset, and answers with their
 * whole contents or nothing.
 */
#include "engine/core/resources.h"

#include <fstream>
#include <sstream>

#include "engine/core/app_info.h"

namespace engine {

std::filesystem::path Resources::AssetsRoot() {
    return Application::Info().assetsPath;
}

std::filesystem::path Resources::PathOf(const std::string& relative) {
    return AssetsRoot() / relative;
}

std::optional<std::string> Resources::ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    // An empty file yields an empty string, not nullopt: inserting no characters only sets the
    // fail bit of text.
    text << in.rdbuf();
    return text.str();
}

std::optional<std::string> Resources::LoadText(const std::string& name) {
    // Names never leave the resources folder.
    if (name.empty() || name.find("..") != std::string::npos || name.front() == '/') return std::nullopt;
    return ReadFile(AssetsRoot() / "resources" / (name + ".json"));
}

}  // namespace engine
