#include "analytics/client/data_platform_analytics_impl.h"

#include "analytics/client/default_event_builder.h"
#include "analytics/client/file_event_cache.h"
#include "analytics/client/guid_generator.h"
#include "engine/core/app_info.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace Lumeno::DataPlatform::Core {

DataPlatformAnalyticsImpl::~DataPlatformAnalyticsImpl() = default;

void DataPlatformAnalyticsImpl::Initialize(std::shared_ptr<Net::IEventSender> eventSender) {
    auto cache = std::make_unique<FileEventCache>(engine::Application::PersistentDataPath(),
                                                  engine::Runtime::Current().Dispatcher());
    Initialize(std::move(eventSender), std::move(cache));
}

void DataPlatformAnalyticsImpl::Initialize(std::shared_ptr<Net::IEventSender> eventSender,
                                           std::unique_ptr<IEventCache> eventCache) {
    _userParams.clear();
    _eventSender = std::move(eventSender);
    _eventCache = std::move(eventCache);
    _eventCache->OnUnsentEventsLoaded() = [this] { OnUnsentEventsLoaded(); };
    _eventBuilder = std::make_unique<DefaultEventBuilder>();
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
    _tasks.Spawn(Sending(std::move(id), std::move(json)));
}

void DataPlatformAnalyticsImpl::Dispose() {
    if (_eventCache) _eventCache->Dispose();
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
    Lock(eventId);
    Net::SendingResult result = co_await _eventSender->Send(eventData);
    Unlock(eventId);
    if (result.IsSuccess()) {
        _eventCache->Remove(eventId);
    } else {
        engine::Log::Warning("DataPlatform Analytics event sending error: " + result.ErrorText());
        RetrySending();
    }
}

AsyncTask DataPlatformAnalyticsImpl::Sending(std::vector<std::string> eventIds,
                                             std::vector<std::string> eventDatas) {
    for (auto& id : eventIds) Lock(id);
    Net::SendingResult result = co_await _eventSender->Send(eventDatas);
    for (auto& id : eventIds) Unlock(id);
    if (result.IsSuccess()) {
        for (auto& id : eventIds) _eventCache->Remove(id);
    } else {
        engine::Log::Warning("DataPlatform Analytics event sending error: " + result.ErrorText());
        RetrySending();
    }
}

void DataPlatformAnalyticsImpl::RetrySending() {
    ++_retryPasses;
    _tasks.Spawn(RetryPass());
}

// Walks a snapshot of the unsent ids taken at the start, so events added or
// delivered while a batch is out never disturb the walk: an id delivered
// meanwhile is skipped (its text is gone), one added meanwhile waits for the
// next pass.
AsyncTask DataPlatformAnalyticsImpl::RetryPass() {
    std::vector<std::string> ids, texts;
    for (const std::string& id : _eventCache->UnsentEventIds()) {
        if (_locked.count(id)) continue;
        const std::string* text = _eventCache->Find(id);
        if (!text) continue;
        ids.push_back(id);
        texts.push_back(*text);
        if (ids.size() == static_cast<size_t>(MaxEventAtOnce)) {
            co_await Sending(std::move(ids), std::move(texts));
            ids.clear();
            texts.clear();
        }
    }
    if (!ids.empty()) co_await Sending(std::move(ids), std::move(texts));
}

void DataPlatformAnalyticsImpl::OnUnsentEventsLoaded() {
    RetrySending();
}

}  // namespace Lumeno::DataPlatform::Core
