/*
 * Plays a clip through the shared manager's device and keeps the returned voice id, where 0 means
 * there is nothing to stop; playing again first stops the voice still held.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_manager.h"
#include "engine/core/automation_output.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"

namespace engine {

void AudioSource::Play() {
    if (Clip.empty()) {
        Log::Warning("Audio source " + GetGameObject()->Path() + " has no clip");
        return;
    }
    Stop();
    AutomationOutput::Emit({{"ev", "clip"}, {"source", GetGameObject()->Path()}, {"clip", Clip}});
    AudioDevice* device = AudioManager::Instance().Device();
    if (device && !Mute) _voice = device->Play(Resources::PathOf(Clip), Volume, Loop);
}

void AudioSource::Stop() {
    if (!_voice) return;
    if (AudioDevice* device = AudioManager::Instance().Device()) device->Stop(_voice);
    _voice = 0;
}

bool AudioSource::IsPlaying() const {
    // The runtime is checked first because AudioManager::Instance() goes through
    // Runtime::Current(); without a runtime the answer is false.
    AudioDevice* device = Runtime::HasCurrent() ? AudioManager::Instance().Device() : nullptr;
    return _voice && device && device->IsPlaying(_voice);
}

}  // namespace engine
