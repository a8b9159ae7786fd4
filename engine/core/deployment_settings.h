#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace engine {

// Values that differ per deployment (publisher site and mailboxes, store id,
// promotional link, analytics key and address template). Shipped defaults
// live in assets/resources/Deployment.json; a file given with --config
// overrides them key by key. Nothing of this is written in code.
class DeploymentSettings {
  public:
    // Reads a flat JSON object of strings; unknown keys are kept, a broken file
    // is reported and ignored. Returns false when the file could not be used.
    static bool LoadFile(const std::filesystem::path& file);
    static bool LoadText(const std::string& json, const std::string& origin);
    static std::string Get(const std::string& key, const std::string& fallback = "");
    static bool Has(const std::string& key);
    static void Set(const std::string& key, const std::string& value);
    static void Clear();

  private:
    static std::map<std::string, std::string>& Values();
};

}  // namespace engine
