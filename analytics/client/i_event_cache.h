#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Lumeno::DataPlatform::Core {

// Unsent events by id. Main thread only.
class IEventCache {
  public:
    virtual ~IEventCache() = default;
    // Run once when the events left by earlier runs have been loaded.
    virtual std::function<void()>& OnUnsentEventsLoaded() = 0;
    virtual void Add(const std::string& evetnId, const std::string& eventData) = 0;
    virtual void Remove(const std::string& eventId) = 0;
    // The service refused the event itself (a 4xx for it alone): it leaves the
    // unsent events, is kept aside where it can still be read, and is never
    // sent again.
    virtual void Reject(const std::string& eventId, int statusCode) = 0;
    virtual std::vector<std::pair<std::string, std::string>> UnsentEvents() const = 0;
    // The ids of UnsentEvents in the same order, and the text of one of them
    // (null once delivered): a retry pass walks a snapshot of the ids and reads
    // each text as it gets there.
    virtual std::vector<std::string> UnsentEventIds() const = 0;
    virtual const std::string* Find(const std::string& eventId) const = 0;
    virtual void Dispose() = 0;
};

}  // namespace Lumeno::DataPlatform::Core
