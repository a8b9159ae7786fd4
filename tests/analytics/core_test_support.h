#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "analytics/client/data_platform_analytics_impl.h"
#include "analytics/client/file_event_cache.h"
#include "analytics/client/http_event_sender.h"

namespace analytics_test {

// The analytics core wired to a real HTTP sender and the file cache of the
// current runtime, allowed to send (unless `allowed` is false: the consent
// tests). Destroy it before the runtime.
struct CoreClient {
    explicit CoreClient(const std::string& hostTemplate, const std::string& key = "KEY",
                        bool allowed = true) {
        sender = std::make_shared<Lumeno::DataPlatform::Core::Net::HttpEventSender>();
        sender->Initialization(key, hostTemplate);
        core = std::make_unique<Lumeno::DataPlatform::Core::DataPlatformAnalyticsImpl>();
        core->Initialize(sender);
        core->SetSendingAllowed(allowed);
    }
    ~CoreClient() {
        core.reset();
        sender->Dispose();
    }
    Lumeno::DataPlatform::Core::FileEventCache& Cache() const {
        return static_cast<Lumeno::DataPlatform::Core::FileEventCache&>(*core->EventCache());
    }
    void Send(const std::string& name, const std::vector<std::pair<std::string, std::string>>& params = {}) {
        Lumeno::DataPlatform::EventData e(name);
        for (auto& [k, v] : params) e.AddData(k, v);
        core->SendEvent(e);
    }

    std::shared_ptr<Lumeno::DataPlatform::Core::Net::HttpEventSender> sender;
    std::unique_ptr<Lumeno::DataPlatform::Core::DataPlatformAnalyticsImpl> core;
};

// The events of one request body.
inline std::vector<nlohmann::ordered_json> EventsOf(const std::string& body) {
    std::vector<nlohmann::ordered_json> out;
    for (auto& e : nlohmann::ordered_json::parse(body)) out.push_back(e);
    return out;
}

// Id E1 and name x give E1:{"event_name":"x","dp_event_id":"E1"} and a line break.
inline std::string EventLine(const std::string& id, const std::string& name) {
    return id + ":" + nlohmann::ordered_json{{"event_name", name}, {"dp_event_id", id}}.dump() + "\n";
}

}  // namespace analytics_test
