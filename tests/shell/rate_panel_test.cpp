/*
 * Plays out the rating prompt's life in the running menu: when it first appears, what each way of
 * leaving it stores or opens, and when it returns. Each test moves the game clock by playing a
 * game and coming back, then reads two things, which menu objects are shown and which values lie
 * in Prefs. SetUp has already started the app and got past its start, so a test begins at a usable
 * menu.
 */
#include "shell/rate_panel.h"

#include <gtest/gtest.h>

#include "tests/shell/menu_fixture.h"

namespace {

// The prompt's whole timeline on the game's wall clock, in the real menu.
class RatePrompt : public MenuFixture {
  public:
    using MenuFixture::Tap;

  protected:
    static constexpr const char* kRoot = "Menu/RatePrompt/Root";
    static constexpr const char* kWindow = "Menu/RatePrompt/Root/Window";
    // Ends in a slash, so a child's name can be appended directly.
    static constexpr const char* kRow = "Menu/RatePrompt/Root/Window/Panel/RatingRow/";

    void SetUp() override {
        MenuFixture::SetUp();
        StartApp();
        PastTheStart();
    }
    // Looks at the window rather than the root, because after a complaint the root stays shown
    // while the window is gone.
    bool PromptShown() { return Shown(kWindow); }
    // Slot first, then the button: RateGreen is hidden until a star is chosen. Rate(3) taps Slot3,
    // then RateGreen.
    void Rate(int stars) {
        Tap(std::string(kRow) + "Slot" + std::to_string(stars));
        Tap(std::string(kRow) + "RateGreen");
    }
    // The first won game, the visit that records its moment, and the prompt
    // two minutes later.
    void ToTheFirstPrompt() {
        PlayAGameAndReturn();
        ASSERT_FALSE(PromptShown());
        PlayAGameAndReturn(120);
        ASSERT_TRUE(PromptShown());
    }
    int64_t Now() { return static_cast<int64_t>(RatePanel::GetCurTime()); }
};

TEST_F(RatePrompt, TheFirstPostWinVisitRecordsItsMomentThePromptComesMoreThan90SecondsLater) {
    PlayAGameAndReturn(1, /*won=*/false);
    EXPECT_FALSE(PromptShown());
    EXPECT_FALSE(engine::Prefs::HasKey("OneWithHalfMinute")) << "no win yet";

    PlayAGameAndReturn();
    EXPECT_FALSE(PromptShown()) << "no prompt at the first post-win visit";
    const int first = Prefs("OneWithHalfMinute");
    EXPECT_EQ(first, Now());

    // 60 s is short of the 90 s limit, and this visit must not restart the count.
    PlayAGameAndReturn(60);
    EXPECT_FALSE(PromptShown());
    EXPECT_EQ(Prefs("OneWithHalfMinute"), first) << "the recorded moment stays the first one";

    PlayAGameAndReturn(31);  // 91 s after the first post-win visit
    EXPECT_TRUE(PromptShown());
    EXPECT_TRUE(Shown("Menu/RatePrompt/Root/CloseButton"));
    EXPECT_EQ(Prefs("RateShow"), 1);
    EXPECT_EQ(Prefs("RateStartTime"), Now());
}

TEST_F(RatePrompt, NeverWithoutAGamePlayed) {
    engine::Prefs::SetInt("FirstPlay", 1);
    // 1000 s is well past the 90 s wait, so only the lack of a game can hold the prompt back.
    engine::Prefs::SetInt("OneWithHalfMinute", static_cast<int>(Now() - 1000));
    // A restart (days later for all the prompt knows): the menu opens without a game.
    StartApp();
    Wait(1);
    EXPECT_FALSE(Shown(kRoot));
    // Neither does the settings panel going back and forth count as a game.
    PastTheStart();
    Tap("Menu/SettingsButton");
    Tap("Menu/InfoPanel/Panel/CloseButton");
    EXPECT_FALSE(Shown(kRoot));
    PlayAGameAndReturn();
    EXPECT_TRUE(PromptShown()) << "the first visit from a game";
}

TEST_F(RatePrompt, FewerThanFiveStarsEndThePromptWithoutTheStore) {
    ToTheFirstPrompt();
    Rate(3);
    EXPECT_FALSE(Shown(kRoot));
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(Prefs("RateGood"), 1);
    EXPECT_EQ(Prefs("RateStar"), 1);
    // Three days, well past the one day after which a closed prompt returns.
    PlayAGameAndReturn(3 * 86400);
    EXPECT_FALSE(PromptShown()) << "never again";
}

TEST_F(RatePrompt, FiveStarsOpenTheStorePageAndEndThePrompt) {
    ToTheFirstPrompt();
    Rate(5);
    EXPECT_EQ(opened, std::vector<std::string>{"market://details?id=org.example.kids"});
    EXPECT_FALSE(Shown(kRoot));
    EXPECT_EQ(Prefs("RateGood"), 1);
    // RateStar tells the two endings apart: 1 after three stars, 0 after five, while RateGood is 1
    // in both.
    EXPECT_EQ(Prefs("RateStar", 0), 0);
    PlayAGameAndReturn(3 * 86400);
    EXPECT_FALSE(PromptShown());
}

TEST_F(RatePrompt, ChoosingAgainChangesTheRating) {
    ToTheFirstPrompt();
    EXPECT_TRUE(Shown(std::string(kRow) + "RateGrey")) << "grey until a star is chosen";
    EXPECT_FALSE(Shown(std::string(kRow) + "RateGreen"));
    Tap(std::string(kRow) + "Slot5");
    // The later choice must win: had Slot5 stuck, RateGreen would open the store page.
    Tap(std::string(kRow) + "Slot2");
    Tap(std::string(kRow) + "RateGreen");
    EXPECT_TRUE(opened.empty()) << "two stars are not a store rating";
}

TEST_F(RatePrompt, CloseAndComplainBringItBackOnlyAfterADay) {
    struct Case {
        const char* what;
        // Gets the fixture as an argument, so the lambdas in the table need no capture; the public
        // using of Tap lets them call it.
        std::function<void(RatePrompt&)> dismiss;
        std::vector<std::string> opens;
        bool rootStays;
    };
    const Case cases[] = {
        {"close", [](RatePrompt& t) { t.Tap("Menu/RatePrompt/Root/CloseButton"); }, {}, false},
        {"complain",
         [](RatePrompt& t) { t.Tap("Menu/RatePrompt/Root/Window/Panel/ComplainButton"); },
         {"mailto:help@site.example.org"},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The second case has to start like a player without a win, or ToTheFirstPrompt would meet
        // the first case's stored times.
        for (const char* key : {"RateShow", "RateStartTime", "OneWithHalfMinute", "RateGood"})
            engine::Prefs::DeleteKey(key);
        opened.clear();
        ToTheFirstPrompt();
        const int64_t dismissedAt = Now();
        const int sounds = audio.Count("BubbleHit9");
        c.dismiss(*this);
        EXPECT_FALSE(PromptShown());
        EXPECT_EQ(opened, c.opens);
        EXPECT_EQ(Shown(kRoot), c.rootStays);
        EXPECT_EQ(Prefs("RateStartTime"), dismissedAt);
        EXPECT_EQ(Prefs("RateShow"), 1);
        if (c.rootStays) {
            // What stays is the way back: the close button.
            Tap("Menu/RatePrompt/Root/CloseButton");
            EXPECT_FALSE(Shown(kRoot));
        } else {
            EXPECT_EQ(audio.Count("BubbleHit9"), sounds + 1);
        }
        // 86400 - 100 = 86300 s is still inside the day; the next visit adds 200 and makes 86500
        // s, just over it.
        PlayAGameAndReturn(86400 - 100);
        EXPECT_FALSE(PromptShown()) << "not within the day";
        PlayAGameAndReturn(200);
        EXPECT_TRUE(PromptShown()) << "the first visit after a game more than a day later";
        Tap("Menu/RatePrompt/Root/CloseButton");
    }
}

}  // namespace
