/*
 * Exposes the curl client through one exported C function, whose table carries the ABI number, a
 * factory and the address splitter.
 */
#include "analytics/client/curl/curl_multi_client.h"
#include "analytics/client/http_module.h"

namespace {

using Lumeno::DataPlatform::Core::Net::CurlMultiClient;
using Lumeno::DataPlatform::Core::Net::HttpModule;
using Lumeno::DataPlatform::Core::Net::IHttpClient;

// The caller owns the returned client.
IHttpClient* CreateClient(std::chrono::milliseconds headersTimeout, std::vector<std::string> secrets) {
    return new CurlMultiClient(headersTimeout, std::move(secrets));
}

}  // namespace

extern "C" __attribute__((visibility("default"))) const void* polyanka_http_module() {
    // Static, so the returned pointer stays valid after the call.
    static const HttpModule table{HttpModule::kAbi, &CreateClient, &CurlMultiClient::AddressParts};
    return &table;
}
