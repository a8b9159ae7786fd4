#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "analytics/client/async_task.h"
#include "analytics/client/event_data.h"
#include "analytics/client/i_event_builder.h"
#include "analytics/client/i_event_cache.h"
#include "analytics/client/i_event_sender.h"
#include "analytics/client/json_event_data_serializer.h"
#include "analytics/client/retry_backoff.h"
#include "analytics/client/task_scope.h"

namespace engine {
class MainThreadDispatcher;
}

namespace Lumeno::DataPlatform::Core {

// The analytics core: completes each event with the user properties and the
// standard fields, stores it in the cache before anything is sent, posts it,
// and drops it from the cache only once the service has accepted it. A
// failure leads to a retry pass over all unsent events that are not in
// flight, in batches of MaxEventAtOnce: at once after the first failure, then
// after a growing wait (RetryBackoff) while the service keeps failing; a pass
// stops at its first failed batch. A batch the service refuses for its body
// (400, 413, 422) is sent again event by event, and an event refused on its
// own is set aside by the cache, so one bad event never holds back the
// others; every other refusal keeps the events for a later pass. The same
// warning repeated is logged once, then counted.
//
// Nothing is sent until the app allows it (SetSendingAllowed; a children's
// app allows it once a parent has accepted the privacy terms). Events made
// before are built and cached as always, with their own times, and go out in
// the order they were made as soon as sending is allowed.
// Main thread only: each await resumes there.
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
    // Builds (in place), stores and sends the event (sending only once it is
    // allowed).
    void SendEvent(EventData& eventData);
    // Whether events may leave the device; false until told. Allowing it
    // starts a pass over every kept event (once the earlier runs' events are
    // loaded). Forbidding it starts no new send; those already out finish.
    void SetSendingAllowed(bool allowed);
    bool SendingAllowed() const { return _sendingAllowed; }
    // Waits up to QuitWait for the answers of requests in flight, so that a
    // delivery at quit is recorded and not sent again at the next start, then
    // closes the cache. No new pass starts from here on.
    void Dispose();
    static constexpr std::chrono::milliseconds QuitWait{1000};

    // Tests drive the retry waits with a clock and jitter of their own.
    using Clock = std::function<std::chrono::steady_clock::time_point()>;
    void SetClock(Clock clock) { _clock = std::move(clock); }
    void SetJitter(std::function<double()> jitter) { _jitter = std::move(jitter); }
    // When the next pass is due, if one is waiting.
    std::optional<std::chrono::steady_clock::time_point> RetryDue() const;
    const RetryBackoff& Backoff() const { return _backoff; }

    const EventData::DataMap& UserParams() const { return _userParams; }
    IEventCache* EventCache() const { return _eventCache.get(); }
    bool IsLocked(const std::string& eventId) const { return _locked.count(eventId) != 0; }
    size_t LockedCount() const;
    // Retry passes started so far (a measure of how hard a dead service is hit).
    size_t RetryPasses() const { return _retryPasses; }

  private:
    enum class Outcome { Delivered, Failed };
    AsyncTask Sending(std::string eventId, std::string eventData);
    AsyncTask Sending(std::vector<std::string> eventIds, std::vector<std::string> eventDatas,
                      Outcome& outcome);
    AsyncTask SendApart(std::vector<std::string> eventIds, std::vector<std::string> eventDatas,
                        Outcome& outcome);
    AsyncTask RetryPass();
    void RetrySending();
    void OnFailure(const Net::SendingResult& result);
    void OnAnswered();
    void WatchRetryDue();
    void Warn(const std::string& text);
    void FlushRepeatedWarning();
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
    RetryBackoff _backoff;
    bool _retryWaiting = false;
    std::chrono::steady_clock::time_point _retryDue{};
    bool _closing = false;
    bool _sendingAllowed = false;
    std::string _lastWarning;
    size_t _warningRepeats = 0;
    Clock _clock = [] { return std::chrono::steady_clock::now(); };
    std::function<double()> _jitter;
    engine::MainThreadDispatcher* _dispatcher = nullptr;
    std::shared_ptr<int> _life = std::make_shared<int>(0);  // lets a late retry check find us gone
    TaskScope _tasks;                                       // last: its routines go before the parts they use
};

}  // namespace Lumeno::DataPlatform::Core
