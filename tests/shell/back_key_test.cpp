/*
 * Drives the real menu scene headless, presses the back key through the engine's service, and
 * judges the result by which objects show and whether a quit was requested. The fixture starts the
 * application before every test; tests about the running menu first go through PastTheStart. The
 * order of steps matters, because one press changes what the next one acts on.
 */
#include "engine/input/back_key.h"

#include <gtest/gtest.h>

#include "parental/parent_control2.h"
#include "tests/shell/menu_fixture.h"

namespace {

// The back key (Escape) on the real menu: it closes what is on top, never
// leaves the consent unanswered, and ends the game only on a second press
// while the bare menu's hint is up.
class BackKeyOnTheMenu : public MenuFixture {
  protected:
    void SetUp() override {
        MenuFixture::SetUp();
        StartApp();
    }
    void Back() {
        // One frame follows the press, so a check right after Back() sees the menu once it has had
        // a tick to react.
        Rt().Service<engine::BackKey>().Press();
        Frames(1);
    }
    bool Quitting() { return Rt().QuitRequested(); }
    static constexpr const char* kTimer = "BlockTimer/TimerCanvas/";
};

TEST_F(BackKeyOnTheMenu, TheFirstRunConsentPanelStaysAndTheGameGoesOn) {
    Wait(3);
    ASSERT_TRUE(Shown("Menu/Privacy/Block"));
    // Two presses one frame apart: had the first raised the quit hint, the second would come while
    // it is up and end the game.
    Back();
    Back();
    EXPECT_TRUE(Shown("Menu/Privacy/Block"));
    EXPECT_FALSE(Shown("Menu/QuitHint"));
    EXPECT_FALSE(Quitting());
}

TEST_F(BackKeyOnTheMenu, ClosesWhatIsOnTopOneLayerAPress) {
    PastTheStart();
    struct Case {
        const char* what;
        std::vector<std::string> open;    // taps that open it
        std::vector<std::string> layers;  // what shows, top first; each press closes one
    };
    const Case cases[] = {
        {"the information panel", {"Menu/SettingsButton"}, {"Menu/InfoPanel"}},
        {"the parent gate over the information panel",
         {"Menu/SettingsButton", "Menu/InfoPanel/Panel/TermsButton"},
         {"ParentGate/Window", "Menu/InfoPanel"}},
        {"the timer gate", {std::string(kTimer) + "TimerButton"}, {std::string(kTimer) + "TimerGate/Window"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto& tap : c.open) Tap(tap);
        for (size_t i = 0; i < c.layers.size(); ++i) {
            // Everything from layer i down must still show before the press, so a press that
            // closed two layers at once fails here. With the gate over the information panel, the
            // first press takes ParentGate/Window and the next round must still find
            // Menu/InfoPanel.
            for (size_t k = i; k < c.layers.size(); ++k) ASSERT_TRUE(Shown(c.layers[k])) << c.layers[k];
            Back();
            EXPECT_FALSE(Shown(c.layers[i])) << c.layers[i];
        }
        EXPECT_FALSE(Shown("Menu/QuitHint")) << "closing a layer is not the first press towards quitting";
        EXPECT_FALSE(Quitting());
    }
    EXPECT_TRUE(opened.empty()) << "closing a gate opens nothing";

    // The timer window, once a parent has passed its gate.
    Tap(std::string(kTimer) + "TimerButton");
    // The gate is opened first and then asked for its own answer; the last digit opens the window
    // with no further key.
    const auto digits = Nivra::Timer::ParentControl2::Instance()->RightAnswer();
    for (int d : digits) Tap(std::string(kTimer) + "TimerGate/Window/Keypad/Key" + std::to_string(d));
    ASSERT_TRUE(Shown(std::string(kTimer) + "TimerWindow"));
    Back();
    EXPECT_FALSE(Shown(std::string(kTimer) + "TimerWindow"));
    EXPECT_TRUE(Shown(std::string(kTimer) + "TimerButton"));
    EXPECT_FALSE(Quitting());
}

TEST_F(BackKeyOnTheMenu, TheRatePromptClosesAsItsCloseButtonDoes) {
    PastTheStart();
    PlayAGameAndReturn();
    PlayAGameAndReturn(120);
    ASSERT_TRUE(Shown("Menu/RatePrompt/Root/Window"));
    Back();
    EXPECT_FALSE(Shown("Menu/RatePrompt/Root"));
    // Prefs falls back to -1, so 1 means a value is really stored.
    EXPECT_EQ(Prefs("RateShow"), 1);
    EXPECT_FALSE(Quitting());
}

TEST_F(BackKeyOnTheMenu, OnTheBareMenuOnlyASecondPressWhileTheHintIsUpEndsTheGame) {
    PastTheStart();
    Back();
    EXPECT_TRUE(Shown("Menu/QuitHint")) << "the first press shows the hint";
    EXPECT_FALSE(Quitting());
    Wait(2.5);
    EXPECT_FALSE(Shown("Menu/QuitHint")) << "the hint goes after two seconds";
    Back();
    EXPECT_FALSE(Quitting()) << "too late for a second press: this is a first one again";
    EXPECT_TRUE(Shown("Menu/QuitHint"));
    // 1.5 seconds stay inside the hint's two, where the 2.5 above ran past them.
    Wait(1.5);
    Back();
    EXPECT_TRUE(Quitting());
}

}  // namespace
