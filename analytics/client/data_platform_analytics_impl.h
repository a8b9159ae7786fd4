#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "analytics/client/async_task.h"
#include "analytics/client/event_data.h"
#include "analytics/client/i_event_builder.h"
#include "analytics/client/i_event_cache.h"
#include "analytics/client/i_event_sender.h"
#include "analytics/client/json_event_data_serializer.h"
#include "analytics/client/task_scope.h"

namespace Lumeno::DataPlatform::Core {

// The analytics core: completes each event with the user properties and the
// standard fields, stores it in the cache before anything is sent, posts it,
// and drops it from the cache only once the service has accepted it. Every
// failure starts a retry pass over all unsent events that are not in flight,
// in batches of MaxEventAtOnce. Main thread only: each await resumes there.
class DataPlatformAnalyticsImpl {
  public:
    static constexpr int MaxEventAtOnce = 10;
    static constexpr const char* SessionIdKey = "session_id";
    static constexpr const char* FirstLaunchKey = "first_launch";

    DataPlatformAnalyticsImpl() = default;
    ~DataPlatformAnalyticsImpl();
    DataPlatformAnalyticsImpl(const DataPlatformAnalyticsImpl&) = delete;
    DataPlatformAnalyticsImpl& operator=(const DataPlatformAnalyticsImpl&) = delete;

    // Wires the parts with the file cache of the current runtime's persistent
    // data directory (loading of earlier runs' events starts here).
    void Initialize(std::shared_ptr<Net::IEventSender> eventSender);
    // The same with a cache of the caller's choice.
    void Initialize(std::shared_ptr<Net::IEventSender> eventSender, std::unique_ptr<IEventCache> eventCache);

    // A new session id; the first session of the installation also carries
    // "first_launch": "true".
    void StartSession();
    void SetUserProperty(const std::string& key, const std::string& value);
    void RemoveUserProperty(const std::string& key);
    // Builds (in place), stores and sends the event.
    void SendEvent(EventData& eventData);
    void Dispose();

    const EventData::DataMap& UserParams() const { return _userParams; }
    IEventCache* EventCache() const { return _eventCache.get(); }
    bool IsLocked(const std::string& eventId) const { return _locked.count(eventId) != 0; }
    size_t LockedCount() const;
    // Retry passes started so far (a measure of how hard a dead service is hit).
    size_t RetryPasses() const { return _retryPasses; }

  private:
    AsyncTask Sending(std::string eventId, std::string eventData);
    AsyncTask Sending(std::vector<std::string> eventIds, std::vector<std::string> eventDatas);
    AsyncTask RetryPass();
    void RetrySending();
    void OnUnsentEventsLoaded();
    void Lock(const std::string& eventId) { ++_locked[eventId]; }
    void Unlock(const std::string& eventId);

    EventData::DataMap _userParams;
    // Ids now in flight, each with how many sends hold it.
    std::unordered_map<std::string, int> _locked;
    JsonEventDataSerializer _jsonEventDataSerializer;
    std::shared_ptr<Net::IEventSender> _eventSender;
    std::unique_ptr<IEventCache> _eventCache;
    std::unique_ptr<IEventBuilder> _eventBuilder;
    size_t _retryPasses = 0;
    TaskScope _tasks;  // last: its routines go before the parts they use
};

}  // namespace Lumeno::DataPlatform::Core
