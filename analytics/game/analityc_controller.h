#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include "analytics/game/save_analityc_systeam.h"
#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "framework/game_services.h"

// The game's side of analytics: one long-lived object that starts the analytics
// client, gives it the user id, sends the start-up events and offers the screens
// the calls for level starts and ends, windows shown and buttons clicked. Every
// call becomes one event of the analytics client; none blocks or throws towards
// its caller, also when no collection service is configured.
//
// Nothing leaves the device before a parent has accepted the privacy terms
// (the consent panel stores "IsPrivacyAgree" = 1): until then the client
// makes and keeps the events, and this controller lets it send the moment the
// stored consent is there.
class AnalitycController : public engine::Component, public LevelAnalyticsService {
  public:
    // The game's event names; they are sent as these literal strings.
    enum class EventsAnalytic {
        session_start = 0,
        user_in_mw = 1,
        session_end = 2,
        loading_steps = 3,
        level_start = 4,
        level_end = 5,
        show_windows = 6,
        click_button = 7,
        Captcha = 8,
    };

    static AnalitycController* Instance();  // the one controller, or nullptr

    void LevelStart(const std::string& matchId, const std::string& matchType) override;
    void LevelEnd(const std::string& matchId, const std::string& matchType,
                  const std::string& matchResult) override;
    void ShowWindows(const std::string& pageId, const std::string& fromPageId) override;
    void LogClickButton(const std::string& buttonId, const std::string& fromPage) override;
    void LogCaptcha(bool captchaOk);

    // The first-launch record this controller owns (scene data; `Analityc` is
    // true as shipped).
    SaveAnalitycSysteam& SaveSystem() { return _save; }
    int LevelStarts() const { return _snum; }

    static const char* EventName(EventsAnalytic event);
    // The stored setting that says a parent has accepted the privacy terms;
    // written by the menu's consent panel.
    static constexpr const char* kConsentKey = "IsPrivacyAgree";

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;

  private:
    engine::Routine StartupRoutine();
    // Tells the client whether it may send, when the stored consent changed.
    void FollowConsent();
    void Send(const std::string& eventName,
              std::initializer_list<std::pair<const char*, std::string>> parameters);

    SaveAnalitycSysteam _save;
    int _snum = 0;
    bool _clientReady = false;
    bool _sendingAllowed = false;
    static AnalitycController* _instance;
};
