/*
 * Keeps one process-wide map of text settings, filled from JSON and accessed under a single mutex.
 * Each load overwrites matching keys and leaves the rest, so the order of loading sets precedence:
 * defaults first, overrides after.
 */
#include "engine/core/deployment_settings.h"

#include <mutex>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/resources.h"

namespace engine {

namespace {
std::mutex g_mutex;
}

// Hands out the shared map itself, so callers must hold g_mutex for as long as they use the
// reference.
std::map<std::string, std::string>& DeploymentSettings::Values() {
    static std::map<std::string, std::string> values;
    return values;
}

bool DeploymentSettings::LoadText(const std::string& text, const std::string& origin) {
    // With exceptions turned off, a syntax error gives a discarded value. It is rejected before
    // the map is touched, so earlier settings survive.
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        Log::Error("Deployment settings " + origin + " are not a JSON object; ignored");
        return false;
    }
    std::lock_guard lock(g_mutex);
    for (auto& [key, value] : doc.items()) {
        if (value.is_string())
            Values()[key] = value.get<std::string>();
        else
            Log::Warning("Deployment setting " + key + " in " + origin + " is not a text; ignored");
    }
    return true;
}

bool DeploymentSettings::LoadFile(const std::filesystem::path& file) {
    auto text = Resources::ReadFile(file);
    if (!text) {
        Log::Error("Deployment settings file " + file.string() + " cannot be read");
        return false;
    }
    return LoadText(*text, file.string());
}

std::string DeploymentSettings::Get(const std::string& key, const std::string& fallback) {
    std::lock_guard lock(g_mutex);
    auto it = Values().find(key);
    // Returned by value, so the text stays valid after the lock is released.
    return it == Values().end() ? fallback : it->second;
}

bool DeploymentSettings::Has(const std::string& key) {
    std::lock_guard lock(g_mutex);
    return Values().count(key) > 0;
}

void DeploymentSettings::Set(const std::string& key, const std::string& value) {
    std::lock_guard lock(g_mutex);
    Values()[key] = value;
}

void DeploymentSettings::Clear() {
    std::lock_guard lock(g_mutex);
    Values().clear();
}

}  // namespace engine
