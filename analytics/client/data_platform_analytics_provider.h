#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "analytics/client/data_platform_analytics.h"
#include "engine/core/runtime.h"

namespace Lumeno::DataPlatform::Example {

// The client as the game uses it: one per engine runtime, made and initialized
// from the settings asset on first use. When that fails (no asset, no valid
// address) the error is logged once and every later call is dropped and
// returns false; the game never sees an exception.
class DataPlatformAnalyticsProvider : public engine::RuntimeService {
  public:
    // A parameter value in its text form: strings as they are, integers in
    // decimal, booleans as "True" / "False".
    struct Value {
        std::string text;
        Value(std::string s) : text(std::move(s)) {}
        Value(const char* s) : text(s) {}
        Value(bool b) : text(b ? "True" : "False") {}
        Value(int i) : text(std::to_string(i)) {}
        Value(long i) : text(std::to_string(i)) {}
        Value(long long i) : text(std::to_string(i)) {}
        Value(unsigned i) : text(std::to_string(i)) {}
    };
    using Parameters = std::vector<std::pair<std::string, Value>>;

    DataPlatformAnalyticsProvider();
    static DataPlatformAnalyticsProvider& Instance();

    bool IsInitialized() const { return _analytics != nullptr; }
    bool SetUserId(const std::string& userId);
    // Events are made and kept from the start but leave the device only once
    // this is true (the app's word that the user has agreed).
    bool SetSendingAllowed(bool allowed);
    bool SendEventCustom(const std::string& eventName, const Parameters& parameters);
    bool SendEventCustom(const std::string& eventName) { return SendEventCustom(eventName, {}); }

    DataPlatformAnalytics* Analytics() const { return _analytics.get(); }

  private:
    void Initialize();
    bool Usable();

    std::unique_ptr<DataPlatformAnalytics> _analytics;
    bool _reportedUnusable = false;
};

}  // namespace Lumeno::DataPlatform::Example
