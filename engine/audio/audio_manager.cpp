/*
 * Turns names from a JSON manifest into clips played through an AudioDevice, which it uses but
 * does not own. Configure fills the maps that the other methods look names up in, so it has to
 * come first. Sound groups remember the voices they started, so that later stops and volume
 * changes reach sounds already playing. Music runs apart from them as one voice at a time, moved
 * on by a hook that runs each frame after late update. Without a device, calls still keep state
 * and report events, but nothing sounds.
 */
#include "engine/audio/audio_manager.h"

#include <nlohmann/json.hpp>

#include "engine/core/automation_output.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "engine/core/time.h"

namespace engine {

AudioManager::AudioManager() {
    // Playlists move on to their next track as the current one ends.
    Runtime::Current().AddFrameHook(FramePhase::AfterLateUpdate, this, [this](float) { UpdatePlaylist(); });
}

AudioManager::~AudioManager() {
    // The frame hook captures this, so it must not outlive the manager. The check covers teardown
    // when no runtime is current any more.
    if (Runtime::HasCurrent()) Runtime::Current().RemoveFrameHooks(this);
}

bool AudioManager::Configure(AudioDevice* device, const std::filesystem::path& manifest) {
    // Set before the manifest is read, so the device stays in use even when false is returned; the
    // maps then keep their earlier content.
    _device = device;
    auto text = Resources::ReadFile(manifest);
    if (!text) {
        Log::Error("Audio manifest " + manifest.string() + " cannot be read; the game will be silent");
        return false;
    }
    // With exceptions switched off, bad JSON comes back as a discarded value, which the next check
    // catches.
    nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        Log::Error("Audio manifest " + manifest.string() + " is not valid JSON; the game will be silent");
        return false;
    }
    // Clip paths are relative to the manifest's folder: "voices/a.ogg" in assets/audio/audio.json
    // becomes assets/audio/voices/a.ogg.
    _root = manifest.parent_path();
    _groups.clear();
    _playlists.clear();
    _timerClips.clear();
    // Static because section returns a reference, which must stay valid while the loops below run
    // over it. A missing or mistyped section thus reads as empty.
    static const nlohmann::json kEmpty = nlohmann::json::object();
    auto section = [&](const char* key) -> const nlohmann::json& {
        auto it = doc.find(key);
        return it != doc.end() && it->is_object() ? *it : kEmpty;
    };
    for (auto& [name, g] : section("groups").items()) {
        Group group;
        group.volume = g.value("volume", 1.0f);
        if (auto clips = g.find("clips"); clips != g.end() && clips->is_array())
            for (auto& c : *clips)
                if (c.is_string()) group.clips.push_back(_root / c.get<std::string>());
        _groups[name] = std::move(group);
    }
    for (auto& [name, list] : section("playlists").items())
        for (auto& c : list)
            if (c.is_string()) _playlists[name].push_back(_root / c.get<std::string>());
    for (auto& [name, c] : section("timer").items())
        if (c.is_string()) _timerClips[name] = _root / c.get<std::string>();
    return true;
}

std::vector<std::string> AudioManager::GroupNames() const {
    std::vector<std::string> out;
    for (auto& [name, g] : _groups) out.push_back(name);
    return out;
}

std::vector<std::filesystem::path> AudioManager::GroupClips(const std::string& group) const {
    auto it = _groups.find(group);
    return it == _groups.end() ? std::vector<std::filesystem::path>{} : it->second.clips;
}

std::filesystem::path AudioManager::TimerClip(const std::string& name) const {
    auto it = _timerClips.find(name);
    return it == _timerClips.end() ? std::filesystem::path{} : it->second;
}

// Drops voices that have ended, so a group's list does not grow with every sound played. Without a
// device all of them go.
void AudioManager::PruneVoices(Group& g) const {
    std::erase_if(g.voices, [this](auto& v) { return !_device || !_device->IsPlaying(v.first); });
}

// True means the group exists and has clips, not that anything is heard: it is also returned
// without a device or when the device gives voice 0.
bool AudioManager::PlaySound(const std::string& group, float volume) {
    auto it = _groups.find(group);
    if (it == _groups.end() || it->second.clips.empty()) {
        Log::Warning("Sound group not found: " + group);
        return false;
    }
    Group& g = it->second;
    const auto& clip = g.clips[Random::Range(0, static_cast<int>(g.clips.size()))];
    AutomationOutput::Emit({{"ev", "sound"}, {"group", group}});
    if (!_device) return true;
    PruneVoices(g);
    // The three volumes multiply: 0.5 requested, 0.8 for the group and 0.5 master play at 0.2.
    // Only the requested 0.5 is stored with the voice, so later group or master changes can work
    // out the product afresh.
    int voice = _device->Play(clip, volume * g.volume * _masterVolume, false);
    if (voice) g.voices.emplace_back(voice, volume);
    return true;
}

bool AudioManager::IsPlaying(const std::string& group) const {
    auto it = _groups.find(group);
    if (it == _groups.end() || !_device) return false;
    for (auto& [voice, vol] : it->second.voices)
        if (_device->IsPlaying(voice)) return true;
    return false;
}

void AudioManager::StopGroup(const std::string& group) {
    auto it = _groups.find(group);
    if (it == _groups.end()) return;
    AutomationOutput::Emit({{"ev", "sound_stop"}, {"group", group}});
    if (_device)
        for (auto& [voice, vol] : it->second.voices) _device->Stop(voice);
    it->second.voices.clear();
}

void AudioManager::SetGroupVolume(const std::string& group, float volume) {
    auto it = _groups.find(group);
    if (it == _groups.end()) return;
    it->second.volume = volume;
    if (_device)
        for (auto& [voice, vol] : it->second.voices) _device->SetVolume(voice, vol * volume * _masterVolume);
}

// An unknown group gives 0, the same as a muted one; HasGroup tells them apart.
float AudioManager::GroupVolume(const std::string& group) const {
    auto it = _groups.find(group);
    return it == _groups.end() ? 0 : it->second.volume;
}

void AudioManager::SetMasterVolume(float volume) {
    _masterVolume = volume;
    AutomationOutput::Emit({{"ev", "volume"}, {"target", "sounds"}, {"value", volume}});
    if (!_device) return;
    for (auto& [name, g] : _groups)
        for (auto& [voice, vol] : g.voices) _device->SetVolume(voice, vol * g.volume * volume);
}

// Music follows this volume alone; the master volume for sounds does not enter into it.
void AudioManager::SetPlaylistMasterVolume(float volume) {
    _playlistVolume = volume;
    AutomationOutput::Emit({{"ev", "volume"}, {"target", "music"}, {"value", volume}});
    if (_device && _trackVoice) _device->SetVolume(_trackVoice, volume);
}

bool AudioManager::StartPlaylist(const std::string& name) {
    auto it = _playlists.find(name);
    if (it == _playlists.end() || it->second.empty()) {
        Log::Warning("Playlist not found: " + name);
        return false;
    }
    AutomationOutput::Emit({{"ev", "playlist"}, {"name", name}});
    // Asking for the playlist already playing is reported but does not restart its track.
    if (_playlist == name && _device && _device->IsPlaying(_trackVoice)) return true;
    // Must precede the assignment below, since it clears _playlist.
    StopPlaylist();
    _playlist = name;
    _track = 0;
    PlayTrack();
    return true;
}

void AudioManager::StopPlaylist() {
    if (_device && _trackVoice) _device->Stop(_trackVoice);
    _trackVoice = 0;
    _playlist.clear();
}

void AudioManager::PlayTrack() {
    if (!_device || _playlist.empty()) return;
    const auto& tracks = _playlists[_playlist];
    // _track only counts up and is wrapped here: with three tracks, a _track of 4 picks index 1.
    const auto& track = tracks[_track % tracks.size()];
    // The track before comes round again only after the others: its decoded
    // sound (megabytes of it) need not be kept meanwhile.
    if (!_lastTrack.empty() && _lastTrack != track) _device->Forget(_lastTrack);
    _lastTrack = track;
    _trackVoice = _device->Play(track, _playlistVolume, false);
    // A 180 s track started at 10 s ends at 190 s, so the next is requested from 188 s on. An
    // unknown length of 0 makes that request come at the next update.
    _trackEnds = Time::Now() + _device->ClipLength(track);
    _nextReady = false;
}

void AudioManager::UpdatePlaylist() {
    if (_playlist.empty() || !_device) return;
    if (_trackVoice && _device->IsPlaying(_trackVoice)) {
        // The next track is decoded while this one still plays, so that it
        // starts the moment this one ends.
        if (!_nextReady && Time::Now() >= _trackEnds - kReadyAhead) {
            const auto& tracks = _playlists[_playlist];
            _device->Preload(tracks[(_track + 1) % tracks.size()]);
            _nextReady = true;
        }
        return;
    }
    // The playlist loops: after its last track comes the first again.
    ++_track;
    // Reached when the voice has ended or the track never got one, so an unplayable track is
    // passed over on the next update.
    PlayTrack();
}

void AudioManager::StopMixer() {
    AutomationOutput::Emit({{"ev", "mixer_stop"}});
    for (auto& [name, g] : _groups) {
        if (_device)
            for (auto& [voice, vol] : g.voices) _device->Stop(voice);
        g.voices.clear();
    }
}

}  // namespace engine
