/*
 * Declares how an event becomes text; the format is the implementation's choice, the event is only
 * read.
 */
#pragma once

#include <string>

#include "analytics/client/event_data.h"

namespace Lumeno::DataPlatform::Core {

class IEventDataSerializer {
  public:
    virtual ~IEventDataSerializer() = default;
    virtual std::string Serialize(const EventData& eventData) = 0;
};

}  // namespace Lumeno::DataPlatform::Core
