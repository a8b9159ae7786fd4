/*
 * Adds events to the in-memory map and evicts from its old end until both limits hold.
 */
#include "analytics/client/runtime_event_cache.h"

#include <stdexcept>

#include "engine/core/log.h"

namespace Lumeno::DataPlatform::Core {

void RuntimeEventCache::Add(const std::string& evetnId, const std::string& eventData) {
    if (!_cache.Add(evetnId, eventData)) throw std::invalid_argument("Event is already cached: " + evetnId);
    size_t dropped = 0;
    // An event whose text alone exceeds MaxBytes evicts everything, itself last; the empty map
    // then ends the loop.
    while (_cache.Size() > CacheLimits::MaxEvents || _cache.Bytes() > CacheLimits::MaxBytes) {
        _cache.Remove(_cache.FrontId());
        ++dropped;
    }
    if (dropped && _dropped == 0)
        engine::Log::Warning(
            "DataPlatform Analytics: the event cache is full; the oldest events are dropped");
    _dropped += dropped;
}

}  // namespace Lumeno::DataPlatform::Core
