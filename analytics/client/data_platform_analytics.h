#pragma once

#include <memory>
#include <string>

#include "analytics/client/data_platform_analytics_impl.h"
#include "analytics/client/data_platform_unity_object.h"
#include "analytics/client/http_event_sender.h"
#include "analytics/client/i_data_platform_analytics.h"
#include "engine/core/object.h"

namespace Lumeno::DataPlatform {

// Wires the client: the HTTP sender, the core with its file cache and the
// lifecycle object that ties them to the app.
class DataPlatformAnalytics : public IDataPlatformAnalytics {
  public:
    DataPlatformAnalytics() = default;
    ~DataPlatformAnalytics() override;
    DataPlatformAnalytics(const DataPlatformAnalytics&) = delete;
    DataPlatformAnalytics& operator=(const DataPlatformAnalytics&) = delete;

    // Throws std::invalid_argument when the address template lacks "API_KEY"
    // (nothing is created then).
    void Initialize(const std::string& apiKey, const std::string& host) override;
    void SetUserProperty(const std::string& key, const std::string& value) override;
    void SendEvent(EventData data) override;
    // See DataPlatformAnalyticsImpl::SetSendingAllowed: nothing leaves the
    // device before this is called with true.
    void SetSendingAllowed(bool allowed);

    Core::DataPlatformAnalyticsImpl* Impl() const { return _impl.get(); }
    Core::DataPlatformUnityObject* LifecycleObject() const { return _lifecycleObject.Get(); }

  private:
    std::shared_ptr<Core::Net::HttpEventSender> _sender;
    std::unique_ptr<Core::DataPlatformAnalyticsImpl> _impl;
    engine::Ref<Core::DataPlatformUnityObject> _lifecycleObject;
};

}  // namespace Lumeno::DataPlatform
