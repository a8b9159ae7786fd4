#include "analytics/client/data_platform_settings.h"

#include <nlohmann/json.hpp>

#include "engine/core/deployment_settings.h"
#include "engine/core/resources.h"

namespace Lumeno::DataPlatform::Example {

DataPlatformSettings DataPlatformSettings::FromJson(const std::string& text) {
    nlohmann::json j = nlohmann::json::parse(text);
    if (!j.is_object()) throw nlohmann::json::type_error::create(302, "settings are not a JSON object", &j);
    DataPlatformSettings s;
    s.apiKeyDev = j.value("apiKeyDev", "");
    s.apiKeyProd = j.value("apiKeyProd", "");
    s.baseUri = j.value("baseUri", "");
    return s;
}

void DataPlatformSettings::ApplyDeploymentOverrides() {
    if (engine::DeploymentSettings::Has(ApiKeyOverride))
        apiKeyProd = engine::DeploymentSettings::Get(ApiKeyOverride);
    if (engine::DeploymentSettings::Has(BaseUriOverride))
        baseUri = engine::DeploymentSettings::Get(BaseUriOverride);
}

// As shipped the asset names no collection service (empty key and address): the
// game goes on without analytics and says so once; a deployment gives the real
// values through its settings file. A half-configured service (a key without an
// address, or the reverse) still fails the client's address check as an error.
std::optional<DataPlatformSettings> DataPlatformSettings::Load(std::string* error) {
    auto text = engine::Resources::LoadText(AssetName);
    if (!text) {
        if (error) *error = std::string("The settings asset ") + AssetName + " is missing from the resources";
        return std::nullopt;
    }
    try {
        DataPlatformSettings settings = FromJson(*text);
        settings.ApplyDeploymentOverrides();
        return settings;
    } catch (const nlohmann::json::exception& e) {
        if (error) *error = std::string("The settings asset ") + AssetName + " is broken: " + e.what();
        return std::nullopt;
    }
}

}  // namespace Lumeno::DataPlatform::Example
