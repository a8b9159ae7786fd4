#pragma once

#include <functional>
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
    // The same; `onAccepted` runs as soon as the service has accepted the
    // request, on whichever thread learns it first and before the result
    // reaches the caller, so that the delivery can be recorded at once. A
    // sender that cannot do that never runs it (the caller records the
    // delivery when the result comes).
    virtual SendOperation Send(const std::vector<std::string>& eventDatas, std::function<void()> onAccepted) {
        (void)onAccepted;
        return eventDatas.size() == 1 ? Send(eventDatas.front()) : Send(eventDatas);
    }
};

}  // namespace Lumeno::DataPlatform::Core::Net
