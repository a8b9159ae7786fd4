#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

namespace Lumeno::DataPlatform {

// An analytics event: a name and text parameters in the order they were added.
// Copies share one parameter map, as the core completes a record in place.
class EventData {
  public:
    using DataMap = nlohmann::ordered_map<std::string, std::string>;
    static constexpr const char* EventIdKey = "dp_event_id";

    explicit EventData(std::string eventName)
        : eventName(std::move(eventName)), data(std::make_shared<DataMap>()) {}

    // Appends the pair; a key already present keeps its place and takes the
    // new value, and the duplicate is logged.
    EventData& AddData(const std::string& key, const std::string& value);
    // The value under "dp_event_id" ("" before the record is built).
    std::string EventId() const;
    bool Has(const std::string& key) const { return data->find(key) != data->end(); }

    std::string eventName;
    std::shared_ptr<DataMap> data;
};

}  // namespace Lumeno::DataPlatform
