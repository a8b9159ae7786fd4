#include "parental/timer_audio.h"

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/message_bus.h"
#include "parental/timer_event_name.h"

namespace Nivra::Timer {

void TimerAudio::Awake() {
    if (_instance && _instance.Get() != this) {
        engine::GameObject::Destroy(GetGameObject());
        return;
    }
    _instance = this;
}

void TimerAudio::OnDestroy() {
    if (_instance.Get() == this) _instance.Reset();
}

void TimerAudio::OnEnable() {
    if (_instance.Get() != this) return;
    // A window over the block mutes the action clip until it closes. The mute
    // follows the event rather than flipping on each one: a gate opened from a
    // scene control announces only its closing, and a flip would then leave
    // every later time-up silent.
    engine::MessageBus::AddListener(ToString(TimerEventName::hideBlock), this, [this] { _mute = true; });
    engine::MessageBus::AddListener(ToString(TimerEventName::showBlock), this, [this] { _mute = false; });
}

void TimerAudio::OnDisable() {
    engine::MessageBus::RemoveListener(ToString(TimerEventName::hideBlock), this);
    engine::MessageBus::RemoveListener(ToString(TimerEventName::showBlock), this);
}

void TimerAudio::SetClip(engine::AudioSource& source, int index) const {
    if (index >= 0 && index < static_cast<int>(_clips.size()))
        source.Clip = _clips[static_cast<size_t>(index)];
}

void TimerAudio::PlaySound(TimerClipName clip) {
    if (!_enabledSound) return;
    if (!_soundSource) {
        engine::Log::Info("Sound AudioSource not found");
        return;
    }
    SetClip(*_soundSource, static_cast<int>(clip));
    if (_actionSource) _actionSource->Stop();
    _soundSource->Play();
}

void TimerAudio::PlayAction(ActionName clipName) {
    if (!_enabledSound || _mute) return;
    if (!_soundSource || !_actionSource) {
        engine::Log::Info("Sound AudioSource not found");
        return;
    }
    SetClip(*_actionSource, static_cast<int>(clipName));
    _soundSource->Stop();
    _actionSource->Play();
}

}  // namespace Nivra::Timer
