#pragma once

#include <map>
#include <string>

#include "engine/audio/audio_device.h"

namespace engine {

// No sound comes out, but every voice "plays" for its clip's real length in game
// time, so that "is it still playing" answers as it would with a speaker.
class HeadlessAudioDevice : public AudioDevice {
  public:
    int Play(const std::filesystem::path& clip, float volume, bool loop) override;
    bool IsPlaying(int voice) const override;
    void Stop(int voice) override;
    void SetVolume(int voice, float volume) override;
    double ClipLength(const std::filesystem::path& clip) override;

    float VoiceVolume(int voice) const;
    int StartedCount() const { return _nextId - 1; }

  private:
    struct Voice {
        double endsAt;
        bool loop;
        float volume;
    };
    std::map<int, Voice> _voices;
    std::map<std::string, double> _lengths;
    int _nextId = 1;
};

}  // namespace engine
