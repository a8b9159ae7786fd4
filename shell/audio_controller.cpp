/*
 * Keeps one controller alive across scene loads and forwards requests to the engine's AudioManager
 * by sound name. PlaySound chooses between playing, cutting off and dropping from the class of the
 * new sound and the last voice remembered; effects are played without being remembered.
 */
#include "shell/audio_controller.h"

#include "engine/audio/audio_manager.h"
#include "engine/core/game_object.h"

void AudioController::Awake() {
    if (_instance && _instance.Get() != this) {
        // A later copy comes with every load of the scene that holds one.
        engine::GameObject::Destroy(GetGameObject());
        // Leaving here keeps the copy from replacing the live instance or calling Provide.
        return;
    }
    _instance = this;
    Provide();
    GetGameObject()->DontDestroyOnLoad();
}

void AudioController::OnDestroy() {
    // A destroyed copy comes through here too; without this check it would clear the live instance
    // and withdraw its service.
    if (_instance.Get() != this) return;
    _instance.Reset();
    Withdraw();
}

void AudioController::Play(ESoundName sound) {
    engine::AudioManager::Instance().PlaySound(ToString(sound), 1.0f);
}

bool AudioController::IsPlaying(ESoundName sound) const {
    return engine::AudioManager::Instance().IsPlaying(ToString(sound));
}

void AudioController::StopGroup(ESoundName sound) {
    engine::AudioManager::Instance().StopGroup(ToString(sound));
}

void AudioController::PlaySound(ESoundName sound) {
    // Before the first voice this is the field's default, not a sound that was played.
    const ESoundName last = LastPlayedSoundName;
    const bool lastIsIntro = ClassOf(last) == SoundClass::GameIntro;
    switch (ClassOf(sound)) {
        case SoundClass::None:
            return;
        case SoundClass::Effect:
            Play(sound);
            return;
        case SoundClass::Character:
            if (sound == last) {
                Play(sound);  // a character may talk over itself
            } else if (!lastIsIntro) {
                StopGroup(last);
                Play(sound);
                LastPlayedSoundName = sound;
            } else if (!IsPlaying(last)) {
                // Reached once the intro has ended. While it still plays, the character's request
                // is dropped, not queued, and the intro stays the remembered voice.
                Play(sound);
                LastPlayedSoundName = sound;
            }
            return;
        case SoundClass::GameIntro:
        case SoundClass::Announcer:
            if (IsPlaying(last)) {
                // A running intro even holds back another intro, or itself when asked for again.
                if (lastIsIntro) return;
                StopGroup(last);
            }
            Play(sound);
            LastPlayedSoundName = sound;
            return;
    }
}

void AudioController::SetVolume(ESoundName sound, float volume) {
    engine::AudioManager::Instance().SetGroupVolume(ToString(sound), volume);
}

void AudioController::StopSounds(ESoundName names) {
    StopGroup(names);
}

void AudioController::SetMusic(int volume) {
    engine::AudioManager::Instance().SetPlaylistMasterVolume(static_cast<float>(volume));
}

void AudioController::SetSound(int volume) {
    engine::AudioManager::Instance().SetMasterVolume(static_cast<float>(volume));
}
