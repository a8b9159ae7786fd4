/*
 * Turns game moments into named analytics events and passes them to the shared provider. One
 * instance survives scene changes: Awake claims the static pointer and starts a routine that sets
 * the user id, passes on the consent and sends the first events. From then on Update compares the
 * stored consent with the last value passed on, once a frame. The event methods all end in Send,
 * which keeps exceptions away from the game.
 */
#include "analytics/game/analityc_controller.h"

#include <exception>

#include "analytics/client/data_platform_analytics_provider.h"
#include "analytics/game/installation_id.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"

using Lumeno::DataPlatform::Example::DataPlatformAnalyticsProvider;

AnalitycController* AnalitycController::_instance = nullptr;

namespace {
constexpr const char* kSnumKey = "Snum";
}

AnalitycController* AnalitycController::Instance() {
    return _instance;
}

// The enum's numeric value is the index here, unchecked, so the names must stay in the enum's
// order and a new event needs its name at the same position.
const char* AnalitycController::EventName(EventsAnalytic event) {
    static constexpr const char* kNames[] = {"session_start", "user_in_mw",   "session_end",
                                             "loading_steps", "level_start",  "level_end",
                                             "show_windows",  "click_button", "Captcha"};
    return kNames[static_cast<int>(event)];
}

void AnalitycController::Awake() {
    // A second copy removes itself before it registers anything. Its OnDestroy then sees another
    // instance in the pointer and returns, so the first one stays registered.
    if (_instance && _instance != this) {
        engine::GameObject::Destroy(GetGameObject());
        return;
    }
    _instance = this;
    Provide();
    GetGameObject()->DontDestroyOnLoad();
    // Read now rather than at the first frame, so that a level started before
    // then still counts on from the stored number.
    _snum = engine::Prefs::GetInt(kSnumKey, 0);
    StartRoutine(StartupRoutine());
}

void AnalitycController::OnDestroy() {
    if (_instance != this) return;
    _instance = nullptr;
    Withdraw();
}

void AnalitycController::Update() {
    if (_instance == this && _clientReady) FollowConsent();
}

void AnalitycController::FollowConsent() {
    // One look at the store a frame: consent is given on the menu's panel,
    // or by whatever else writes the setting.
    const bool agreed = engine::Prefs::GetInt(kConsentKey, 0) == 1;
    // Only a change reaches the provider. The new value is kept before the call, so a call that
    // throws is logged once per change, not once a frame.
    if (agreed == _sendingAllowed) return;
    _sendingAllowed = agreed;
    try {
        DataPlatformAnalyticsProvider::Instance().SetSendingAllowed(agreed);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Analytics could not be told of the consent: ") + e.what());
    }
}

void AnalitycController::OnApplicationQuit() {
    if (_instance != this) return;
    // Consent given in the last frame still lets the quit's events go.
    if (_clientReady) FollowConsent();
    Send("session_end", {});
}

engine::Routine AnalitycController::StartupRoutine() {
    _save.Load();
    bool clientReady = false;
    try {
        clientReady = DataPlatformAnalyticsProvider::Instance().SetUserId(InstallationId::Get());
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Analytics could not start: ") + e.what());
    }
    // Without a user id the routine ends here: _clientReady stays false, so consent is never
    // passed on and no startup events are sent.
    if (!clientReady) co_return;
    _clientReady = true;
    FollowConsent();
    co_await engine::WaitForSeconds(1);
    Send("inicialisacion", {{"first_launch", _save.Analityc ? "True" : "False"}});
    // Cleared only after the event has been handed to Send; a game closed during the one-second
    // wait keeps the flag as it was.
    _save.Analityc = false;
    _save.Save();
    co_await engine::WaitForSeconds(3);
    Send(EventName(EventsAnalytic::user_in_mw), {});
}

void AnalitycController::LevelStart(const std::string& matchId, const std::string& matchType) {
    // Counted and stored before sending, so the number moves on even when the event fails. With 4
    // stored, this start sends match_count 5, and LevelEnd repeats 5 because it doesn't count.
    ++_snum;
    engine::Prefs::SetInt(kSnumKey, _snum);
    Send(EventName(EventsAnalytic::level_start),
         {{"match_id", matchId}, {"match_type", matchType}, {"match_count", std::to_string(_snum)}});
}

void AnalitycController::LevelEnd(const std::string& matchId, const std::string& matchType,
                                  const std::string& matchResult) {
    Send(EventName(EventsAnalytic::level_end), {{"match_id", matchId},
                                                {"match_type", matchType},
                                                {"match_count", std::to_string(_snum)},
                                                {"match_result", matchResult}});
}

void AnalitycController::ShowWindows(const std::string& pageId, const std::string& fromPageId) {
    Send(EventName(EventsAnalytic::show_windows), {{"page_id", pageId}, {"from_page_id", fromPageId}});
}

void AnalitycController::LogClickButton(const std::string& buttonId, const std::string& fromPage) {
    Send(EventName(EventsAnalytic::click_button), {{"button_id", buttonId}, {"from_page", fromPage}});
}

void AnalitycController::LogCaptcha(bool captchaOk) {
    Send(EventName(EventsAnalytic::Captcha), {{"match_type", captchaOk ? "True" : "False"}});
}

void AnalitycController::Send(const std::string& eventName,
                              std::initializer_list<std::pair<const char*, std::string>> parameters) {
    // Analytics must never break the game: whatever goes wrong stays here.
    try {
        // Built inside the try, so that a failure while copying the parameters is caught as well.
        DataPlatformAnalyticsProvider::Parameters list;
        for (auto& [name, value] : parameters) list.emplace_back(name, value);
        DataPlatformAnalyticsProvider::Instance().SendEventCustom(eventName, list);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Analytics event not sent: ") + e.what());
    } catch (...) {
        engine::Log::Error("Analytics event not sent");
    }
}
