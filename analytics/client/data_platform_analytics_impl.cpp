#include "analytics/client/data_platform_analytics_impl.h"

#include <random>
#include <thread>

#include "analytics/client/default_event_builder.h"
#include "analytics/client/file_event_cache.h"
#include "analytics/client/guid_generator.h"
#include "analytics/client/runtime_event_cache.h"
#include "engine/core/app_info.h"
#include "engine/core/log.h"
#include "engine/core/main_thread_dispatcher.h"
#include "engine/core/runtime.h"

namespace Lumeno::DataPlatform::Core {

namespace {

// An answer that blames the body itself (malformed, too large, not
// acceptable): sending the same events again can never succeed. Every other
// refusal (a wrong key, a wrong address, a service being moved: 401, 403,
// 404, 410...) says something about the service or its setup, which can be
// mended, so the events wait for it.
bool IsRefusal(const Net::SendingResult& r) {
    return r.IsServerError() && r.StatusCode &&
           (*r.StatusCode == 400 || *r.StatusCode == 413 || *r.StatusCode == 422);
}

}  // namespace

DataPlatformAnalyticsImpl::~DataPlatformAnalyticsImpl() = default;

void DataPlatformAnalyticsImpl::Initialize(std::shared_ptr<Net::IEventSender> eventSender) {
    // No data folder (the game could not use it): this run's events live in
    // memory, and the earlier runs' wait on disk for a run that can record
    // their delivery.
    const std::filesystem::path& dir = engine::Application::PersistentDataPath();
    std::unique_ptr<IEventCache> cache;
    if (dir.empty())
        cache = std::make_unique<RuntimeEventCache>();
    else
        cache = std::make_unique<FileEventCache>(dir, engine::Runtime::Current().Dispatcher());
    Initialize(std::move(eventSender), std::move(cache));
}

void DataPlatformAnalyticsImpl::Initialize(std::shared_ptr<Net::IEventSender> eventSender,
                                           std::unique_ptr<IEventCache> eventCache) {
    _userParams.clear();
    _eventSender = std::move(eventSender);
    _eventCache = std::move(eventCache);
    _eventCache->OnUnsentEventsLoaded() = [this] { OnUnsentEventsLoaded(); };
    _eventBuilder = std::make_unique<DefaultEventBuilder>();
    if (engine::Runtime::HasCurrent()) _dispatcher = &engine::Runtime::Current().Dispatcher();
    if (!_jitter) {
        auto engine = std::make_shared<std::minstd_rand>(std::random_device{}());
        _jitter = [engine] { return std::uniform_real_distribution<double>(0, 1)(*engine); };
    }
}

void DataPlatformAnalyticsImpl::StartSession() {
    SetUserProperty(SessionIdKey, GUIDGenerator::Generate());
    engine::SettingsStore& store = engine::Runtime::Current().Settings();
    if (store.GetInt(FirstLaunchKey, 0) != 0) {
        RemoveUserProperty(FirstLaunchKey);
    } else {
        SetUserProperty(FirstLaunchKey, "true");
        store.SetInt(FirstLaunchKey, 1);
    }
}

void DataPlatformAnalyticsImpl::SetUserProperty(const std::string& key, const std::string& value) {
    _userParams[key] = value;
}

void DataPlatformAnalyticsImpl::RemoveUserProperty(const std::string& key) {
    _userParams.erase(key);
}

void DataPlatformAnalyticsImpl::SendEvent(EventData& eventData) {
    _eventBuilder->Build(eventData, _userParams);
    std::string json = _jsonEventDataSerializer.Serialize(eventData);
    std::string id = eventData.EventId();
    _eventCache->Add(id, json);
    if (_sendingAllowed) _tasks.Spawn(Sending(std::move(id), std::move(json)));
}

void DataPlatformAnalyticsImpl::SetSendingAllowed(bool allowed) {
    if (allowed == _sendingAllowed) return;
    _sendingAllowed = allowed;
    // The earlier runs' events come first; until they are in, their loading
    // starts the pass.
    if (allowed && _eventCache && _eventCache->IsLoaded()) RetrySending();
}

void DataPlatformAnalyticsImpl::Dispose() {
    if (_closing) return;
    _closing = true;
    // An answer that arrives after the cache has closed could no longer be
    // recorded, and the event would go out again at the next start. The wait
    // is bounded: a service that hangs must not hold the quit.
    if (_dispatcher) {
        const auto until = std::chrono::steady_clock::now() + QuitWait;
        while (LockedCount() > 0 && std::chrono::steady_clock::now() < until) {
            if (_dispatcher->Drain() == 0) std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    FlushRepeatedWarning();
    if (_eventCache) _eventCache->Dispose();
}

std::optional<std::chrono::steady_clock::time_point> DataPlatformAnalyticsImpl::RetryDue() const {
    if (!_retryWaiting) return std::nullopt;
    return _retryDue;
}

size_t DataPlatformAnalyticsImpl::LockedCount() const {
    size_t n = 0;
    for (auto& [id, holds] : _locked) n += static_cast<size_t>(holds);
    return n;
}

void DataPlatformAnalyticsImpl::Unlock(const std::string& eventId) {
    auto it = _locked.find(eventId);
    if (it != _locked.end() && --it->second == 0) _locked.erase(it);
}

AsyncTask DataPlatformAnalyticsImpl::Sending(std::string eventId, std::string eventData) {
    // Built before the await: GCC cannot take brace lists inside one.
    Outcome outcome = Outcome::Failed;
    std::vector<std::string> ids(1, std::move(eventId));
    std::vector<std::string> texts(1, std::move(eventData));
    co_await Sending(std::move(ids), std::move(texts), outcome);
}

AsyncTask DataPlatformAnalyticsImpl::Sending(std::vector<std::string> eventIds,
                                             std::vector<std::string> eventDatas, Outcome& outcome) {
    for (auto& id : eventIds) Lock(id);
    // One await per statement: GCC miscompiles co_await inside ?:.
    Net::SendingResult result;
    std::function<void()> record = _eventCache->DeliveryRecorder(eventIds);
    if (record)
        result = co_await _eventSender->Send(eventDatas, std::move(record));
    else if (eventDatas.size() == 1)
        result = co_await _eventSender->Send(eventDatas.front());
    else
        result = co_await _eventSender->Send(eventDatas);
    for (auto& id : eventIds) Unlock(id);
    if (result.IsSuccess()) {
        for (auto& id : eventIds) _eventCache->Remove(id);
        OnAnswered();
        outcome = Outcome::Delivered;
    } else if (IsRefusal(result) && eventIds.size() == 1) {
        _eventCache->Reject(eventIds.front(), *result.StatusCode);
        OnAnswered();
        outcome = Outcome::Delivered;
    } else if (IsRefusal(result)) {
        // One event of the batch may be what the service objects to: find it
        // by sending them one by one, so the others go through.
        OnAnswered();
        co_await SendApart(std::move(eventIds), std::move(eventDatas), outcome);
    } else {
        Warn("DataPlatform Analytics event sending error: " + result.ErrorText());
        OnFailure(result);
        outcome = Outcome::Failed;
    }
}

AsyncTask DataPlatformAnalyticsImpl::SendApart(std::vector<std::string> eventIds,
                                               std::vector<std::string> eventDatas, Outcome& outcome) {
    outcome = Outcome::Delivered;
    for (size_t i = 0; i < eventIds.size(); ++i) {
        // Delivered or taken by another send while this one waited.
        if (!_eventCache->Find(eventIds[i]) || _locked.count(eventIds[i])) continue;
        Outcome one = Outcome::Failed;
        std::vector<std::string> id(1, eventIds[i]), text(1, eventDatas[i]);
        co_await Sending(std::move(id), std::move(text), one);
        if (one == Outcome::Failed) {
            outcome = Outcome::Failed;
            co_return;
        }
    }
}

void DataPlatformAnalyticsImpl::OnAnswered() {
    _backoff.OnSuccess();
    FlushRepeatedWarning();
    _lastWarning.clear();
}

void DataPlatformAnalyticsImpl::OnFailure(const Net::SendingResult& result) {
    // One wait at a time: the failures of sends already out while a pass is
    // waiting say nothing new about the service.
    if (_closing || _retryWaiting) return;
    const auto wait = _backoff.OnFailure(result.RetryAfterSeconds, _jitter ? _jitter() : 0.0);
    if (wait.count() == 0 || !_dispatcher) {
        RetrySending();
        return;
    }
    _retryWaiting = true;
    _retryDue = _clock() + wait;
    WatchRetryDue();
}

// Looks once a frame (through the dispatcher, which the frame loop drains)
// whether the waiting pass is due; costs one small closure a frame.
void DataPlatformAnalyticsImpl::WatchRetryDue() {
    std::weak_ptr<int> life = _life;
    _dispatcher->Post([this, life] {
        if (!life.lock() || !_retryWaiting || _closing) return;
        if (_clock() < _retryDue) {
            WatchRetryDue();
            return;
        }
        _retryWaiting = false;
        RetrySending();
    });
}

void DataPlatformAnalyticsImpl::Warn(const std::string& text) {
    if (text == _lastWarning) {
        ++_warningRepeats;
        return;
    }
    FlushRepeatedWarning();
    _lastWarning = text;
    engine::Log::Warning(text);
}

void DataPlatformAnalyticsImpl::FlushRepeatedWarning() {
    if (_warningRepeats == 0) return;
    engine::Log::Warning(_lastWarning + " (repeated " + std::to_string(_warningRepeats) + " more times)");
    _warningRepeats = 0;
}

void DataPlatformAnalyticsImpl::RetrySending() {
    if (_closing || !_sendingAllowed) return;
    ++_retryPasses;
    _tasks.Spawn(RetryPass());
}

// Walks a snapshot of the unsent ids taken at the start, so events added or
// delivered while a batch is out never disturb the walk: an id delivered
// meanwhile is skipped (its text is gone), one added meanwhile waits for the
// next pass. The pass ends at its first failed batch: the next pass, after
// the backoff, takes the rest.
AsyncTask DataPlatformAnalyticsImpl::RetryPass() {
    std::vector<std::string> ids, texts;
    Outcome outcome = Outcome::Delivered;
    for (const std::string& id : _eventCache->UnsentEventIds()) {
        if (_locked.count(id)) continue;
        const std::string* text = _eventCache->Find(id);
        if (!text) continue;
        ids.push_back(id);
        texts.push_back(*text);
        if (ids.size() == static_cast<size_t>(MaxEventAtOnce)) {
            co_await Sending(std::move(ids), std::move(texts), outcome);
            if (outcome == Outcome::Failed || _closing) co_return;
            ids.clear();
            texts.clear();
        }
    }
    if (!ids.empty()) co_await Sending(std::move(ids), std::move(texts), outcome);
}

void DataPlatformAnalyticsImpl::OnUnsentEventsLoaded() {
    RetrySending();
}

}  // namespace Lumeno::DataPlatform::Core
