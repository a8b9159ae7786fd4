#pragma once

#include "analytics/client/i_event_data_serializer.h"

namespace Lumeno::DataPlatform::Core {

// The event's parameters as one indented JSON object: members in the map's
// order, every value a JSON string, two-space indent, "\n" between lines and
// none after the closing brace. Non-ASCII text is written as it is (UTF-8).
class JsonEventDataSerializer : public IEventDataSerializer {
  public:
    std::string Serialize(const EventData& eventData) override;
};

}  // namespace Lumeno::DataPlatform::Core
