/*
 * Builds the sender, the core and the lifecycle object, connects them, and takes them apart again.
 * Initialize has to run first, since the other calls are passed straight to the core and throw
 * std::logic_error without one.
 */
#include "analytics/client/data_platform_analytics.h"

#include <stdexcept>

#include "engine/core/game_object.h"

namespace Lumeno::DataPlatform {

DataPlatformAnalytics::~DataPlatformAnalytics() {
    // Normally the lifecycle object went first (the app closed); when the
    // client goes on its own, the object must not keep a dangling core.
    if (auto* lifecycle = _lifecycleObject.Get()) {
        lifecycle->Initialize(nullptr);
        engine::GameObject::Destroy(lifecycle->GetGameObject());
    }
    // The core is disposed before the sender it was given, and freed last. Both are null if
    // Initialize never succeeded.
    if (_impl) _impl->Dispose();
    if (_sender) _sender->Dispose();
    _impl.reset();
}

void DataPlatformAnalytics::Initialize(const std::string& apiKey, const std::string& host) {
    auto sender = std::make_shared<Core::Net::HttpEventSender>();
    sender->Initialization(apiKey, host);
    auto impl = std::make_unique<Core::DataPlatformAnalyticsImpl>();
    impl->Initialize(sender);
    auto* object = engine::GameObject::Create("DataPlatformAnalytics");
    auto* lifecycle = object->AddComponent<Core::DataPlatformUnityObject>();
    // The component gets a plain pointer; it stays valid when `impl` is moved below, because the
    // move hands over the same object.
    lifecycle->Initialize(impl.get());
    // Members are set last, so a throw from Initialization leaves them as they were.
    _sender = std::move(sender);
    _impl = std::move(impl);
    _lifecycleObject = lifecycle;
}

void DataPlatformAnalytics::SetUserProperty(const std::string& key, const std::string& value) {
    if (!_impl) throw std::logic_error("DataPlatform Analytics is not initialized");
    _impl->SetUserProperty(key, value);
}

void DataPlatformAnalytics::SetSendingAllowed(bool allowed) {
    if (!_impl) throw std::logic_error("DataPlatform Analytics is not initialized");
    _impl->SetSendingAllowed(allowed);
}

void DataPlatformAnalytics::SendEvent(EventData data) {
    if (!_impl) throw std::logic_error("DataPlatform Analytics is not initialized");
    _impl->SendEvent(data);
}

}  // namespace Lumeno::DataPlatform
