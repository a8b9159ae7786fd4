#include "engine/platform/sdl/sdl_audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#include <dlfcn.h>
#endif

#include "engine/core/log.h"
#include "engine/platform/headless/headless_audio_device.h"

namespace engine {

namespace {
// Voice ids carry their channel in the low bits and a play serial above.
constexpr int kChannelBits = 7;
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

SdlAudioDevice::SdlAudioDevice() : _library(SDL_INIT_AUDIO) {}

SdlAudioDevice::~SdlAudioDevice() {
    if (_open) {
        Mix_HaltChannel(-1);
        for (auto& [path, chunk] : _chunks) Mix_FreeChunk(chunk);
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
    _open = true;
    return true;
}

Mix_Chunk* SdlAudioDevice::Chunk(const std::filesystem::path& clip) {
    std::string key = clip.string();
    if (auto it = _chunks.find(key); it != _chunks.end()) return it->second;
    if (_failed.count(key)) return nullptr;
    Mix_Chunk* chunk = Mix_LoadWAV(key.c_str());
    if (!chunk) {
        Log::Warning("Clip cannot be read: " + key + " (" + Mix_GetError() + ")");
        _failed[key] = true;
        return nullptr;
    }
    return _chunks[key] = chunk;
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
        if (!Mix_Playing(ch)) return ch;
    // Every channel busy: make more, up to what a voice id can name.
    if (count >= kMaxChannels) return -1;
    int grown = std::min(kMaxChannels, count * 2);
    Mix_AllocateChannels(grown);
    _channelVoice.resize(static_cast<size_t>(grown), 0);
    return count;
}

int SdlAudioDevice::Play(const std::filesystem::path& clip, float volume, bool loop) {
    if (!_open) return 0;
    Mix_Chunk* chunk = Chunk(clip);
    if (!chunk) return 0;
    int ch = FreeChannel();
    if (ch < 0) {
        Log::Warning("No free sound channel for " + clip.string());
        return 0;
    }
    Mix_Volume(ch, MixVolume(volume));
    if (Mix_PlayChannel(ch, chunk, loop ? -1 : 0) < 0) {
        Log::Warning("Clip cannot be played: " + clip.string() + " (" + Mix_GetError() + ")");
        return 0;
    }
    // A sound started while the others wait waits with them.
    if (_paused) Mix_Pause(ch);
    // Serials wrap long before an int would; 0 is never a voice.
    _serial = (_serial + 1) & ((1 << (30 - kChannelBits)) - 1);
    if (_serial == 0) _serial = 1;
    int voice = (_serial << kChannelBits) | ch;
    _channelVoice[static_cast<size_t>(ch)] = voice;
    return voice;
}

int SdlAudioDevice::ChannelOf(int voice) const {
    if (voice <= 0) return -1;
    int ch = voice & ((1 << kChannelBits) - 1);
    if (ch >= static_cast<int>(_channelVoice.size()) || _channelVoice[static_cast<size_t>(ch)] != voice)
        return -1;
    return ch;
}

bool SdlAudioDevice::IsPlaying(int voice) const {
    int ch = ChannelOf(voice);
    return ch >= 0 && Mix_Playing(ch);
}

void SdlAudioDevice::Stop(int voice) {
    int ch = ChannelOf(voice);
    if (ch < 0) return;
    Mix_HaltChannel(ch);
    _channelVoice[static_cast<size_t>(ch)] = 0;
}

void SdlAudioDevice::SetVolume(int voice, float volume) {
    int ch = ChannelOf(voice);
    if (ch >= 0) Mix_Volume(ch, MixVolume(volume));
}

double SdlAudioDevice::ClipLength(const std::filesystem::path& clip) {
    Mix_Chunk* chunk = _open ? Chunk(clip) : nullptr;
    if (!chunk) return 0;
    double bytesPerSecond = static_cast<double>(_frequency) * _outChannels * _bytesPerSample;
    return bytesPerSecond > 0 ? chunk->alen / bytesPerSecond : 0;
}

std::unique_ptr<AudioDevice> SdlAudioDevice::OpenOrSilent() {
    auto device = std::make_unique<SdlAudioDevice>();
    std::string error;
    if (device->Open(error)) return device;
    Log::Warning("No sound output (" + error + "); the game runs silent");
    return std::make_unique<HeadlessAudioDevice>();
}

}  // namespace engine
