#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_device.h"
#include "engine/platform/sdl/sdl_library.h"

struct Mix_Chunk;

namespace engine {

// Sound through SDL_mixer: 44.1 kHz stereo, clips decoded once and kept by
// path, one mixer channel per voice. A voice id names one play of a clip on
// one channel; when the channel is reused for another play the old id simply
// stops being "playing", so ids never reach the wrong sound. Everything runs on
// the main thread: the mixer's own thread is never called back into.
class SdlAudioDevice : public AudioDevice {
  public:
    static constexpr int kRate = 44100;
    static constexpr int kChannels = 32;
    static constexpr int kMaxChannels = 128;

    SdlAudioDevice();
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    // Opens the sound output (SDL's driver choice, SDL_AUDIODRIVER honoured).
    bool Open(std::string& error);
    bool IsOpen() const { return _open; }

    int Play(const std::filesystem::path& clip, float volume, bool loop) override;
    bool IsPlaying(int voice) const override;
    void Stop(int voice) override;
    void SetVolume(int voice, float volume) override;
    double ClipLength(const std::filesystem::path& clip) override;

    int CachedClipCount() const { return static_cast<int>(_chunks.size()); }

    // Holds every playing sound where it is (true) and lets it go on (false).
    void SetPaused(bool paused);
    bool Paused() const { return _paused; }

    // A working device, or (with a warning) the silent headless one when no
    // sound output can be opened.
    static std::unique_ptr<AudioDevice> OpenOrSilent();

  private:
    Mix_Chunk* Chunk(const std::filesystem::path& clip);
    // The channel the voice still owns, or -1.
    int ChannelOf(int voice) const;
    int FreeChannel();

    SdlLibrary _library;
    bool _open = false;
    bool _paused = false;
    int _frequency = kRate;
    int _outChannels = 2;
    int _bytesPerSample = 2;
    std::map<std::string, Mix_Chunk*> _chunks;
    std::map<std::string, bool> _failed;
    std::vector<int> _channelVoice;  // the voice id each channel last played
    int _serial = 0;
};

}  // namespace engine
