/*
 * Completes an event in place before the core serializes it: user properties first, then the event
 * name, then the generated, app and device fields. The event id doubles as the mark of a finished
 * event, so a second Build changes nothing. All time texts are in UTC and start from Split, which
 * keeps seconds and fraction consistent.
 */
#include "analytics/client/default_event_builder.h"

#include <cstdio>
#include <ctime>

#include "analytics/client/guid_generator.h"
#include "analytics/client/language_helper.h"
#include "engine/core/app_info.h"
#include "engine/core/runtime.h"
#include "engine/core/wall_clock.h"

namespace Lumeno::DataPlatform::Core {

namespace {

using Clock = std::chrono::system_clock;

// Whole seconds (floored) and the 100 ns ticks within that second.
std::pair<std::time_t, long long> Split(Clock::time_point t) {
    auto ticks = std::chrono::duration_cast<std::chrono::duration<long long, std::ratio<1, 10000000>>>(
                     t.time_since_epoch())
                     .count();
    long long seconds = ticks / 10000000;
    long long fraction = ticks % 10000000;
    // Division truncates toward zero, so a time before 1970 leaves a negative remainder: -1 tick
    // gives second 0 and fraction -1, corrected here to second -1 and fraction 9999999.
    if (fraction < 0) {
        fraction += 10000000;
        --seconds;
    }
    return {static_cast<std::time_t>(seconds), fraction};
}

std::tm UtcFields(std::time_t seconds) {
    std::tm fields{};
    // Fills the caller's struct, whereas plain gmtime returns a shared static one.
    gmtime_r(&seconds, &fields);
    return fields;
}

}  // namespace

void DefaultEventBuilder::Build(EventData& eventData, const EventData::DataMap& userParams) {
    if (eventData.Has(EventData::EventIdKey)) return;
    for (const auto& [key, value] : userParams) eventData.AddData(key, value);
    eventData.AddData(EventNameKey, eventData.eventName);
    AddDefaultParams(eventData);
}

void DefaultEventBuilder::AddDefaultParams(EventData& eventData) {
    const engine::AppInfo& app = engine::Application::Info();
    eventData.AddData(EventData::EventIdKey, GUIDGenerator::Generate());
    eventData.AddData(EventTimestampKey, UnixSecondsText(engine::WallClock::UtcNow()));
    eventData.AddData(EventDateKey, ShortDateText(engine::WallClock::UtcNow()));
    eventData.AddData(EventTimeKey, RoundTripText(engine::WallClock::UtcNow()));
    eventData.AddData(ClientVersionKey, app.version);
    eventData.AddData(AppVersionKey, app.version);
    eventData.AddData(UserPseudoIdKey, GetPseudoUserId());
    eventData.AddData(AppBundleKey, app.identifier);
    eventData.AddData(DeviceOSKey, app.operatingSystem);
    eventData.AddData(DeviceHwModelKey, app.deviceModel);
    eventData.AddData(DeviceLanguageKey, LanguageHelper::Get2LetterISOCodeFromSystemLanguage());
    eventData.AddData(PlatformKey, "android");
}

std::string DefaultEventBuilder::GetPseudoUserId() {
    engine::SettingsStore& store = engine::Runtime::Current().Settings();
    std::string id = store.GetString(UserPseudoIdKey);
    // An empty text counts as no id yet. The new one is stored at once, so later events and later
    // runs can report the same id.
    if (id.empty()) {
        id = GUIDGenerator::Generate();
        store.SetString(UserPseudoIdKey, id);
    }
    return id;
}

std::string DefaultEventBuilder::UnixSecondsText(Clock::time_point t) {
    return std::to_string(Split(t).first);
}

std::string DefaultEventBuilder::ShortDateText(Clock::time_point t) {
    std::tm f = UtcFields(Split(t).first);
    char text[48];
    // tm_year counts from 1900 and tm_mon from 0: 5 March 2024 arrives as 124, 2 and 5 and comes
    // out as 24-03-05.
    std::snprintf(text, sizeof text, "%02d-%02d-%02d", (f.tm_year + 1900) % 100, f.tm_mon + 1, f.tm_mday);
    return text;
}

std::string DefaultEventBuilder::RoundTripText(Clock::time_point t) {
    auto [seconds, fraction] = Split(t);
    std::tm f = UtcFields(seconds);
    char text[96];
    // The zero padding makes the tick count a true decimal fraction: 50 ms is 500000 ticks and
    // prints as .0500000; unpadded it would read as half a second.
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%07lldZ", f.tm_year + 1900, f.tm_mon + 1,
                  f.tm_mday, f.tm_hour, f.tm_min, f.tm_sec, fraction);
    return text;
}

}  // namespace Lumeno::DataPlatform::Core
