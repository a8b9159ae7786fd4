#pragma once

#include <string>

#include "analytics/client/event_data.h"

namespace Lumeno::DataPlatform {

// The analytics client as the app sees it.
class IDataPlatformAnalytics {
  public:
    virtual ~IDataPlatformAnalytics() = default;
    // The API key and the address template of the collection service.
    virtual void Initialize(const std::string& key, const std::string& value) = 0;
    virtual void SetUserProperty(const std::string& key, const std::string& value) = 0;
    virtual void SendEvent(EventData data) = 0;
};

}  // namespace Lumeno::DataPlatform
