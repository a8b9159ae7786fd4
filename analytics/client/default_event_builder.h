#pragma once

#include <chrono>
#include <string>

#include "analytics/client/i_event_builder.h"

namespace Lumeno::DataPlatform::Core {

// Adds the user properties, "event_name" and the standard device, app and time
// fields. A record that already has its id is left as it is.
class DefaultEventBuilder : public IEventBuilder {
  public:
    static constexpr const char* EventNameKey = "event_name";
    static constexpr const char* EventTimestampKey = "event_timestamp";
    static constexpr const char* EventDateKey = "event_date";
    static constexpr const char* EventTimeKey = "event_time";
    static constexpr const char* AppVersionKey = "app_version";
    static constexpr const char* ClientVersionKey = "client_version";
    static constexpr const char* PlatformKey = "platform";
    static constexpr const char* UserPseudoIdKey = "user_pseudo_id";
    static constexpr const char* DeviceLanguageKey = "device_langauge";
    static constexpr const char* DeviceHwModelKey = "device_hw_model";
    static constexpr const char* DeviceOSKey = "device_OS";
    static constexpr const char* AppBundleKey = "app_bundle_id";

    void Build(EventData& eventData, const EventData::DataMap& userParams) override;

    // The installation's pseudo user id from the settings store, made on first need.
    static std::string GetPseudoUserId();

    // Time texts of the standard fields.
    static std::string UnixSecondsText(std::chrono::system_clock::time_point t);
    static std::string ShortDateText(std::chrono::system_clock::time_point t);  // yy-MM-dd
    static std::string RoundTripText(
        std::chrono::system_clock::time_point t);  // ISO 8601, 7 fraction digits, Z

  private:
    void AddDefaultParams(EventData& eventData);
};

}  // namespace Lumeno::DataPlatform::Core
