/*
 * Drives the real menu through the fixture and checks its consent panel, its links behind the
 * parent gate, its start sequence and its spoken reminder. StartApp stands for launching the game,
 * so a second call in a test is a restart: stored keys survive it, while the splash and the video
 * begin again. PlayAGameAndReturn leaves the menu and comes back within the same run. Results are
 * read from the objects shown, the stored keys, the counted sounds and the addresses collected in
 * opened. Tests of the menu proper call PastTheStart first, because the opening covers it.
 */
#include <gtest/gtest.h>

#include "engine/core/log_capture.h"
#include "engine/render/image.h"
#include "parental/parent_control_manager.h"
#include "tests/shell/menu_fixture.h"

namespace {

using MenuStart = MenuFixture;

const char* const kPrivacyBlock = "Menu/Privacy/Block";

// The panel stays away only with agree at 1 and no newer version on the server. The fourth row has
// local 1 below server 2, so it shows; the fifth has equal versions, yet agree 0 is enough to show
// it.
TEST_F(MenuStart, TheConsentPanelFollowsTheThreeStoredKeys) {
    struct Case {
        const char* what;
        int agree, local, server;  // -1: not stored
        bool shown;
    };
    const Case cases[] = {
        {"fresh installation", -1, -1, -1, true},
        {"accepted, no server version", 1, -1, -1, false},
        {"accepted the current version", 1, 2, 2, false},
        {"a newer version on the server", 1, 1, 2, true},
        {"not accepted although versions match", 0, 2, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartApp();
        // Each case begins with all three keys absent. The previous row's values would otherwise
        // carry over, and -1 would no longer mean a missing key.
        for (const char* key : {"IsPrivacyAgree", "PrivacyAgreeLocalVer", "PrivacyAgreeServVer"})
            engine::Prefs::DeleteKey(key);
        if (c.agree >= 0) engine::Prefs::SetInt("IsPrivacyAgree", c.agree);
        if (c.local >= 0) engine::Prefs::SetInt("PrivacyAgreeLocalVer", c.local);
        if (c.server >= 0) engine::Prefs::SetInt("PrivacyAgreeServVer", c.server);
        // The panel is judged after a new start, because the running menu began before these keys
        // were written.
        StartApp();
        EXPECT_EQ(Shown(kPrivacyBlock), c.shown);
    }
}

TEST_F(MenuStart, AcceptingHidesThePanelForGoodAndStoresTheServerVersion) {
    StartApp();
    EXPECT_TRUE(Shown(kPrivacyBlock));
    // Three seconds outlast the splash, which takes every tap for 2.5 s; an earlier tap would not
    // reach the Yes button.
    Wait(3);
    // The panel takes the taps meant for the menu below it.
    Tap("Menu/Privacy/Block/Panel/Yes");
    EXPECT_FALSE(Shown(kPrivacyBlock));
    EXPECT_EQ(Prefs("IsPrivacyAgree"), 1);
    // No server version is stored yet, so accepting is expected to leave 0 as the local one.
    EXPECT_EQ(Prefs("PrivacyAgreeLocalVer"), 0);
    StartApp();
    EXPECT_FALSE(Shown(kPrivacyBlock)) << "accepted, also after a restart";

    // The terms change: version 2 on the server asks again, and accepting stores 2.
    engine::Prefs::SetInt("PrivacyAgreeServVer", 2);
    // IsPrivacyAgree is still 1 from the first half, so only local 1 against server 2 can bring
    // the panel back.
    engine::Prefs::SetInt("PrivacyAgreeLocalVer", 1);
    StartApp();
    // The tap below means nothing without the panel, so a failure here ends the test.
    ASSERT_TRUE(Shown(kPrivacyBlock));
    Wait(3);
    Tap("Menu/Privacy/Block/Panel/Yes");
    EXPECT_EQ(Prefs("PrivacyAgreeLocalVer"), 2);
    StartApp();
    EXPECT_FALSE(Shown(kPrivacyBlock));
}

// The documents are outside the game too: a parent passes the gate before
// reading them, and the consent panel stays over the menu whatever the answer.
TEST_F(MenuStart, TheReadingButtonsOfTheConsentPanelWaitForTheGateAndThePanelStays) {
    // Stands in for the parent gate: asked counts the requests, and AnswerWrong or AnswerRight
    // settles the pending one.
    FakeParentGate gate;
    StartApp();
    Wait(3);
    struct Case {
        const char* button;
        std::string address;
    };
    const Case cases[] = {
        {"ReadPrivacy", "https://site.example.org/legal/Privacy_Policy_Kids.pdf"},
        {"ReadTerms", "https://site.example.org/legal/Terms_of_Service_Kids.pdf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        opened.clear();
        // Compared as a difference because the counter runs on through the loop: the first case
        // asks twice, so the second one starts at 2 and expects 3.
        const int asked = gate.asked;
        Tap(std::string("Menu/Privacy/Block/Panel/") + c.button);
        EXPECT_EQ(gate.asked, asked + 1);
        EXPECT_TRUE(opened.empty()) << "nothing opens before the gate is passed";
        EXPECT_TRUE(Shown(kPrivacyBlock)) << "the panel stays while the gate is open";
        gate.AnswerWrong();
        EXPECT_TRUE(opened.empty());
        // The wrong answer has used up the first request, so the button is tapped again before a
        // right answer can open the address.
        Tap(std::string("Menu/Privacy/Block/Panel/") + c.button);
        gate.AnswerRight();
        EXPECT_EQ(opened, std::vector<std::string>{c.address});
        EXPECT_TRUE(Shown(kPrivacyBlock)) << "reading is not accepting";
    }
    EXPECT_EQ(Prefs("IsPrivacyAgree", 0), 0);
}

TEST_F(MenuStart, TheInformationPanelsLinksWaitForTheParentGate) {
    FakeParentGate gate;
    StartApp();
    PastTheStart();
    ASSERT_FALSE(Shown("Menu/InfoPanel"));
    Tap("Menu/SettingsButton");
    ASSERT_TRUE(Shown("Menu/InfoPanel"));
    EXPECT_EQ(audio.Count("BubbleHit9"), 1);

    struct Case {
        const char* button;
        std::string address;
    };
    // These addresses have no .pdf ending, unlike the ones behind the consent panel, so the two
    // tables cannot be merged.
    const Case cases[] = {
        {"TermsButton", "https://site.example.org/legal/Terms_of_Service_Kids"},
        {"PrivacyButton", "https://site.example.org/legal/Privacy_Policy_Kids"},
        {"ContactButton", "mailto:help@site.example.org"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        opened.clear();
        const int asked = gate.asked;
        Tap(std::string("Menu/InfoPanel/Panel/") + c.button);
        EXPECT_EQ(gate.asked, asked + 1);
        EXPECT_TRUE(opened.empty()) << "nothing opens before the gate is passed";
        gate.AnswerWrong();
        EXPECT_TRUE(opened.empty()) << "a wrong answer opens nothing";
        Tap(std::string("Menu/InfoPanel/Panel/") + c.button);
        gate.AnswerRight();
        EXPECT_EQ(opened, std::vector<std::string>{c.address});
    }
    Tap("Menu/InfoPanel/Panel/CloseButton");
    EXPECT_FALSE(Shown("Menu/InfoPanel"));
}

TEST_F(MenuStart, ThePromotionalButtonIsThereOnlyWithALinkAndWaitsForTheGate) {
    FakeParentGate gate;
    StartApp();
    PastTheStart();
    Tap("Menu/PromoButton");
    // The gate is new in this test, so its counter can be compared with 1 directly.
    EXPECT_EQ(gate.asked, 1);
    EXPECT_TRUE(opened.empty());
    gate.AnswerRight();
    EXPECT_EQ(opened, std::vector<std::string>{"https://promo.example.org/app"});

    engine::DeploymentSettings::Set("promo_link", "");
    StartApp();
    // Stricter than Shown being false: after the restart the button must not exist at all, not
    // merely be inactive.
    EXPECT_EQ(Find("Menu/PromoButton"), nullptr) << "no link, no button";
}

TEST_F(MenuStart, WithoutAGateALinkNeverOpens) {
    // Has to exist before the refused tap, or the message would be missed.
    engine::LogCapture log;
    StartApp();
    PastTheStart();
    // The menu's gate gone (a broken scene): nothing may open without one.
    ASSERT_NE(ParentControlManager::Instance(), nullptr);
    engine::GameObject::Destroy(ParentControlManager::Instance()->GetGameObject());
    Frames(1);
    Tap("Menu/SettingsButton");
    Tap("Menu/InfoPanel/Panel/ContactButton");
    EXPECT_TRUE(opened.empty());
    // The count covers both taps: opening the settings panel needs no gate and adds no message,
    // while the contact link adds exactly one.
    EXPECT_EQ(log.CountContaining("no parent gate"), 1);
}

TEST_F(MenuStart, TheFirstVisitHasSplashVideoAndVoiceThenTheButtonsComeIn) {
    StartApp();
    EXPECT_TRUE(Shown("Menu/Splash"));
    EXPECT_EQ(audio.Count("StartUp"), 1);
    EXPECT_FALSE(Shown("Menu/LevelButtons/Memory")) << "the pieces wait for the video";
    EXPECT_FALSE(Shown("BlockTimer/TimerCanvas/TimerButton")) << "nothing over the splash";
    EXPECT_FALSE(Shown("Menu/Characters")) << "the film's own cast is on the glade";
    // The extra 0.1 s puts the checks just past the end of the fade. With splash and fade at 2.5 s
    // together, the time is now 2.6 s.
    Wait(OnlyMenuMarker::kSplashSeconds + OnlyMenuMarker::kSplashFadeSeconds + 0.1);
    EXPECT_FALSE(Shown("Menu/Splash"));
    EXPECT_TRUE(Shown("BlockTimer/TimerCanvas/TimerButton"));
    // The clip ends at 4 s; the still holds, and two seconds later the nine come in.
    Wait(kClipSeconds - 2.5);
    // The wait of 4 - 2.5 = 1.5 s has reached 4.1 s, just after the clip's end and well before the
    // buttons are due at 6 s.
    EXPECT_TRUE(Shown("Menu/Video/LastFrame"));
    EXPECT_FALSE(Shown("Menu/LevelButtons/Memory"));
    Wait(2);
    int in = 0;
    // Adds up the children's own active flags, so one piece still held back would leave the sum
    // below nine.
    for (const auto& b : Find("Menu/LevelButtons")->Children()) in += b->ActiveSelf();
    EXPECT_EQ(in, 9);
    EXPECT_TRUE(Shown("Menu/Characters")) << "the menu's cast comes in with the buttons";
    EXPECT_TRUE(Shown("Menu/Video")) << "the video stays three seconds more";
    // Moves from 6.1 s to 9.1 s, just past the end of the video at 9 s.
    Wait(3);
    EXPECT_FALSE(Shown("Menu/Video"));
}

TEST_F(MenuStart, AReturnInTheSameRunHasNoneOfItARestartHasAllAgain) {
    StartApp();
    PastTheStart();
    PlayAGameAndReturn();
    EXPECT_FALSE(Shown("Menu/Splash"));
    EXPECT_FALSE(Shown("Menu/Video"));
    EXPECT_TRUE(Shown("Menu/LevelButtons/Memory")) << "the pieces are there at once";
    EXPECT_TRUE(Shown("Menu/Characters"));
    // Longer than the whole opening, so a greeting started by the return would have been counted
    // by now.
    Wait(12);
    EXPECT_EQ(audio.Count("StartUp"), 1) << "the greeting once per run";

    StartApp();
    EXPECT_TRUE(Shown("Menu/Splash"));
    EXPECT_TRUE(Shown("Menu/Video"));
    EXPECT_FALSE(Shown("Menu/LevelButtons/Memory"));
    EXPECT_EQ(audio.Count("StartUp"), 1);
}

TEST_F(MenuStart, TheReminderSoundsEveryTenSecondsUntilTheMenuIsLeft) {
    StartApp();
    PastTheStart();  // 9.5 s
    EXPECT_EQ(audio.Count("PickAnyGame"), 0);
    // Goes from 9.5 s to 10.5 s and so takes in the reminder at 10 s; the next wait ends at 20.5 s
    // and takes in the one at 20 s.
    Wait(1);
    EXPECT_EQ(audio.Count("PickAnyGame"), 1);
    Wait(10);
    EXPECT_EQ(audio.Count("PickAnyGame"), 2);
    PlayAGameAndReturn();
    // Three intervals long: a reminder that had outlived the menu would raise the count well above
    // 2.
    Wait(30);
    EXPECT_EQ(audio.Count("PickAnyGame"), 2) << "killed for good when the menu was left";
}

TEST_F(MenuStart, LeavingBeforeTheFirstReminderMeansNoReminderInThatRun) {
    StartApp();
    PastTheStart();
    // The time is now 9.7 s, still short of the first reminder at 10 s.
    Wait(0.2);
    PlayAGameAndReturn();
    Wait(40);
    EXPECT_EQ(audio.Count("PickAnyGame"), 0);
}

TEST_F(MenuStart, AClipThatCannotBePlayedStillLetsTheButtonsIn) {
    engine::VideoPlayer::SetDurationProbe(nullptr);
    StartApp();
    // With the 4 s clip the buttons come in at 6 s; finding them after 2.5 s shows that they did
    // not wait for a film.
    Wait(2.5);
    EXPECT_TRUE(Shown("Menu/LevelButtons/Memory"));
}

}  // namespace
