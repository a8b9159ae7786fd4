#include "engine/platform/sdl/sdl_audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <system_error>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#include <dlfcn.h>
#endif

#include "engine/audio/clip_info.h"
#include "engine/core/log.h"
#include "engine/platform/headless/headless_audio_device.h"

namespace engine {

namespace {
// Voice ids carry their channel in the low bits and a play serial above.
constexpr int kChannelBits = 7;
// Seven bits name channels 0 to 127. A higher kMaxChannels would spill channel numbers into the
// serial.
static_assert((1 << kChannelBits) >= SdlAudioDevice::kMaxChannels);

int MixVolume(float v) {
    return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
extern "C" void SilentAlsaError(const char*, int, const char*, int, const char*, ...) {}

// Without a sound card, opening ALSA's default device makes libasound print
// eight lines of its configuration's errors on stderr before SDL reports the
// failure; the game's own warning says it in one. SDL loads libasound itself
// when it picks ALSA, so it is only looked up here (RTLD_NOLOAD), never loaded
// or linked, and the handle is kept so that the handler stays as long as the
// library does.
void QuietAlsa() {
    const char* driver = SDL_GetCurrentAudioDriver();
    if (!driver || SDL_strcmp(driver, "alsa") != 0) return;
    static void* const library = dlopen("libasound.so.2", RTLD_NOW | RTLD_NOLOAD);
    if (!library) return;
    using ErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(ErrorHandler);
    if (auto set = reinterpret_cast<SetHandler>(dlsym(library, "snd_lib_error_set_handler")))
        set(SilentAlsaError);
}
#else
void QuietAlsa() {}
#endif
}  // namespace

SdlAudioDevice::SdlAudioDevice(size_t chunkBudget) : _library(SDL_INIT_AUDIO), _budget(chunkBudget) {}

SdlAudioDevice::~SdlAudioDevice() {
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
        _queue.clear();
    }
    _wake.notify_all();
    if (_decoder.joinable()) _decoder.join();
    for (Decoded& d : _decoded)
        if (d.Sound) Mix_FreeChunk(d.Sound);
    if (_open) {
        Mix_HaltChannel(-1);
        for (auto& [path, chunk] : _chunks) Mix_FreeChunk(chunk.Sound);
        Mix_CloseAudio();
        Mix_Quit();
    }
}

bool SdlAudioDevice::Open(std::string& error) {
    if (!_library.Ok()) {
        error = _library.Error();
        return false;
    }
    Mix_Init(MIX_INIT_OGG);
    QuietAlsa();
    if (Mix_OpenAudio(kRate, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        error = Mix_GetError();
        Mix_Quit();
        return false;
    }
    Uint16 format = 0;
    Mix_QuerySpec(&_frequency, &format, &_outChannels);
    _bytesPerSample = SDL_AUDIO_BITSIZE(format) / 8;
    Mix_AllocateChannels(kChannels);
    _channelVoice.assign(kChannels, 0);
    _channelClip.assign(kChannels, {});
    _held.assign(kChannels, 0);
    _open = true;
    return true;
}

void SdlAudioDevice::Ask(const std::string& clip) {
    {
        std::lock_guard lock(_mutex);
        if (_asked.count(clip)) return;
        _asked[clip] = 1;
        _queue.push_back(clip);
        // On the first clip: a run that plays nothing starts no thread.
        if (!_decoder.joinable()) _decoder = std::thread([this] { Decode(); });
    }
    _wake.notify_one();
}

void SdlAudioDevice::Decode() {
    std::unique_lock lock(_mutex);
    for (;;) {
        _wake.wait(lock, [this] { return _stopping || !_queue.empty(); });
        if (_stopping) {
            // SDL keeps this thread's error message for it: a thread SDL did
            // not start gives that back itself.
            lock.unlock();
            SDL_TLSCleanup();
            return;
        }
        std::string clip = std::move(_queue.front());
        _queue.pop_front();
        lock.unlock();
        // The whole clip decoded and converted to the output's format, here
        // rather than on a frame; SDL keeps its error messages per thread.
        Mix_Chunk* sound = Mix_LoadWAV(clip.c_str());
        std::string error = sound ? "" : Mix_GetError();
        lock.lock();
        _decoded.push_back({std::move(clip), sound, std::move(error)});
    }
}

size_t SdlAudioDevice::Decoding() const {
    std::lock_guard lock(_mutex);
    return _asked.size() - _decoded.size();
}

Mix_Chunk* SdlAudioDevice::Ready(const std::string& clip) {
    auto it = _chunks.find(clip);
    if (it == _chunks.end()) return nullptr;
    it->second.LastPlayed = ++_plays;
    return it->second.Sound;
}

void SdlAudioDevice::StartReady() {
    std::vector<Decoded> done;
    {
        std::lock_guard lock(_mutex);
        done.swap(_decoded);
        for (const Decoded& d : done) _asked.erase(d.Clip);
    }
    if (done.empty()) {
        // Nothing new; what was let go of may have stopped playing meanwhile.
        if (!_forgotten.empty()) Evict();
        return;
    }
    for (Decoded& d : done) {
        if (!d.Sound) {
            if (!_failed[d.Clip]) Log::Warning("Clip cannot be read: " + d.Clip + " (" + d.Error + ")");
            _failed[d.Clip] = true;
        } else if (_chunks.count(d.Clip)) {
            Mix_FreeChunk(d.Sound);  // asked for twice
        } else {
            _chunks[d.Clip] = {d.Sound, ++_plays};
            _chunkBytes += d.Sound->alen;
            if (_outChannels > 0 && _bytesPerSample > 0 && _frequency > 0)
                _lengths[d.Clip] = static_cast<double>(d.Sound->alen) /
                                   (double(_frequency) * _outChannels * _bytesPerSample);
        }
    }
    // The plays waiting for these clips start now, or give up if it cannot be read.
    std::vector<Waiting> still;
    for (Waiting& w : _waiting) {
        const int ch = ChannelOf(w.Voice);
        if (ch < 0 || !_held[static_cast<size_t>(ch)]) continue;  // stopped meanwhile
        auto chunk = _chunks.find(w.Clip);
        if (chunk == _chunks.end() && !_failed.count(w.Clip)) {
            still.push_back(std::move(w));
            continue;
        }
        _held[static_cast<size_t>(ch)] = 0;
        if (chunk != _chunks.end()) {
            chunk->second.LastPlayed = ++_plays;
            Start(ch, chunk->second.Sound, w.Loop, w.Clip);
        } else {
            _channelVoice[static_cast<size_t>(ch)] = 0;
        }
    }
    _waiting.swap(still);
    Evict();
}

bool SdlAudioDevice::Start(int ch, Mix_Chunk* chunk, bool loop, const std::string& clip) {
    if (Mix_PlayChannel(ch, chunk, loop ? -1 : 0) >= 0) {
        // A sound started while the others wait waits with them.
        if (_paused) Mix_Pause(ch);
        return true;
    }
    Log::Warning("Clip cannot be played: " + clip + " (" + Mix_GetError() + ")");
    _channelVoice[static_cast<size_t>(ch)] = 0;
    return false;
}

bool SdlAudioDevice::InUse(const std::string& clip) const {
    for (size_t ch = 0; ch < _channelClip.size(); ++ch)
        if (_channelClip[ch] == clip && (_held[ch] || Mix_Playing(static_cast<int>(ch)))) return true;
    return false;
}

void SdlAudioDevice::Free(std::map<std::string, Chunk>::iterator chunk) {
    const size_t bytes = chunk->second.Sound->alen;
    _chunkBytes -= bytes;
    Mix_FreeChunk(chunk->second.Sound);
    _chunks.erase(chunk);
#ifdef __GLIBC__
    // A track's worth of sound is freed inside the allocator's heap, which
    // keeps it for itself: it goes back to the system.
    if (bytes >= (size_t(1) << 20)) malloc_trim(0);
#endif
}

void SdlAudioDevice::Evict() {
    // Clips let go of, once nothing plays them.
    std::erase_if(_forgotten, [this](const std::string& clip) {
        auto it = _chunks.find(clip);
        if (it == _chunks.end()) return true;
        if (InUse(clip)) return false;
        Free(it);
        return true;
    });
    while (_chunkBytes > _budget) {
        // The clip played least recently that no channel plays or waits for.
        auto oldest = _chunks.end();
        for (auto it = _chunks.begin(); it != _chunks.end(); ++it)
            if (!InUse(it->first) &&
                (oldest == _chunks.end() || it->second.LastPlayed < oldest->second.LastPlayed))
                oldest = it;
        if (oldest == _chunks.end()) return;
        Free(oldest);
    }
}

void SdlAudioDevice::SetPaused(bool paused) {
    if (!_open || paused == _paused) return;
    _paused = paused;
    if (paused)
        Mix_Pause(-1);
    else
        Mix_Resume(-1);
}

int SdlAudioDevice::FreeChannel() {
    int count = static_cast<int>(_channelVoice.size());
    for (int ch = 0; ch < count; ++ch)
        if (!_held[static_cast<size_t>(ch)] && !Mix_Playing(ch)) return ch;
    // Every channel busy: make more, up to what a voice id can name.
    if (count >= kMaxChannels) return -1;
    int grown = std::min(kMaxChannels, count * 2);
    Mix_AllocateChannels(grown);
    _channelVoice.resize(static_cast<size_t>(grown), 0);
    _channelClip.resize(static_cast<size_t>(grown));
    _held.resize(static_cast<size_t>(grown), 0);
    return count;
}

int SdlAudioDevice::Play(const std::filesystem::path& clip, float volume, bool loop) {
    if (!_open) return 0;
    StartReady();
    const std::string key = clip.string();
    if (_failed.count(key)) return 0;
    std::erase(_forgotten, key);  // wanted again after all
    Mix_Chunk* chunk = Ready(key);
    if (!chunk) {
        // A missing file is known at once; one that cannot be decoded, once tried.
        std::error_code ec;
        if (!std::filesystem::is_regular_file(clip, ec)) {
            Log::Warning("Clip cannot be read: " + key + " (no such file)");
            _failed[key] = true;
            return 0;
        }
        Ask(key);
    }
    int ch = FreeChannel();
    if (ch < 0) {
        Log::Warning("No free sound channel for " + key);
        return 0;
    }
    Mix_Volume(ch, MixVolume(volume));
    // Serials wrap long before an int would; 0 is never a voice.
    _serial = (_serial + 1) & ((1 << (30 - kChannelBits)) - 1);
    if (_serial == 0) _serial = 1;
    const int voice = (_serial << kChannelBits) | ch;
    _channelVoice[static_cast<size_t>(ch)] = voice;
    _channelClip[static_cast<size_t>(ch)] = key;
    if (chunk) return Start(ch, chunk, loop, key) ? voice : 0;
    _held[static_cast<size_t>(ch)] = 1;
    _waiting.push_back({key, voice, loop});
    return voice;
}

int SdlAudioDevice::ChannelOf(int voice) const {
    if (voice <= 0) return -1;
    int ch = voice & ((1 << kChannelBits) - 1);
    // The low bits can name a channel not allocated yet, so the size is tested before the lookup.
    if (ch >= static_cast<int>(_channelVoice.size()) || _channelVoice[static_cast<size_t>(ch)] != voice)
        return -1;
    return ch;
}

bool SdlAudioDevice::IsPlaying(int voice) const {
    int ch = ChannelOf(voice);
    return ch >= 0 && (_held[static_cast<size_t>(ch)] || Mix_Playing(ch));
}

void SdlAudioDevice::Stop(int voice) {
    int ch = ChannelOf(voice);
    if (ch < 0) return;
    if (_held[static_cast<size_t>(ch)]) {
        _held[static_cast<size_t>(ch)] = 0;
        std::erase_if(_waiting, [voice](const Waiting& w) { return w.Voice == voice; });
    } else {
        Mix_HaltChannel(ch);
    }
    _channelVoice[static_cast<size_t>(ch)] = 0;
}

void SdlAudioDevice::SetVolume(int voice, float volume) {
    int ch = ChannelOf(voice);
    if (ch >= 0) Mix_Volume(ch, MixVolume(volume));
}

double SdlAudioDevice::ClipLength(const std::filesystem::path& clip) {
    if (!_open) return 0;
    const std::string key = clip.string();
    if (auto it = _lengths.find(key); it != _lengths.end()) return it->second;
    // From the file's header, without decoding it; kept.
    return _lengths[key] = ReadClipLength(clip).value_or(0);
}

void SdlAudioDevice::Forget(const std::filesystem::path& clip) {
    if (!_open) return;
    _forgotten.push_back(clip.string());
    Evict();
}

void SdlAudioDevice::Preload(const std::filesystem::path& clip) {
    if (!_open) return;
    const std::string key = clip.string();
    std::erase(_forgotten, key);
    if (_chunks.count(key) || _failed.count(key)) return;
    std::error_code ec;
    if (std::filesystem::is_regular_file(clip, ec)) Ask(key);
}

std::unique_ptr<AudioDevice> SdlAudioDevice::OpenOrSilent() {
    auto device = std::make_unique<SdlAudioDevice>();
    std::string error;
    if (device->Open(error)) return device;
    Log::Warning("No sound output (" + error + "); the game runs silent");
    return std::make_unique<HeadlessAudioDevice>();
}

}  // namespace engine
