#pragma once

#include <functional>
#include <string>

#include "engine/core/log.h"
#include "framework/e_game_mode.h"
#include "framework/e_sound_name.h"

// What the games and the menu ask of the long-lived parts above them (the
// audio facade, the play-time limit, the game's analytics). Those parts derive
// from the matching service and provide it when they wake, so this floor never
// includes them; a call with nobody providing it does nothing, which is what a
// scene built alone in a test or a tool wants.
template <class Self>
class Service {
  public:
    static Self* Current() { return _current; }

  protected:
    Service() = default;
    // A provider that goes away without withdrawing must not be called later.
    ~Service() { Withdraw(); }
    void Provide() { _current = static_cast<Self*>(this); }
    void Withdraw() {
        if (_current == static_cast<Self*>(this)) _current = nullptr;
    }

  private:
    static inline Self* _current = nullptr;
};

class SoundService : public Service<SoundService> {
  public:
    virtual void PlaySound(ESoundName sound) = 0;
    virtual void SetMusic(int volume) = 0;
    virtual void SetSound(int volume) = 0;
};

class PlayBlockService : public Service<PlayBlockService> {
  public:
    // True while the play-time limit covers the games: pointer input is ignored.
    virtual bool GameIsBlocked() const = 0;
};

class LevelAnalyticsService : public Service<LevelAnalyticsService> {
  public:
    // Identifiers are the names of EGameMode values ("PlaceRoom", "Menu").
    virtual void LevelStart(const std::string& matchId, const std::string& matchType) = 0;
    virtual void LevelEnd(const std::string& matchId, const std::string& matchType,
                          const std::string& matchResult) = 0;
    virtual void ShowWindows(const std::string& pageId, const std::string& fromPageId) = 0;
    virtual void LogClickButton(const std::string& buttonId, const std::string& fromPage) = 0;
};

class ParentGateService : public Service<ParentGateService> {
  public:
    // Asks a grown-up first (a sum to solve); `action` runs only after a right
    // answer, never after a wrong one or a closed gate.
    virtual void InvokeAfterProtect(std::function<void()> action) = 0;
};

// The calls as the games write them; each is a no-op without a provider.
namespace GameServices {

inline void PlaySound(ESoundName sound) {
    if (SoundService* s = SoundService::Current()) s->PlaySound(sound);
}

inline bool GameIsBlocked() {
    const PlayBlockService* b = PlayBlockService::Current();
    return b && b->GameIsBlocked();
}

inline LevelAnalyticsService* Analytics() {
    return LevelAnalyticsService::Current();
}

// Unlike the other calls, nothing runs without a gate: what waits behind it is
// meant for a grown-up (an outside link), and a child must never reach it
// just because the gate is missing from the scene.
inline void InvokeAfterProtect(std::function<void()> action) {
    if (ParentGateService* gate = ParentGateService::Current()) {
        gate->InvokeAfterProtect(std::move(action));
        return;
    }
    engine::Log::Warning("[ParentGate] no parent gate in this scene; the action is not run");
}

}  // namespace GameServices
