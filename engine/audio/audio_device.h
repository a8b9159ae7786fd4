#pragma once

#include <filesystem>

namespace engine {

// Plays clips on the machine's sound output (or pretends to, headless).
class AudioDevice {
  public:
    virtual ~AudioDevice() = default;
    // Starts a clip; a voice id > 0, or 0 when the clip cannot be played.
    virtual int Play(const std::filesystem::path& clip, float volume, bool loop) = 0;
    virtual bool IsPlaying(int voice) const = 0;
    virtual void Stop(int voice) = 0;
    virtual void SetVolume(int voice, float volume) = 0;
    // Length of a clip in seconds (0 when unknown).
    virtual double ClipLength(const std::filesystem::path& clip) = 0;
};

}  // namespace engine
