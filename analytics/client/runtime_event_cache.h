#pragma once

#include "analytics/client/i_event_cache.h"
#include "analytics/client/unsent_event_map.h"

namespace Lumeno::DataPlatform::Core {

// Keeps unsent events in memory only, within CacheLimits (the oldest go
// first); nothing survives the run, and it never has earlier events to load.
class RuntimeEventCache : public IEventCache {
  public:
    std::function<void()>& OnUnsentEventsLoaded() override { return _onUnsentEventsLoaded; }
    bool IsLoaded() const override { return true; }
    void Add(const std::string& evetnId, const std::string& eventData) override;
    void Remove(const std::string& eventId) override { _cache.Remove(eventId); }
    // Nothing of this cache outlives the run, the refused event neither.
    void Reject(const std::string& eventId, int) override { _cache.Remove(eventId); }
    std::vector<std::pair<std::string, std::string>> UnsentEvents() const override {
        return _cache.Entries();
    }
    std::vector<std::string> UnsentEventIds() const override { return _cache.Ids(); }
    const std::string* Find(const std::string& eventId) const override { return _cache.Find(eventId); }
    void Dispose() override {}

  private:
    UnsentEventMap _cache;
    size_t _dropped = 0;
    std::function<void()> _onUnsentEventsLoaded;
};

}  // namespace Lumeno::DataPlatform::Core
