/*
 * Keeps the first-launch flag as a small JSON text in the settings store, and reads it back so
 * that unusable data leaves the current value alone.
 */
#include "analytics/game/save_analityc_systeam.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/runtime.h"

std::string SaveAnalitycSysteam::ToJson() const {
    return nlohmann::json{{"Analityc", Analityc}}.dump();
}

void SaveAnalitycSysteam::Save() const {
    engine::Prefs::SetString(key, ToJson());
    engine::Prefs::Save();
}

void SaveAnalitycSysteam::Load() {
    if (!engine::Prefs::HasKey(key)) return;
    try {
        nlohmann::json j = nlohmann::json::parse(engine::Prefs::GetString(key));
        // Valid JSON of another shape, such as {"Analityc":1}, is passed over without a warning.
        if (j.is_object() && j.contains("Analityc") && j["Analityc"].is_boolean())
            Analityc = j["Analityc"].get<bool>();
    } catch (const nlohmann::json::exception&) {
        engine::Log::Warning(std::string("Stored ") + key + " is not valid JSON; keeping the defaults");
    }
}
