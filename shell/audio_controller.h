#pragma once

#include "engine/core/component.h"
#include "framework/e_sound_name.h"
#include "framework/game_services.h"

// Every sound of the game goes through here. It keeps voice-overs from talking
// over each other: a game's intro voice is never cut off and holds back other
// voices while it lasts; any other voice cuts off the previous one; effects
// always play.
class AudioController : public engine::Component, public SoundService {
  public:
    static AudioController* Instance() { return _instance.Get(); }

    bool isStartSoundPlayed = false;
    ESoundName LastPlayedSoundName = ESoundName::Color;

    void PlaySound(ESoundName sound) override;
    void SetVolume(ESoundName sound, float volume);
    void StopSounds(ESoundName names);
    void SetMusic(int volume) override;
    void SetSound(int volume) override;

    void Awake() override;
    void OnDestroy() override;

  private:
    void Play(ESoundName sound);
    bool IsPlaying(ESoundName sound) const;
    void StopGroup(ESoundName sound);

    static inline engine::Ref<AudioController> _instance;
};
