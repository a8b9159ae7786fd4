/*
 * Returns the stored id or, when there is none, generates one, lower-cases it, splits it with
 * hyphens and flushes it to the store for later runs.
 */
#include "analytics/game/installation_id.h"

#include <cctype>

#include "analytics/client/guid_generator.h"
#include "engine/core/runtime.h"

std::string InstallationId::Get() {
    std::string id = engine::Prefs::GetString(Key);
    if (!id.empty()) return id;
    std::string hex = Lumeno::DataPlatform::Core::GUIDGenerator::Generate();
    for (char& c : hex) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // Needs at least 20 generated characters; with fewer, substr throws before anything is stored.
    id = hex.substr(0, 8) + "-" + hex.substr(8, 4) + "-" + hex.substr(12, 4) + "-" + hex.substr(16, 4) + "-" +
         hex.substr(20);
    engine::Prefs::SetString(Key, id);
    engine::Prefs::Save();
    return id;
}
