#pragma once

#include "analytics/client/event_data.h"

namespace Lumeno::DataPlatform::Core {

// Completes an event in place with the user properties and standard fields.
class IEventBuilder {
  public:
    virtual ~IEventBuilder() = default;
    virtual void Build(EventData& eventData, const EventData::DataMap& userParams) = 0;
};

}  // namespace Lumeno::DataPlatform::Core
