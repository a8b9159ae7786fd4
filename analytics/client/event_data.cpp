/*
 * Sets and reads an event's parameters by key, searching the shared map first, so a change made
 * through one copy of the event shows in the others.
 */
#include "analytics/client/event_data.h"

#include "engine/core/log.h"

namespace Lumeno::DataPlatform {

EventData& EventData::AddData(const std::string& key, const std::string& value) {
    auto it = data->find(key);
    if (it != data->end()) {
        engine::Log::Info("Duplicate user property: " + key + " in event: " + eventName);
        it->second = value;
    } else {
        // emplace_back is a plain append that checks no keys; only the search above keeps them
        // unique.
        data->emplace_back(key, value);
    }
    return *this;
}

std::string EventData::EventId() const {
    auto it = data->find(EventIdKey);
    return it == data->end() ? std::string() : it->second;
}

}  // namespace Lumeno::DataPlatform
