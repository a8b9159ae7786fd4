#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/audio_device.h"
#include "engine/platform/sdl/sdl_library.h"

struct Mix_Chunk;

namespace engine {

// Sound through SDL_mixer: 44.1 kHz stereo, clips decoded whole and kept by
// path, one mixer channel per voice. A voice id names one play of a clip on
// one channel; when the channel is reused for another play the old id simply
// stops being "playing", so ids never reach the wrong sound.
//
// Clips are decoded on a thread of the device's own, never on the frame that
// plays them: a play of a clip not decoded yet holds its channel and starts
// when the clip is ready (at the next Update or play, a frame or two later),
// and counts as playing meanwhile. Decoded clips are kept up to a budget of
// bytes, those played least recently going first (never one that plays).
// Everything else runs on the main thread: the mixer's own thread is never
// called back into.
class SdlAudioDevice : public AudioDevice {
  public:
    static constexpr int kRate = 44100;
    static constexpr int kChannels = 32;
    static constexpr int kMaxChannels = 128;
    static constexpr size_t kDefaultChunkBudget = size_t(12) << 20;

    explicit SdlAudioDevice(size_t chunkBudget = kDefaultChunkBudget);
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
    void Preload(const std::filesystem::path& clip) override;
    void Forget(const std::filesystem::path& clip) override;
    void Update() override { StartReady(); }

    // Clips decoded and kept.
    int CachedClipCount() const { return static_cast<int>(_chunks.size()); }
    size_t CachedBytes() const { return _chunkBytes; }
    // Clips asked for and not decoded yet (decoded ones wait for the next Update).
    size_t Decoding() const;

    // Holds every playing sound where it is (true) and lets it go on (false).
    void SetPaused(bool paused);
    bool Paused() const { return _paused; }

    // A working device, or (with a warning) the silent headless one when no
    // sound output can be opened.
    static std::unique_ptr<AudioDevice> OpenOrSilent();

  private:
    struct Chunk {
        Mix_Chunk* Sound = nullptr;
        uint64_t LastPlayed = 0;
    };
    // A play waiting for its clip: it holds its channel meanwhile.
    struct Waiting {
        std::string Clip;
        int Voice = 0;
        bool Loop = false;
    };

    Mix_Chunk* Ready(const std::string& clip);
    // Takes the clips the decoder has finished and starts the plays waiting for them.
    void StartReady();
    bool Start(int channel, Mix_Chunk* chunk, bool loop, const std::string& clip);
    void Ask(const std::string& clip);
    void Evict();
    bool InUse(const std::string& clip) const;
    void Free(std::map<std::string, Chunk>::iterator chunk);
    // The channel the voice still owns, or -1.
    int ChannelOf(int voice) const;
    int FreeChannel();
    void Decode();

    SdlLibrary _library;
    bool _open = false;
    bool _paused = false;
    int _frequency = kRate;
    int _outChannels = 2;
    int _bytesPerSample = 2;
    size_t _budget;
    std::map<std::string, Chunk> _chunks;
    std::vector<std::string> _forgotten;  // to be let go once nothing plays them
    size_t _chunkBytes = 0;
    uint64_t _plays = 0;
    std::map<std::string, bool> _failed;
    std::vector<Waiting> _waiting;
    std::map<std::string, double> _lengths;
    std::vector<int> _channelVoice;         // the voice id each channel last played
    std::vector<std::string> _channelClip;  // and its clip
    std::vector<char> _held;                // held by a waiting play
    int _serial = 0;

    // The decoder thread and what passes between it and the main thread.
    mutable std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<std::string> _queue;
    std::map<std::string, int> _asked;  // queued or being decoded
    struct Decoded {
        std::string Clip;
        Mix_Chunk* Sound = nullptr;  // null: it could not be, for Error
        std::string Error;
    };
    std::vector<Decoded> _decoded;
    bool _stopping = false;
    std::thread _decoder;
};

}  // namespace engine
