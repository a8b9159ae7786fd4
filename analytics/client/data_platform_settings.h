#pragma once

#include <optional>
#include <string>

namespace Lumeno::DataPlatform::Example {

// The client's settings asset ("DataPlatformSettings" in the resources). The
// key and the address template are deployment values: the asset holds the
// shipped ones and the deployment settings file may override them with
// "analytics_api_key" and "analytics_base_uri".
class DataPlatformSettings {
  public:
    static constexpr const char* AssetName = "DataPlatformSettings";
    static constexpr const char* ApiKeyOverride = "analytics_api_key";
    static constexpr const char* BaseUriOverride = "analytics_base_uri";

    std::string apiKeyDev;   // not used by the code
    std::string apiKeyProd;  // the key sent
    std::string baseUri;     // the service address with "{API_KEY}" where the key belongs

    const std::string& BaseUri() const { return baseUri; }
    const std::string& ApiKey() const { return apiKeyProd; }

    // Reads the asset and applies the deployment overrides. Nothing (and the
    // reason in `error`) when the asset is missing or is not a JSON object.
    static std::optional<DataPlatformSettings> Load(std::string* error = nullptr);
    // Throws nlohmann::json::exception for broken text.
    static DataPlatformSettings FromJson(const std::string& text);
    void ApplyDeploymentOverrides();
};

}  // namespace Lumeno::DataPlatform::Example
