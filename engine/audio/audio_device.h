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
    // The clip will be played soon: a device that decodes clips may start on
    // it now, away from the frames, so that the play starts at once.
    virtual void Preload(const std::filesystem::path& clip) { (void)clip; }
    // The clip will not be played for a while (a playlist's track just over):
    // a device that keeps decoded clips lets it go once nothing plays it.
    virtual void Forget(const std::filesystem::path& clip) { (void)clip; }
    // Once a frame, on the main thread: plays that waited for their clip to be
    // ready start.
    virtual void Update() {}
};

}  // namespace engine
