#include "analytics/client/json_event_data_serializer.h"

namespace Lumeno::DataPlatform::Core {

std::string JsonEventDataSerializer::Serialize(const EventData& eventData) {
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    for (const auto& [key, value] : *eventData.data) object[key] = value;
    // Broken UTF-8 from the platform (a device name, say) must not lose the
    // event: such bytes become U+FFFD instead of throwing.
    return object.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace Lumeno::DataPlatform::Core
