/*
 * Adds events to the in-memory map and turns its refusal of a repeated id into an exception.
 */
#include "analytics/client/runtime_event_cache.h"

#include <stdexcept>

namespace Lumeno::DataPlatform::Core {

void RuntimeEventCache::Add(const std::string& evetnId, const std::string& eventData) {
    if (!_cache.Add(evetnId, eventData)) throw std::invalid_argument("Event is already cached: " + evetnId);
}

}  // namespace Lumeno::DataPlatform::Core
