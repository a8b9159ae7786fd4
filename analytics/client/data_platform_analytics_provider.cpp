/*
 * Stands between the game and the analytics client, turning a failed setup into a log line and
 * later calls into a false return. The constructor loads the settings and builds the client, which
 * reaches _analytics only after its own Initialize has returned, so a null pointer is the one sign
 * that analytics is unusable. User ids and events pass through Usable(), which reports a missing
 * client at most once.
 */
#include "analytics/client/data_platform_analytics_provider.h"

#include <exception>

#include "analytics/client/data_platform_settings.h"
#include "engine/core/log.h"

namespace Lumeno::DataPlatform::Example {

DataPlatformAnalyticsProvider::DataPlatformAnalyticsProvider() {
    Initialize();
}

DataPlatformAnalyticsProvider& DataPlatformAnalyticsProvider::Instance() {
    return engine::Runtime::Current().Service<DataPlatformAnalyticsProvider>();
}

void DataPlatformAnalyticsProvider::Initialize() {
    std::string error;
    auto settings = DataPlatformSettings::Load(&error);
    if (!settings) {
        engine::Log::Error(error);
        return;
    }
    // As shipped no collection service is named: that is a choice, not a fault,
    // so it is said once and nothing else is logged for it.
    if (settings->ApiKey().empty() && settings->BaseUri().empty()) {
        engine::Log::Info("Analytics is off: no collection service is configured");
        // Set here so that Usable() stays silent afterwards; the two error exits leave it false,
        // and the first event or user id after them adds one warning.
        _reportedUnusable = true;
        return;
    }
    // Held in a local until Initialize succeeds: if it throws, the half-built client is destroyed
    // and _analytics stays null.
    auto analytics = std::make_unique<DataPlatformAnalytics>();
    try {
        analytics->Initialize(settings->ApiKey(), settings->BaseUri());
    } catch (const std::exception& e) {
        engine::Log::Error(e.what());
        return;
    }
    _analytics = std::move(analytics);
}

bool DataPlatformAnalyticsProvider::Usable() {
    if (_analytics) return true;
    if (!_reportedUnusable) {
        _reportedUnusable = true;
        engine::Log::Warning("DataPlatform Analytics is not initialized; events are not sent");
    }
    return false;
}

bool DataPlatformAnalyticsProvider::SetUserId(const std::string& userId) {
    if (!Usable()) return false;
    _analytics->SetUserProperty("user_id", userId);
    return true;
}

bool DataPlatformAnalyticsProvider::SetSendingAllowed(bool allowed) {
    // Tests the pointer instead of calling Usable(), so a consent change neither logs nor uses up
    // the one warning.
    if (!_analytics) return false;
    _analytics->SetSendingAllowed(allowed);
    return true;
}

bool DataPlatformAnalyticsProvider::SendEventCustom(const std::string& eventName,
                                                    const Parameters& parameters) {
    if (!Usable()) return false;
    try {
        EventData data(eventName);
        for (const auto& [key, value] : parameters) data.AddData(key, value.text);
        _analytics->SendEvent(data);
        return true;
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("DataPlatform Analytics event not sent: ") + e.what());
        return false;
    }
}

}  // namespace Lumeno::DataPlatform::Example
