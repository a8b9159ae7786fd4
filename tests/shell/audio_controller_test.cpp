/*
 * Drives AudioController through timed sequences of sound calls and checks which clips reach the
 * device, which are cut off early, and which voice is remembered as the last one. The fixture
 * writes silent clips and a manifest into a temporary directory, hands them to AudioManager
 * together with a recording device, and then creates the controller. Tests move time on by ticking
 * the Runtime, so whether a clip still sounds depends on its length and on the ticks since it
 * started. Two further tests cover a second controller in a loaded scene and the master volumes.
 */
#include "shell/audio_controller.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/audio/audio_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/platform/headless/headless_audio_device.h"
#include "tests/support/temp_dir.h"
#include "tests/support/wav_writer.h"

using namespace engine;

namespace {

// Remembers which groups started and stopped (clip files are named after their group).
class RecordingDevice : public HeadlessAudioDevice {
  public:
    int Play(const std::filesystem::path& clip, float volume, bool loop) override {
        started.push_back(clip.stem().string());
        int id = HeadlessAudioDevice::Play(clip, volume, loop);
        names[id] = clip.stem().string();
        return id;
    }
    void Stop(int voice) override {
        // The check must come before the base call: a clip that ran to its end is not counted as
        // stopped, and once the voice has been stopped the two could not be told apart.
        if (HeadlessAudioDevice::IsPlaying(voice)) stopped.push_back(names[voice]);
        HeadlessAudioDevice::Stop(voice);
    }
    std::vector<std::string> started, stopped;
    std::map<int, std::string> names;
};

class AudioControllerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Intro voices last 3 s, other voices 1 s, effects 0.2 s.
        std::map<std::string, double> groups = {
            {"Food", 3},    {"PlaceRoom", 3}, {"CorrectMove1", 1},    {"CorrectMove2", 1}, {"WrongMove1", 1},
            {"CharCat", 1}, {"CharPig1", 1},  {"CollectItem03", 0.2}, {"JumpIn", 0.2}};
        nlohmann::json manifest;
        for (auto& [name, len] : groups) {
            testsupport::WriteSilentWav(dir.Path() / (name + ".wav"), len);
            manifest["groups"][name] = {{"volume", 1.0}, {"clips", {name + ".wav"}}};
        }
        // The temporary stream closes at the end of this statement, so the manifest is complete on
        // disk before Configure is given its path.
        std::ofstream(dir.Path() / "audio.json") << manifest.dump();
        AudioManager::Instance().Configure(&device, dir.Path() / "audio.json");
        facade = GameObject::Create("AudioController")->AddComponent<AudioController>();
    }

    // Adding 0.5 rounds to the nearest whole frame: 0.2 s gives 12 ticks, 3.2 s gives 192, and 0
    // gives none.
    void Advance(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) rt.Tick(1 / 60.f);
    }

    testsupport::TempDir dir{"audio"};
    // Declared before the Runtime and so destroyed after it, which keeps the device alive while
    // the Runtime shuts down.
    RecordingDevice device;
    Runtime rt;
    AudioController* facade = nullptr;
};

struct VoiceCase {
    const char* name;
    ESoundName last;                                   // LastPlayedSoundName before the sequence
    std::vector<std::pair<double, ESoundName>> calls;  // (seconds to wait first, sound)
    std::vector<std::string> started;
    std::vector<std::string> stopped;
    ESoundName finalLast;
};

}  // namespace

TEST_F(AudioControllerTest, VoiceRules) {
    using S = ESoundName;
    // A refused call shows up twice, as a clip missing from `started` and as an unchanged
    // finalLast. In the second case CorrectMove2 and CharPig1 are refused during Food,
    // CollectItem03 plays, and Food is still the last voice.
    const std::vector<VoiceCase> cases = {
        {"none plays nothing", S::CorrectMove1, {{0, S::NONE}}, {}, {}, S::CorrectMove1},
        {"intro holds back praise and characters, not effects",
         S::CorrectMove1,
         {{0, S::Food}, {0.5, S::CorrectMove2}, {0, S::CharPig1}, {0, S::CollectItem03}},
         {"Food", "CollectItem03"},
         {},
         S::Food},
        {"after the intro has ended a praise plays",
         S::CorrectMove1,
         {{0, S::Food}, {3.2, S::CorrectMove2}},
         {"Food", "CorrectMove2"},
         {},
         S::CorrectMove2},
        {"a voice cuts off the previous voice",
         S::CorrectMove1,
         {{0, S::WrongMove1}, {0.2, S::CorrectMove1}},
         {"WrongMove1", "CorrectMove1"},
         {"WrongMove1"},
         S::CorrectMove1},
        {"the same announcer voice restarts",
         S::CorrectMove2,
         {{0, S::CorrectMove1}, {0.2, S::CorrectMove1}},
         {"CorrectMove1", "CorrectMove1"},
         {"CorrectMove1"},
         S::CorrectMove1},
        {"the same character voice overlaps",
         S::CorrectMove2,
         {{0, S::CharCat}, {0.2, S::CharCat}},
         {"CharCat", "CharCat"},
         {},
         S::CharCat},
        {"a character cuts off a praise",
         S::CorrectMove2,
         {{0, S::CorrectMove1}, {0.1, S::CharCat}},
         {"CorrectMove1", "CharCat"},
         {"CorrectMove1"},
         S::CharCat},
        {"a character waits for no intro that has ended",
         S::Food,
         {{0, S::CharCat}},
         {"CharCat"},
         {},
         S::CharCat},
        {"an intro never cuts off an intro",
         S::CorrectMove1,
         {{0, S::Food}, {0.5, S::PlaceRoom}},
         {"Food"},
         {},
         S::Food},
        {"effects never change the last voice",
         S::WrongMove1,
         {{0, S::JumpIn}, {0, S::CollectItem03}},
         {"JumpIn", "CollectItem03"},
         {},
         S::WrongMove1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AudioManager::Instance().StopMixer();
        // 300 ticks, longer than the longest clip of 3 s.
        Advance(5);  // everything from the previous case has ended
        // Cleared only after StopMixer and the wait, since voices stopped there are recorded too
        // and would count against this case.
        device.started.clear();
        device.stopped.clear();
        // All cases share one controller, so the last voice must be set anew for each.
        facade->LastPlayedSoundName = c.last;
        for (auto& [wait, sound] : c.calls) {
            // A wait of 0 runs no tick, so the sound follows the previous one within the same
            // frame.
            Advance(wait);
            facade->PlaySound(sound);
        }
        EXPECT_EQ(device.started, c.started);
        EXPECT_EQ(device.stopped, c.stopped);
        EXPECT_EQ(facade->LastPlayedSoundName, c.finalLast);
    }
}

TEST_F(AudioControllerTest, ALaterCopyDestroysItselfAndTheFirstSurvivesSceneLoads) {
    rt.SetBuildList(
        {{"a", [](Scene&) { GameObject::Create("AudioController")->AddComponent<AudioController>(); }},
         {"b", [](Scene&) {}}});
    rt.LoadSceneNow(0);
    // The tick gives the second controller time to go before the first is checked.
    rt.Tick(0.1f);
    EXPECT_EQ(AudioController::Instance(), facade);
    rt.LoadSceneNow(1);
    EXPECT_EQ(AudioController::Instance(), facade);
    EXPECT_NE(rt.PersistentScene().FindRoot("AudioController"), nullptr);
}

TEST_F(AudioControllerTest, MasterVolumesFollowTheSwitches) {
    // The two switches get opposite values, so a mix-up between them would fail both checks.
    facade->SetMusic(0);
    facade->SetSound(1);
    EXPECT_EQ(AudioManager::Instance().PlaylistMasterVolume(), 0.0f);
    EXPECT_EQ(AudioManager::Instance().MasterVolume(), 1.0f);
}
