#pragma once

#include <array>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "framework/kid_action_signals.h"

namespace engine {
class AudioSource;
}

namespace Nivra::Timer {

enum class TimerClipName {
    none = 0,
    toSleep = 1,
    toEat = 2,
    brushTeeth = 3,
    clean = 4,
    walk = 5,
    washUp = 6,
    onlyForParent = 7
};

// The timer package's voice clips: the gate's "only for parents" and one clip
// per action when the time is up. The app's sound switch silences all of them.
class TimerAudio : public engine::Component {
  public:
    static TimerAudio* Instance() { return _instance.Get(); }

    // Scene data.
    engine::Ref<engine::AudioSource> _soundSource;
    engine::Ref<engine::AudioSource> _actionSource;
    // Clip files (under assets/) in TimerClipName order: _default, _toSleep,
    // _toEat, _brushTeeth, _clean, _walk, _washUp, _onlyForParent.
    std::array<std::string, 8> _clips;

    void PlaySound(TimerClipName clip);
    void PlayAction(ActionName clipName);
    void EnableSound() { _enabledSound = true; }
    void DisableSound() { _enabledSound = false; }
    bool EnabledSound() const { return _enabledSound; }
    void SetEnabledSound(bool enabled) { _enabledSound = enabled; }
    void MuteOnOff() { _mute = !_mute; }
    bool Mute() const { return _mute; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    // Gives `source` the clip of `index`; an index past the table keeps its clip.
    void SetClip(engine::AudioSource& source, int index) const;

    bool _enabledSound = true;
    bool _mute = false;
    static inline engine::Ref<TimerAudio> _instance;
};

}  // namespace Nivra::Timer
