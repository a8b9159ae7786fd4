/*
 * Checks the menu's sound and music switches, then single buttons without a menu. The switch tests
 * write Prefs and call StartApp again, since the stored values are applied as the menu opens, and
 * compare mixer volume, sprite and stored value. The lone-button tests replace the URL opener, the
 * parent gate or the analytics service with recorders and call the button's methods directly.
 */
#include "shell/ui_button.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_manager.h"
#include "engine/render/image.h"
#include "framework/timer_audio_signals.h"
#include "tests/shell/menu_fixture.h"

namespace {

using MenuSwitches = MenuFixture;

// The object must exist and carry an Image, as both lookups are dereferenced at once.
std::string Sprite(MenuFixture& t, const std::string& path) {
    (void)t;
    return engine::Runtime::Current().FindObject(path)->GetComponent<engine::Image>()->Sprite;
}

TEST_F(MenuSwitches, AStoredMusicOfZeroIsAppliedWhenTheMenuOpensAndOneClickRestoresIt) {
    StartApp();
    engine::Prefs::SetInt("music", 0);
    engine::Prefs::DeleteKey("sound");
    StartApp();
    auto& mixer = engine::AudioManager::Instance();
    EXPECT_EQ(mixer.PlaylistMasterVolume(), 0);
    EXPECT_EQ(Sprite(*this, "Menu/MusicToggle"), "pictures/ui/music_off.svg");
    // A missing "sound" counts as on.
    EXPECT_EQ(mixer.MasterVolume(), 1);
    EXPECT_EQ(Sprite(*this, "Menu/SoundToggle"), "pictures/ui/sound_on.svg");

    PastTheStart();
    // One tap turns the stored 0 into 1, and volume and sprite must follow in the same step.
    Tap("Menu/MusicToggle");
    EXPECT_EQ(Prefs("music"), 1);
    EXPECT_EQ(mixer.PlaylistMasterVolume(), 1);
    EXPECT_EQ(Sprite(*this, "Menu/MusicToggle"), "pictures/ui/music_on.svg");
}

TEST_F(MenuSwitches, OnlyAClickOnTheSoundSwitchTellsTheTimersVoices) {
    std::vector<bool> told;
    TimerAudioSignals::OnSoundEnabled.Add(this, [&told](bool on) { told.push_back(on); });
    StartApp();
    engine::Prefs::SetInt("sound", 0);
    StartApp();  // set up from the store: the timer keeps its own flag
    EXPECT_TRUE(told.empty());
    EXPECT_EQ(engine::AudioManager::Instance().MasterVolume(), 0);
    PastTheStart();
    Tap("Menu/SoundToggle");
    Tap("Menu/SoundToggle");
    Tap("Menu/MusicToggle");
    // From a stored 0 the first tap reports true and the second false; the music tap adds nothing.
    EXPECT_EQ(told, (std::vector<bool>{true, false}));
    EXPECT_EQ(Prefs("sound"), 0);
    // The handler holds a reference to the local `told`, so it must be gone before the test
    // returns.
    TimerAudioSignals::OnSoundEnabled.Remove(this);
}

// A value other than 1 counts as off, for both switches.
TEST_F(MenuSwitches, AStoredValueOtherThanOneIsOff) {
    StartApp();
    engine::Prefs::SetInt("sound", 7);
    engine::Prefs::SetInt("music", 1);
    StartApp();
    EXPECT_EQ(Sprite(*this, "Menu/SoundToggle"), "pictures/ui/sound_off.svg");
    EXPECT_EQ(Sprite(*this, "Menu/MusicToggle"), "pictures/ui/music_on.svg");
}

// Creating one is enough to receive the reports, as the constructor calls Provide(). Clicks and
// windows go into one list, which lets a test check their order; level events are dropped.
class FakeAnalytics : public LevelAnalyticsService {
  public:
    FakeAnalytics() { Provide(); }
    void LevelStart(const std::string&, const std::string&) override {}
    void LevelEnd(const std::string&, const std::string&, const std::string&) override {}
    void ShowWindows(const std::string& page, const std::string& from) override {
        calls.push_back("show " + page + " " + from);
    }
    void LogClickButton(const std::string& id, const std::string& from) override {
        calls.push_back("click " + id + " " + from);
    }
    std::vector<std::string> calls;
};

// A button alone, outside the menu: the promotional link and the settings report.
class UIButtonAlone : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::DeploymentSettings::Set("promo_link", "https://promo.example.org/app");
        engine::Application::SetUrlOpener([this](const std::string& a) { opened.push_back(a); });
        button = engine::GameObject::Create("Button")->AddComponent<UIButton>();
    }
    void TearDown() override {
        // The opener captured this fixture, so it is taken out before the fixture is destroyed.
        engine::Application::SetUrlOpener(nullptr);
        engine::DeploymentSettings::Clear();
    }
    engine::Runtime rt;
    UIButton* button = nullptr;
    std::vector<std::string> opened;
};

TEST_F(UIButtonAlone, ThePromotionalLinkOpensOnlyAfterARightAnswer) {
    FakeParentGate gate;
    button->PickLink();
    EXPECT_EQ(gate.asked, 1);
    gate.AnswerWrong();
    EXPECT_TRUE(opened.empty());
    // The wrong answer used up the first question, so the link is picked again. One entry in
    // `opened` then shows that the first pick left nothing behind.
    button->PickLink();
    gate.AnswerRight();
    EXPECT_EQ(opened, std::vector<std::string>{"https://promo.example.org/app"});
}

TEST_F(UIButtonAlone, TheSettingsReportIsAClickThenAWindow) {
    FakeAnalytics analytics;
    button->SettingAnalitic();
    EXPECT_EQ(analytics.calls,
              (std::vector<std::string>{"click setting game_menu", "show setting main_menu"}));
}

TEST_F(UIButtonAlone, APulsingButtonBreathesWhileShownAndRestsWhenHidden) {
    button->_bNeedAnimate = true;
    engine::GameObject* o = button->GetGameObject();
    // The flag was set on a button already showing; hiding and showing it again lets the pulse
    // start.
    o->SetActive(false);
    o->SetActive(true);
    // 60 ticks of 1/60 s make one second, the rise from 1.0 to 1.3; the next 60 bring it back.
    for (int i = 0; i < 60; ++i) rt.Tick(1 / 60.f);
    EXPECT_NEAR(o->GetTransform().LocalScale().x, 1.3f, 0.02f);
    for (int i = 0; i < 60; ++i) rt.Tick(1 / 60.f);
    EXPECT_NEAR(o->GetTransform().LocalScale().x, 1.0f, 0.02f) << "back down: a yoyo";
    // Half a second more stops between the two ends, so the exact 1.0 after hiding has to come
    // from a reset.
    for (int i = 0; i < 30; ++i) rt.Tick(1 / 60.f);
    o->SetActive(false);
    EXPECT_EQ(o->GetTransform().LocalScale().x, 1.0f);
    for (int i = 0; i < 30; ++i) rt.Tick(1 / 60.f);
    EXPECT_EQ(o->GetTransform().LocalScale().x, 1.0f) << "the pulse was killed";
}

}  // namespace
