#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Lumeno::DataPlatform::Core {

// How much a cache keeps at most: when a new event would go past either
// bound, the oldest events are dropped (a service gone for good must not fill
// the device).
struct CacheLimits {
    static constexpr size_t MaxEvents = 10000;
    static constexpr size_t MaxBytes = 5 * 1024 * 1024;  // of event texts
    // RejectedEvents.txt, the events the service refused for good.
    static constexpr size_t MaxRejectedBytes = 1024 * 1024;
};

// Unsent events by id. Main thread only.
class IEventCache {
  public:
    virtual ~IEventCache() = default;
    // Run once when the events left by earlier runs have been loaded.
    virtual std::function<void()>& OnUnsentEventsLoaded() = 0;
    // The events left by earlier runs are in (or there are none to load).
    virtual bool IsLoaded() const = 0;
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
    // Something that records these events as delivered right away, from any
    // thread, for the sender to run the moment the service has accepted
    // them: a kill before the main thread hears of it then does not send them
    // again at the next start. Remove still follows on the main thread (and
    // writes nothing twice). Empty when there is nothing to record.
    virtual std::function<void()> DeliveryRecorder(const std::vector<std::string>& eventIds) {
        (void)eventIds;
        return {};
    }
    virtual void Dispose() = 0;
};

}  // namespace Lumeno::DataPlatform::Core
