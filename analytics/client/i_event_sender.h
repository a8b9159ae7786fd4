#pragma once

#include <string>
#include <vector>

#include "analytics/client/send_operation.h"

namespace Lumeno::DataPlatform::Core::Net {

// Posts event texts (opaque JSON objects) to the collection service.
class IEventSender {
  public:
    virtual ~IEventSender() = default;
    virtual void Initialization(const std::string& apiKey, const std::string& host) = 0;
    virtual SendOperation Send(const std::string& eventData) = 0;
    virtual SendOperation Send(const std::vector<std::string>& eventDatas) = 0;
};

}  // namespace Lumeno::DataPlatform::Core::Net
