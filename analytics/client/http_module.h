#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "analytics/client/http_client.h"

namespace Lumeno::DataPlatform::Core::Net {

// The table the HTTP module (polyanka_http.so, libcurl behind it) hands to the
// program. Abi comes first and changes whenever anything here or in
// IHttpClient, IHttpClient::Request or SendingResult does, so a module left
// over from another build is refused instead of called.
struct HttpModule {
    static constexpr uint32_t kAbi = 1;
    static constexpr const char* kFile = "polyanka_http.so";
    static constexpr const char* kEntry = "polyanka_http_module";

    uint32_t Abi = kAbi;
    // A client the caller owns; `secrets` are blanked out of every error text.
    IHttpClient* (*CreateClient)(std::chrono::milliseconds headersTimeout,
                                 std::vector<std::string> secrets) = nullptr;
    // The pieces of an address as the client's URL parser reads them (see
    // CurlMultiClient::AddressParts).
    std::vector<std::string> (*AddressParts)(const std::string& url) = nullptr;

    // Every function is there (for engine::LoadableModule::Load).
    static bool Complete(const void* table) {
        auto* m = static_cast<const HttpModule*>(table);
        return m->CreateClient && m->AddressParts;
    }
};

}  // namespace Lumeno::DataPlatform::Core::Net
