#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/audio_device.h"
#include "engine/core/runtime.h"

namespace engine {

// The game's mixer: named sound groups with one or more variations (one drawn
// at random each time), group and master volumes, named playlists of looping
// tracks. Content comes from a manifest (assets/audio/audio.json):
//   { "groups": { "Name": { "volume": 1, "clips": ["voices/a.ogg", ...] } },
//     "playlists": { "Music": ["music/a.ogg", ...] }, "timer": { "_default": "timer/x.ogg" } }
// Every call is reported on the automation output.
class AudioManager : public RuntimeService {
  public:
    AudioManager();
    ~AudioManager() override;

    static AudioManager& Instance() { return Runtime::Current().Service<AudioManager>(); }

    // Loads the manifest and uses the device from now on. False with a logged
    // error when the manifest cannot be read.
    bool Configure(AudioDevice* device, const std::filesystem::path& manifest);
    bool IsConfigured() const { return _device != nullptr; }
    void SetDevice(AudioDevice* device) { _device = device; }
    AudioDevice* Device() const { return _device; }

    bool HasGroup(const std::string& group) const { return _groups.count(group) > 0; }
    std::vector<std::string> GroupNames() const;
    // Clip files of a group, as full paths.
    std::vector<std::filesystem::path> GroupClips(const std::string& group) const;
    std::filesystem::path TimerClip(const std::string& name) const;

    // Starts one variation of the group; false when the group is unknown.
    bool PlaySound(const std::string& group, float volume = 1.0f);
    bool IsPlaying(const std::string& group) const;
    void StopGroup(const std::string& group);
    void SetGroupVolume(const std::string& group, float volume);
    float GroupVolume(const std::string& group) const;

    void SetMasterVolume(float volume);
    float MasterVolume() const { return _masterVolume; }
    void SetPlaylistMasterVolume(float volume);
    float PlaylistMasterVolume() const { return _playlistVolume; }

    bool StartPlaylist(const std::string& name);
    void StopPlaylist();
    const std::string& CurrentPlaylist() const { return _playlist; }

    // Stops every playing sound group (playlists go on).
    void StopMixer();

  private:
    struct Group {
        float volume = 1;
        std::vector<std::filesystem::path> clips;
        std::vector<std::pair<int, float>> voices;  // voice id, requested volume
    };
    void PruneVoices(Group& g) const;
    void PlayTrack();
    void UpdatePlaylist();

    AudioDevice* _device = nullptr;
    std::filesystem::path _root;
    std::map<std::string, Group> _groups;
    std::map<std::string, std::vector<std::filesystem::path>> _playlists;
    std::map<std::string, std::filesystem::path> _timerClips;
    float _masterVolume = 1;
    float _playlistVolume = 1;
    std::string _playlist;
    size_t _track = 0;
    int _trackVoice = 0;
    std::filesystem::path _lastTrack;
    // When the current track ends, in game seconds, and whether the next has
    // been asked to be made ready.
    double _trackEnds = 0;
    bool _nextReady = false;
    // Seconds before a track ends that the next is asked for: decoding one takes a tenth of that.
    static constexpr double kReadyAhead = 2;
};

}  // namespace engine
