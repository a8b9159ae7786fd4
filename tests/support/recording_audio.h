/*
 * Lets tests ask which sounds were started without real audio. Configure writes silent clips and a
 * manifest into a private temp folder and makes this object the AudioManager's device; from then
 * on Play notes each clip's name before passing the call on. The manager is given a pointer to
 * this object, so it must stay alive while sounds can still be played.
 */
#pragma once

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/audio/audio_manager.h"
#include "engine/platform/headless/headless_audio_device.h"
#include "framework/e_sound_name.h"
#include "tests/support/temp_dir.h"
#include "tests/support/wav_writer.h"

namespace testsupport {

// A headless device that remembers which groups started (clip files are named
// after their group), with a manifest of silent clips of chosen lengths.
class RecordingAudio : public engine::HeadlessAudioDevice {
  public:
    int Play(const std::filesystem::path& clip, float volume, bool loop) override {
        // The stem drops folder and extension: Eat1.wav is noted as Eat1, the group it was written
        // for.
        started.push_back(clip.stem().string());
        return HeadlessAudioDevice::Play(clip, volume, loop);
    }

    // Every group gets one clip of `seconds`, unless `lengths` says otherwise.
    void Configure(const std::vector<std::string>& groups, double seconds = 0.3,
                   const std::map<std::string, double>& lengths = {}) {
        // Stays a JSON null when `groups` is empty.
        nlohmann::json manifest;
        for (auto& name : groups) {
            // Only names in `groups` get a clip; an entry of `lengths` for another name has no
            // effect. The default 0.3 s at 8000 samples a second gives 2400 silent samples.
            auto it = lengths.find(name);
            WriteSilentWav(_dir.Path() / (name + ".wav"), it == lengths.end() ? seconds : it->second);
            manifest["groups"][name] = {{"volume", 1.0}, {"clips", {name + ".wav"}}};
        }
        // The temporary stream closes at the end of this statement, so the manifest is complete on
        // disk before the manager is pointed at it.
        std::ofstream(_dir.Path() / "audio.json") << manifest.dump();
        engine::AudioManager::Instance().Configure(this, _dir.Path() / "audio.json");
    }

    // Matches the whole name, so BubbleEffect does not include BubbleEffect03; CountPrefix would
    // count both.
    int Count(const std::string& group) const {
        int n = 0;
        for (auto& s : started) n += s == group;
        return n;
    }
    int CountPrefix(const std::string& prefix) const {
        int n = 0;
        // rfind from position 0 can match only at the start. An empty prefix counts every start.
        for (auto& s : started) n += s.rfind(prefix, 0) == 0;
        return n;
    }

    // In starting order with repeats kept. Configure does not empty it, so counts run on until a
    // test clears it.
    std::vector<std::string> started;

  private:
    TempDir _dir{"rec_audio"};
};

// Every group name of the game (for fixtures that play anything).
inline std::vector<std::string> AllGroupNames() {
    std::vector<std::string> names = {"Color",
                                      "Cooking",
                                      "Food",
                                      "Forms",
                                      "Memory",
                                      "PlaceRoom",
                                      "Search",
                                      "Size",
                                      "Sort",
                                      "PickAnyGame",
                                      "PlayAgain",
                                      "StartUp",
                                      "Wait5SecWinWindow",
                                      "Boing",
                                      "BubbleEffect",
                                      "BubbleEffect03",
                                      "BubbleEffectCreate",
                                      "BubbleFall",
                                      "BubbleHit9",
                                      "CollectItem03",
                                      "DirtRicePouringGravelDebris05",
                                      "Fail",
                                      "MagicShineLightSpell03",
                                      "MenuButtonClick",
                                      "Positive6",
                                      "Pour",
                                      "ShellFall4",
                                      "SmallBox",
                                      "WaterSplash",
                                      "JumpIn",
                                      "JumpOut",
                                      "PickOnCharacter"};
    // Both bounds are included: CorrectMove1 to CorrectMove7. A further numbered group needs its
    // bound raised to get a clip.
    for (int i = 1; i <= 7; ++i) names.push_back("CorrectMove" + std::to_string(i));
    for (int i = 1; i <= 5; ++i) names.push_back("WrongMove" + std::to_string(i));
    for (int i = 1; i <= 7; ++i) names.push_back("WinWindow" + std::to_string(i));
    for (int i = 1; i <= 4; ++i) names.push_back("Eat" + std::to_string(i));
    // The characters' own voices.
    for (int v = static_cast<int>(ESoundName::CharCat); v <= static_cast<int>(ESoundName::CharRabbit1); ++v)
        names.push_back(ToString(static_cast<ESoundName>(v)));
    // The voices come from an inclusive enum range, so one added between CharCat and CharRabbit1
    // is picked up by itself.
    return names;
}

}  // namespace testsupport
