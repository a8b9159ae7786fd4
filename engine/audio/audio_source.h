#pragma once

#include <string>

#include "engine/core/component.h"

namespace engine {

// Plays one clip (a file under assets/) on the audio manager's device.
class AudioSource : public CloneableComponent<AudioSource> {
  public:
    std::string Clip;  // path under assets/, e.g. "audio/timer/to_sleep.ogg"
    float Volume = 1;
    bool Loop = false;
    bool Mute = false;

    void Play();
    void Stop();
    bool IsPlaying() const;
    void OnDisable() override { Stop(); }

  private:
    int _voice = 0;
};

}  // namespace engine
