// The win window as a game scene opens it: timings, taps, sounds, characters.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/audio/audio_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/input/button.h"
#include "engine/platform/headless/headless_audio_device.h"
#include "engine/render/canvas.h"
#include "engine/render/particle_system.h"
#include "engine/render/skeleton/skeleton_behaviour.h"
#include "engine/tween/tweens.h"
#include "kit/characters_kit.h"
#include "kit/presentation_prefabs.h"
#include "presentation/character.h"
#include "presentation/star_animation.h"
#include "presentation/win_window_controller.h"
#include "shell/audio_controller.h"
#include "tests/support/temp_dir.h"
#include "tests/support/wav_writer.h"

using namespace engine;

namespace {

// One frame at 60 frames a second. The 0.05 s margins in the tests below are three such frames,
// enough to sit clearly on one side of an event.
constexpr float kDt = 1 / 60.f;
constexpr float kDuration = 10.0f;

// Remembers which sound groups started (clip files are named after their group).
class RecordingDevice : public HeadlessAudioDevice {
  public:
    // The clip is noted before the call goes on to the headless device, whose return value is
    // passed back unchanged. The stem drops folder and extension, so BubbleEffect.wav is recorded
    // as BubbleEffect.
    int Play(const std::filesystem::path& clip, float volume, bool loop) override {
        started.push_back(clip.stem().string());
        return HeadlessAudioDevice::Play(clip, volume, loop);
    }
    int Count(const std::string& group) const {
        return static_cast<int>(std::count(started.begin(), started.end(), group));
    }
    std::vector<std::string> started;
};

// Builds a game scene with a win window and steps its time by hand. A test calls LoadGame (SetUp
// has done so once), then Open, then AdvanceTo with seconds since the opening; a second round
// needs LoadGame again.
class WinWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        nlohmann::json manifest;
        std::vector<std::string> groups = {"Positive6", "BubbleEffect", "Wait5SecWinWindow"};
        // WinWindow7 gets a clip like the rest, so its absence in the voice test comes from the
        // choice made and not from a lacking sound.
        for (int i = 1; i <= 7; ++i) groups.push_back("WinWindow" + std::to_string(i));
        for (auto& name : groups) {
            testsupport::WriteSilentWav(dir.Path() / (name + ".wav"), 0.5);
            manifest["groups"][name] = {{"volume", 1.0}, {"clips", {name + ".wav"}}};
        }
        // The temporary stream closes at the end of this statement, so the manifest is completely
        // on disk before its path is handed to the audio manager.
        std::ofstream(dir.Path() / "audio.json") << manifest.dump();
        AudioManager::Instance().Configure(&device, dir.Path() / "audio.json");
        GameObject::Create("AudioController")->AddComponent<AudioController>();
        // Scene 0 is the menu and scene 1 the game, which the ActiveSceneIndex checks rely on. The
        // builder runs at each load, so every LoadGame gives a new window.
        rt.SetBuildList({{"Menu", nullptr}, {"Game", [this](Scene&) {
                                                 GameObject* canvas = GameObject::Create("Canvas");
                                                 canvas->AddComponent<Canvas>();
                                                 kit::WinWindowSetup setup;
                                                 setup.DurationBeforeMenuLoad = kDuration;
                                                 setup.StarPickCount = 3;
                                                 kit::MakeWinWindow(
                                                     canvas, [this] { ++continueClicks; }, setup);
                                             }}});
        LoadGame();
    }

    // Loads a fresh game scene and looks the window up again, as the old pointer belonged to the
    // previous scene. The recorded sounds are cleared after the first tick, so whatever the load
    // itself plays is not counted.
    void LoadGame() {
        rt.LoadSceneNow(1);
        window = rt.FindObject("Canvas/WinWindow")->GetComponent<WinWindowController>();
        rt.Tick(kDt);
        device.started.clear();
        _clock = 0;
    }
    void Open() { window->GetGameObject()->SetActive(true); }
    // To `seconds` after the window opened.
    void AdvanceTo(double seconds) {
        // The half frame makes the loop stop at the tick nearest to the wanted time despite
        // rounding. For 0.1 s it ticks at 0.0833, as 0.0917 is still less, and stops after the
        // sixth tick. A time already passed does nothing.
        while (_clock + kDt / 2 < seconds) {
            rt.Tick(kDt);
            _clock += kDt;
        }
    }
    GameObject* Star(int i) const { return window->Stars[static_cast<size_t>(i)]->GetGameObject(); }
    // Calls the button's handler directly, without pointer routing, so a hidden star can be tapped
    // too; the tests for stars already burst depend on that.
    void Tap(GameObject* o) { o->GetComponent<Button>()->OnPointerClick({}); }
    // Counts the burst copies that are direct children of the window at this moment. The template
    // is a particle system as well, but is no copy and stays out.
    int Bursts() const {
        int n = 0;
        for (auto& child : window->GetGameObject()->Children())
            if (auto* p = child->GetComponent<ParticleSystem>(); p && p->IsCopy()) ++n;
        return n;
    }
    int ShownStars() const {
        int n = 0;
        for (auto& s : window->Stars) n += s->GetGameObject()->ActiveSelf() ? 1 : 0;
        return n;
    }

    static RuntimeOptions WithAssets() {
        RuntimeOptions options;
        options.app.assetsPath = POLYANKA_ASSETS_DIR;
        return options;
    }

    // Members are destroyed in reverse order: the runtime goes first, while the device and the
    // folder with the clips still exist. Keep them declared above it.
    testsupport::TempDir dir{"winwindow"};
    RecordingDevice device;
    Runtime rt{WithAssets()};
    WinWindowController* window = nullptr;
    int continueClicks = 0;
    // Seconds ticked by AdvanceTo since the last LoadGame. Open does not reset it, so the window
    // has to be opened before any time is advanced.
    double _clock = 0;
};

}  // namespace

TEST_F(WinWindowTest, WithoutTapsEveryStarBurstsTwoSecondsBeforeTheMenuLoadsAtTheEnd) {
    ASSERT_EQ(window->Stars.size(), 4u);
    Open();
    // With a duration of 10 s the bursts are due at 8 s: the checks look at 7.95 s and at 8.05 s.
    AdvanceTo(kDuration - 2 - 0.05);
    EXPECT_EQ(ShownStars(), 4);
    EXPECT_EQ(Bursts(), 0);
    AdvanceTo(kDuration - 2 + 0.05);
    EXPECT_EQ(ShownStars(), 0);
    EXPECT_EQ(Bursts(), 4);
    EXPECT_EQ(device.Count("BubbleEffect"), 0) << "only taps pop with a sound";
    AdvanceTo(kDuration - 0.05);
    EXPECT_EQ(rt.ActiveSceneIndex(), 1);
    AdvanceTo(kDuration + 0.05);
    EXPECT_EQ(rt.ActiveSceneIndex(), 0);
}

TEST_F(WinWindowTest, ABurstAppearsWhereTheTappedStarWasAtDepthOneAndTheStarHides) {
    Open();
    AdvanceTo(0.7);
    GameObject* star = Star(1);
    // Taken before the tap, as a value, to compare with the burst afterwards: x and y must match
    // while the depth is set to 1.
    const Vec3 at = star->GetTransform().Position();
    Tap(star);
    EXPECT_FALSE(star->ActiveSelf());
    ASSERT_EQ(Bursts(), 1);
    // The newest copy is expected at the end of the child list, so the last child is the burst
    // just made.
    GameObject* burst = window->GetGameObject()->Children().back().get();
    EXPECT_EQ(burst->GetTransform().Position(), Vec3(at.x, at.y, 1));
    EXPECT_EQ(burst->GetTransform().EulerZ(), 0.0f);
    EXPECT_TRUE(burst->GetComponent<ParticleSystem>()->IsPlaying());
    EXPECT_EQ(device.Count("BubbleEffect"), 1);

    Tap(star);  // already burst
    EXPECT_EQ(window->CurrentStarPickCount(), 1);
    EXPECT_EQ(device.Count("BubbleEffect"), 1);
    // At 8.1 s the other three have burst by themselves. Only copies still under the window count,
    // and the one from the tap at 0.7 s is no longer among them.
    AdvanceTo(kDuration - 1.9);
    EXPECT_EQ(Bursts(), 3) << "the tapped star does not burst again; the others burst on time";
}

TEST_F(WinWindowTest, TheThirdOfFourTapsLoadsTheMenuOneSecondLaterAndTheFourthCanStillBeTapped) {
    Open();
    AdvanceTo(1.0);
    // StarPickCount is 3 in this setup, so the third tap at 1.0 s starts the one-second wait and
    // the menu is due at 2.0 s, long before the automatic return at 10 s.
    for (int i = 0; i < 3; ++i) Tap(Star(i));
    EXPECT_TRUE(window->IsMenuLoadPending());
    AdvanceTo(1.5);
    // If this tap began the wait anew, the menu would come at 2.5 s and the last check, at 2.05 s,
    // would fail.
    Tap(Star(3));
    EXPECT_FALSE(Star(3)->ActiveSelf());
    EXPECT_EQ(window->CurrentStarPickCount(), 4);
    EXPECT_EQ(Bursts(), 4);
    // Template and copies side by side, each with a path of its own.
    std::set<std::string> bursts;
    for (auto& child : window->GetGameObject()->Children())
        if (child->GetComponent<ParticleSystem>()) {
            // The insert fails on a name seen before, and the lookup by path below must give back
            // this very object, which it could not do for two children sharing a path.
            EXPECT_TRUE(bursts.insert(child->Name()).second) << child->Name();
            EXPECT_EQ(rt.FindObject(child->Path()), child.get());
        }
    EXPECT_EQ(bursts, (std::set<std::string>{"StarBurst", "StarBurst(1)", "StarBurst(2)", "StarBurst(3)",
                                             "StarBurst(4)"}));
    AdvanceTo(1.95);
    EXPECT_EQ(rt.ActiveSceneIndex(), 1);
    AdvanceTo(2.05);
    EXPECT_EQ(rt.ActiveSceneIndex(), 0) << "the fourth tap does not put the return off";
}

TEST_F(WinWindowTest, StarsThatBurstOnTheirOwnCannotBeTappedAnyMore) {
    Open();
    // At 9.5 s the stars have been gone for 1.5 s. One is tried through its button and one through
    // StarClick, so both ways in have to refuse.
    AdvanceTo(kDuration - 0.5);
    Tap(Star(0));
    window->StarClick(Star(1));
    EXPECT_EQ(window->CurrentStarPickCount(), 0);
    EXPECT_EQ(device.Count("BubbleEffect"), 0);
    AdvanceTo(kDuration + 0.05);
    EXPECT_EQ(rt.ActiveSceneIndex(), 0) << "the automatic return is not moved";
}

// One row of the reminder test: when to tap, and how often the reminder must have played by 9.9 s.
struct ReminderCase {
    const char* name;
    double tapAt;  // < 0: no tap
    int reminders;
};

TEST_F(WinWindowTest, ATapWithinFiveSecondsPreventsTheReminderElseItPlaysOnceAtFive) {
    const ReminderCase cases[] = {
        {"no tap", -1, 1},
        {"tap at 1 s", 1.0, 0},
        {"tap just before 5 s", 4.9, 0},
        {"tap after the reminder", 6.0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LoadGame();
        Open();
        constexpr double kJustBefore = 4.95;
        // Called once before and once after the check at 4.95 s, and taps in just one of the two
        // calls. A tap at 4.9 belongs to the first, one at 6.0 to the second, and -1 returns from
        // both.
        auto tapAt = [&](bool beforeFive) {
            if (c.tapAt < 0 || (c.tapAt < kJustBefore) != beforeFive) return;
            AdvanceTo(c.tapAt);
            Tap(Star(0));
        };
        tapAt(true);
        AdvanceTo(kJustBefore);
        EXPECT_EQ(device.Count("Wait5SecWinWindow"), 0);
        tapAt(false);
        // Stops short of 10 s, when the menu would replace the scene.
        AdvanceTo(kDuration - 0.1);
        EXPECT_EQ(device.Count("Wait5SecWinWindow"), c.reminders);
    }
}

TEST_F(WinWindowTest, PraiseSoundFirstThenAWinVoiceThatIsNeverTheSeventh) {
    std::set<std::string> voices;
    for (uint64_t seed = 1; seed <= 60; ++seed) {
        LoadGame();
        // Seeded after the load, so random draws made while building the scene cannot shift the
        // choice, and each seed gives the same voice on every run.
        Random::InitState(seed);
        Open();
        AdvanceTo(0.1);
        // Exactly two sounds in the first six ticks: this also guards the two index reads below.
        ASSERT_EQ(device.started.size(), 2u);
        EXPECT_EQ(device.started[0], "Positive6");
        const std::string& voice = device.started[1];
        EXPECT_NE(voice, "WinWindow7");
        // Searching backwards from position 0 can match only at the start, so this asks whether
        // the name begins with WinWindow.
        EXPECT_EQ(voice.rfind("WinWindow", 0), 0u) << voice;
        voices.insert(voice);
    }
    EXPECT_EQ(voices.size(), 6u) << "every one of WinWindow1..6 comes up";
}

TEST_F(WinWindowTest, OneOfTheTwoCharactersCheersAndClosingHidesBothAndStopsEveryTween) {
    std::map<std::string, int> shown;
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        LoadGame();
        Random::InitState(seed);
        // No tick follows, so the choice of the character has to be made in the activation itself.
        Open();
        ASSERT_EQ(window->Characters.size(), 2u);
        int visible = 0;
        for (auto& c : window->Characters)
            if (c->ActiveSelf()) {
                ++visible;
                ++shown[c->Name()];
            }
        EXPECT_EQ(visible, 1);
    }
    EXPECT_EQ(shown.size(), 2u) << "both characters get their turn";

    // Goes on with the window of the last seed, whose clock still stands at zero.
    AdvanceTo(0.5);
    GameObject* stray = GameObject::Create("Stray");
    // A tween on an object outside the window. The window closes before the next tick, so the
    // object must still be at the origin half a second later.
    Tweens::Move(stray, {5, 0, 0}, 3);
    window->GetGameObject()->SetActive(false);
    for (auto& c : window->Characters) EXPECT_FALSE(c->ActiveSelf());
    AdvanceTo(1.0);
    EXPECT_EQ(Tweens::Manager().ActiveCount(), 0) << "all tweens, not only the window's";
    EXPECT_EQ(stray->GetTransform().Position(), Vec3::Zero());
    // One second past the time at which an open window would have loaded the menu.
    AdvanceTo(kDuration + 1);
    EXPECT_EQ(rt.ActiveSceneIndex(), 1) << "the return to the menu went with the window";
}

TEST_F(WinWindowTest, TheContinueButtonPulsesAndRunsTheGamesAction) {
    Open();
    GameObject* button = rt.FindObject("Canvas/WinWindow/ContinueButton");
    ASSERT_NE(button, nullptr);
    AdvanceTo(0.4);
    const float grown = button->GetTransform().LocalScale().x;
    EXPECT_GT(grown, 1.1f);
    AdvanceTo(1.2);
    EXPECT_LT(button->GetTransform().LocalScale().x, 1.3f);
    Tap(button);
    EXPECT_EQ(continueClicks, 1);
}

TEST_F(WinWindowTest, StarsDriftAndPulseWithTheirOwnTimings) {
    Open();
    std::set<float> pathTimes;
    for (auto& s : window->Stars) {
        EXPECT_GE(s->PathSeconds(), StarAnimation::kPathSecondsMin);
        EXPECT_LE(s->PathSeconds(), StarAnimation::kPathSecondsMax);
        EXPECT_GE(s->PulseSeconds(), StarAnimation::kPulseSecondsMin);
        EXPECT_LE(s->PulseSeconds(), StarAnimation::kPulseSecondsMax);
        pathTimes.insert(s->PathSeconds());
    }
    EXPECT_GT(pathTimes.size(), 1u) << "the stars are out of step";

    StarAnimation* star = window->Stars[0].Get();
    const Vec3 home = star->GetTransform().LocalPosition();
    // Halfway round its loop the star must be clearly away from home; the distance is in the
    // window's local units.
    AdvanceTo(star->PathSeconds() / 2);
    EXPECT_GT((star->GetTransform().LocalPosition() - home).Length(), 5.0f) << "it drifts";
    AdvanceTo(star->PulseSeconds());
    EXPECT_NEAR(star->GetTransform().LocalScale().x, star->CustomScale(), 0.01f);
    // Three whole rounds, so an error that adds up from loop to loop would show.
    AdvanceTo(star->PathSeconds() * 3 + 0.01);
    EXPECT_LT((star->GetTransform().LocalPosition() - home).Length(), 3.0f) << "a closed loop, back home";
}

// A character is on the screen at most once: the cheer never doubles one who
// stands in the scene; with the whole cast standing, that one steps out.
TEST_F(WinWindowTest, TheCheeringCharacterIsNeverOneWhoAlreadyStandsInTheScene) {
    // Puts a character of the given type into the scene under the name Standing plus its type, by
    // which the checks find it again.
    auto stand = [](ECharacterType type) {
        GameObject* o = GameObject::Create("Standing" + ToString(type));
        o->AddComponent<Character>()->Data.Type = type;
        return o;
    };
    // Gives the skeleton path and the object of the active window character, or an empty path and
    // null when neither is active.
    auto cheering = [this]() -> std::pair<std::string, GameObject*> {
        for (auto& c : window->Characters)
            if (c->ActiveSelf()) return {c->GetComponent<SkeletonBehaviour>()->SkeletonPath, c.Get()};
        return {"", nullptr};
    };
    // Both of the window's own two stand at the sides.
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        LoadGame();
        stand(ECharacterType::Cow2);
        stand(ECharacterType::Rabbit);
        stand(ECharacterType::Bear);
        Random::InitState(seed);
        // The height on screen is the vertical scale times the skeleton's own height. It is read
        // before Open, because opening may give the figure another skeleton with another scale.
        const float heightBefore = window->Characters[0]->GetTransform().LocalScale().y *
                                   window->Characters[0]->GetComponent<SkeletonBehaviour>()->Data()->Height;
        Open();
        auto [skeleton, figure] = cheering();
        ASSERT_NE(figure, nullptr);
        for (ECharacterType t : {ECharacterType::Cow2, ECharacterType::Rabbit, ECharacterType::Bear})
            EXPECT_NE(skeleton, kit::SkeletonOf(t));
        EXPECT_EQ(figure->GetComponent<SkeletonBehaviour>()->CurrentAnimationName(), "Happy");
        // Only the first character was measured before opening, so only it can be compared.
        if (figure == window->Characters[0].Get()) {
            const float heightAfter = figure->GetTransform().LocalScale().y *
                                      figure->GetComponent<SkeletonBehaviour>()->Data()->Height;
            EXPECT_NEAR(heightAfter, heightBefore, 0.5f) << "as tall as the one it stands in for";
        }
        for (auto& name : {"StandingCow2", "StandingRabbit", "StandingBear"})
            EXPECT_TRUE(rt.FindObject(name)->ActiveSelf()) << name;
    }
    // The whole cast stands: the one of the cheering figure goes to cheer.
    LoadGame();
    for (int t = 0; t < kCharacterTypeCount; ++t) stand(static_cast<ECharacterType>(t));
    Open();
    auto [skeleton, figure] = cheering();
    ASSERT_NE(figure, nullptr);
    int standingOfIt = 0, standing = 0;
    for (int t = 0; t < kCharacterTypeCount; ++t) {
        const auto type = static_cast<ECharacterType>(t);
        const bool shown = rt.FindObject("Standing" + ToString(type))->ActiveSelf();
        // A bool adds 0 or 1. In the end one fewer than the cast must stand, and nobody standing
        // may share the skeleton of the cheering figure.
        standing += shown;
        if (shown && skeleton == kit::SkeletonOf(type)) ++standingOfIt;
    }
    EXPECT_EQ(standingOfIt, 0);
    EXPECT_EQ(standing, kCharacterTypeCount - 1);
}
