#pragma once

#include "engine/core/component.h"
#include "shell/e_sound_name.h"

// Every sound of the game goes through here. It keeps voice-overs from talking
// over each other: a game's intro voice is never cut off and holds back other
// voices while it lasts; any other voice cuts off the previous one; effects
// always play.
class AudioController : public engine::Component {
public:
    static AudioController* Instance() { return _instance.Get(); }

    bool isStartSoundPlayed = false;
    ESoundName LastPlayedSoundName = ESoundName::Color;

    void PlaySound(ESoundName sound);
    void SetVolume(ESoundName sound, float volume);
    void StopSounds(ESoundName names);
    void SetMusic(int volume);
    void SetSound(int volume);

    void Awake() override;
    void OnDestroy() override;

private:
    void Play(ESoundName sound);
    bool IsPlaying(ESoundName sound) const;
    void StopGroup(ESoundName sound);

    static inline engine::Ref<AudioController> _instance;
};
