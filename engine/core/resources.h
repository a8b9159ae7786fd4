#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// Assets addressed by name. Named resources (settings assets) live in
// assets/resources/<name>.json; other assets by their path under assets/.
class Resources {
  public:
    static std::filesystem::path AssetsRoot();
    static std::filesystem::path PathOf(const std::string& relative);
    // The text of assets/resources/<name>.json, or nothing when it is missing.
    static std::optional<std::string> LoadText(const std::string& name);
    static std::optional<std::string> ReadFile(const std::filesystem::path& path);
};

}  // namespace engine
