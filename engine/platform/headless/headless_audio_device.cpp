/*
 * Simulates playback with the game clock: starting a clip stores the time at which it will end,
 * and a voice counts as playing until then, or until stopped if it loops. Clip lengths are cached
 * by path.
 */
#include "engine/platform/headless/headless_audio_device.h"

#include "engine/audio/clip_info.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine {

double HeadlessAudioDevice::ClipLength(const std::filesystem::path& clip) {
    auto it = _lengths.find(clip.string());
    if (it != _lengths.end()) return it->second;
    auto len = ReadClipLength(clip);
    if (!len) Log::Warning("Clip cannot be read: " + clip.string());
    // A failed read is cached as 0, so the file is not read and the warning not logged a second
    // time.
    return _lengths[clip.string()] = len.value_or(0);
}

int HeadlessAudioDevice::Play(const std::filesystem::path& clip, float volume, bool loop) {
    double len = ClipLength(clip);
    // A clip without a usable length starts no voice; 0 cannot be mistaken for one, since ids
    // begin at 1.
    if (len <= 0) return 0;
    // Forget voices that have ended, so that a long run keeps a short list.
    std::erase_if(_voices, [](auto& v) { return !v.second.loop && Time::Now() >= v.second.endsAt; });
    int id = _nextId++;
    _voices[id] = {Time::Now() + len, loop, volume};
    return id;
}

bool HeadlessAudioDevice::IsPlaying(int voice) const {
    auto it = _voices.find(voice);
    return it != _voices.end() && (it->second.loop || Time::Now() < it->second.endsAt);
}

void HeadlessAudioDevice::Stop(int voice) {
    _voices.erase(voice);
}

void HeadlessAudioDevice::SetVolume(int voice, float volume) {
    auto it = _voices.find(voice);
    if (it != _voices.end()) it->second.volume = volume;
}

float HeadlessAudioDevice::VoiceVolume(int voice) const {
    auto it = _voices.find(voice);
    return it == _voices.end() ? 0 : it->second.volume;
}

}  // namespace engine
