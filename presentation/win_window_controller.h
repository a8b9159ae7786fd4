#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/particle_system.h"
#include "engine/tween/tween_handle.h"
#include "framework/e_sound_name.h"
#include "presentation/e_character_type.h"
#include "presentation/star_animation.h"

namespace engine {
class GameObject;
}

// The window a game opens when it is won: praise sound and voice, one of two
// cheering characters, up to four floating stars that burst when tapped, and a
// pulsing continue button. It returns to the menu on its own after
// DurationBeforeMenuLoad seconds (the stars burst on their own 2 s before), or
// one second after the child has tapped _starPickCount stars.
class WinWindowController : public engine::Component {
  public:
    static constexpr int kMaxStars = 4;
    static constexpr int kMenuScene = 0;
    static constexpr float kStarsBurstBeforeMenu = 2.0f;
    static constexpr float kMenuAfterLastPick = 1.0f;
    static constexpr float kReminderSeconds = 5.0f;
    static constexpr float kButtonPulseScale = 1.3f;
    static constexpr float kButtonPulseSeconds = 0.8f;
    // The win voices drawn from; WinWindow7 is not one of them.
    static constexpr ESoundName kFirstWinVoice = ESoundName::WinWindow1;
    static constexpr ESoundName kLastWinVoice = ESoundName::WinWindow6;

    // Scene data.
    std::vector<engine::Ref<StarAnimation>> Stars;
    // Two cheering characters; one is shown per win.
    std::vector<engine::Ref<engine::GameObject>> Characters;
    // Who each of Characters is, and the skeleton of every member of the cast:
    // a character is on the screen at most once, so a cheering one that
    // already stands in the scene gives its place to one who does not, and
    // when the whole cast is there, the one in the scene steps out to cheer.
    std::vector<ECharacterType> CharacterTypes;
    std::vector<std::pair<ECharacterType, std::string>> CastSkeletons;
    float DurationBeforeMenuLoad = 10.0f;
    // The burst copied where a star bursts (placed next to it, under the same parent).
    void SetParticle(engine::ParticleSystem* particle) { _particle = particle; }
    void SetContinueButton(engine::GameObject* button) { _continueButton = button; }
    void SetStarPickCount(int count) { _starPickCount = count; }
    int StarPickCount() const { return _starPickCount; }
    int CurrentStarPickCount() const { return _currentStarPickCount; }
    bool IsMenuLoadPending() const { return _menuSceneLoad.IsActive() || _earlyMenuLoad.IsActive(); }

    // Bound to each star's tap, with the star's own object.
    void StarClick(engine::GameObject* star);

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

  private:
    void ScheduleStarBursts();
    void ShowOneCharacter();
    // Makes the cheering character `i` one who is not on the screen yet.
    void CastTheCheer(size_t i);
    void Burst(engine::GameObject* star);
    int IndexOfStar(const engine::GameObject* star) const;
    static engine::TweenHandle LoadMenuAfter(float seconds);
    static void Play(ESoundName sound);

    engine::Ref<engine::ParticleSystem> _particle;
    engine::Ref<engine::GameObject> _continueButton;
    int _starPickCount = 3;
    int _currentStarPickCount = 0;
    engine::TweenHandle _menuSceneLoad;
    // The early return after the last needed tap; kept apart from the automatic
    // one so that further taps do not put it off again.
    engine::TweenHandle _earlyMenuLoad;
    std::vector<engine::TweenHandle> _forStarTweens;
    engine::TweenHandle _tPickForContinueSound;
};
