/*
 * Plays games and lets time pass to check when the rating prompt appears, what ends it for good
 * and what only puts it off. Stored keys carry the state between visits: the first visit after a
 * win records its moment, a later one shows the prompt, and the answer decides whether it may
 * return. Five stars and the complaint pass the parent gate before anything opens; fewer stars
 * open nothing. Tests that run several cases delete the deciding keys before each one, since an
 * earlier answer would keep the prompt away. The link mapping is checked without the menu.
 */
#include "shell/rate_panel.h"

#include <gtest/gtest.h>

#include "shell/menu_links.h"
#include "tests/shell/menu_fixture.h"

namespace {

// The prompt's whole timeline on the game's wall clock, in the real menu.
class RatePrompt : public MenuFixture {
  public:
    using MenuFixture::Tap;
    // Public, like Tap: the dismiss functions in the last test use both through a RatePrompt
    // reference from inside a derived class, where protected members could not be reached that
    // way.
    FakeParentGate gate;

  protected:
    // Root also holds the close button, so checking it proves more than checking the window:
    // nothing of the prompt is left over the menu.
    static constexpr const char* kRoot = "Menu/RatePrompt/Root";
    static constexpr const char* kWindow = "Menu/RatePrompt/Root/Window";
    static constexpr const char* kRow = "Menu/RatePrompt/Root/Window/Panel/RatingRow/";

    void SetUp() override {
        MenuFixture::SetUp();
        StartApp();
        PastTheStart();
    }
    bool PromptShown() { return Shown(kWindow); }
    // The order matters: the green button replaces the grey one only after a star has been chosen.
    void Rate(int stars) {
        Tap(std::string(kRow) + "Slot" + std::to_string(stars));
        Tap(std::string(kRow) + "RateGreen");
    }
    // The first won game, the visit that records its moment, and the prompt
    // two minutes later.
    void ToTheFirstPrompt() {
        // The first return only stores the moment. The second comes 120 s later, beyond the 90 s
        // needed, and shows the prompt. This works only while no earlier moment or rating is
        // stored.
        PlayAGameAndReturn();
        ASSERT_FALSE(PromptShown());
        PlayAGameAndReturn(120);
        ASSERT_TRUE(PromptShown());
    }
    int64_t Now() { return static_cast<int64_t>(RatePanel::GetCurTime()); }
    // The stored keys the prompt writes, to tell that nothing changed.
    std::vector<int> Keys() {
        // The fixed key order lets two snapshots be compared element by element.
        std::vector<int> v;
        for (const char* key : {"RateGood", "RateShow", "RateStar", "RateStartTime", "OneWithHalfMinute"})
            v.push_back(Prefs(key));
        return v;
    }
};

TEST_F(RatePrompt, TheFirstPostWinVisitRecordsItsMomentThePromptComesMoreThan90SecondsLater) {
    PlayAGameAndReturn(1, /*won=*/false);
    EXPECT_FALSE(PromptShown());
    // A lost game must not start the 90 seconds, so the key has to be absent altogether.
    EXPECT_FALSE(engine::Prefs::HasKey("OneWithHalfMinute")) << "no win yet";

    PlayAGameAndReturn();
    EXPECT_FALSE(PromptShown()) << "no prompt at the first post-win visit";
    const int first = Prefs("OneWithHalfMinute");
    // One second of tolerance, because the clock may move on between the storing and this reading.
    EXPECT_NEAR(first, Now(), 1) << "the moment of that visit";

    // Only 60 s have passed, too few for the prompt. If this visit stored its own moment, the next
    // one would count 31 s instead of 91 s and show nothing.
    PlayAGameAndReturn(60);
    EXPECT_FALSE(PromptShown());
    EXPECT_EQ(Prefs("OneWithHalfMinute"), first) << "the recorded moment stays the first one";

    PlayAGameAndReturn(31);  // 91 s after the first post-win visit
    EXPECT_TRUE(PromptShown());
    EXPECT_TRUE(Shown("Menu/RatePrompt/Root/CloseButton"));
    EXPECT_EQ(Prefs("RateShow"), 1);
    EXPECT_NEAR(Prefs("RateStartTime"), Now(), 1);
}

TEST_F(RatePrompt, NeverWithoutAGamePlayed) {
    engine::Prefs::SetInt("FirstPlay", 1);
    // The moment lies 1000 s back, far beyond 90 s, so the waiting time is already over and only a
    // visit from a game is still lacking.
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
    // One game is enough here, unlike in ToTheFirstPrompt, because an old moment is already
    // stored.
    PlayAGameAndReturn();
    EXPECT_TRUE(PromptShown()) << "the first visit from a game";
}

TEST_F(RatePrompt, FewerThanFiveStarsEndThePromptWithoutTheStore) {
    ToTheFirstPrompt();
    Rate(3);
    EXPECT_FALSE(Shown(kRoot));
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(Prefs("RateGood"), 1);
    // Set by a low rating only; the five-star test expects 0 for this key.
    EXPECT_EQ(Prefs("RateStar"), 1);
    // Three days, well past the single day after which a dismissed prompt returns, so the rating
    // itself must be what keeps it away.
    PlayAGameAndReturn(3 * 86400);
    EXPECT_FALSE(PromptShown()) << "never again";
}

// Five stars lead out of the game, so a grown-up answers the gate first; only
// then is the rating stored. A desktop or a browser has no store app: the
// deployment's web store page opens, and without one the rating is kept and
// nothing opens.
TEST_F(RatePrompt, FiveStarsWaitForTheGateThenOpenTheWebStorePageOrJustKeepTheRating) {
    struct Case {
        const char* webPage;
        std::vector<std::string> opens;
    };
    const Case cases[] = {
        {"https://store.example.org/apps/org.example.kids",
         {"https://store.example.org/apps/org.example.kids"}},
        {"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.webPage);
        engine::DeploymentSettings::Set("store_web_page", c.webPage);
        // The first case ends with RateGood at 1, which would suppress the prompt in the second.
        // RateStar needs no reset, as five stars leave it at 0.
        for (const char* key : {"RateShow", "RateStartTime", "OneWithHalfMinute", "RateGood"})
            engine::Prefs::DeleteKey(key);
        opened.clear();
        ToTheFirstPrompt();
        // Taken once the prompt is open, because showing it already writes RateShow and
        // RateStartTime.
        const std::vector<int> before = Keys();
        const int asked = gate.asked;
        Rate(5);
        EXPECT_EQ(gate.asked, asked + 1);
        EXPECT_TRUE(opened.empty()) << "nothing before the gate";
        EXPECT_TRUE(PromptShown());
        gate.AnswerWrong();
        EXPECT_TRUE(PromptShown()) << "a wrong answer leaves the prompt as it was";
        EXPECT_EQ(Keys(), before);

        // Only the green button is tapped again: the five stars chosen before the wrong answer are
        // still in place.
        Tap(std::string(kRow) + "RateGreen");
        gate.AnswerRight();
        EXPECT_EQ(opened, c.opens);
        EXPECT_FALSE(Shown(kRoot));
        EXPECT_EQ(Prefs("RateGood"), 1);
        EXPECT_EQ(Prefs("RateShow"), 1);
        EXPECT_EQ(Prefs("RateStar", 0), 0);
        PlayAGameAndReturn(3 * 86400);
        EXPECT_FALSE(PromptShown());
    }
}

// Needs no menu, so it is a plain TEST and sets up and clears the deployment settings itself.
TEST(MenuLinksOnThisPlatform, AStoreAppLinkBecomesTheWebStorePageOtherAddressesStay) {
    engine::DeploymentSettings::Set("store_web_page", "https://store.example.org/app");
    EXPECT_EQ(MenuLinks::OnThisPlatform("market://details?id=org.example.kids"),
              "https://store.example.org/app");
    // Addresses that are not store app links come back unchanged, even with a web store page
    // configured.
    EXPECT_EQ(MenuLinks::OnThisPlatform("mailto:help@site.example.org"), "mailto:help@site.example.org");
    EXPECT_EQ(MenuLinks::OnThisPlatform("https://site.example.org/x"), "https://site.example.org/x");
    engine::DeploymentSettings::Set("store_web_page", "");
    EXPECT_EQ(MenuLinks::OnThisPlatform("market://details?id=org.example.kids"), "");
    // The settings are shared by the whole process, so they are emptied before another test runs.
    engine::DeploymentSettings::Clear();
}

TEST_F(RatePrompt, ChoosingAgainChangesTheRating) {
    ToTheFirstPrompt();
    // Grey and green take turns in the same row: exactly one of them is expected at a time.
    EXPECT_TRUE(Shown(std::string(kRow) + "RateGrey")) << "grey until a star is chosen";
    EXPECT_FALSE(Shown(std::string(kRow) + "RateGreen"));
    Tap(std::string(kRow) + "Slot5");
    Tap(std::string(kRow) + "Slot2");
    Tap(std::string(kRow) + "RateGreen");
    EXPECT_TRUE(opened.empty()) << "two stars are not a store rating";
}

TEST_F(RatePrompt, TheComplaintWaitsForTheGateAndThenClosesTheWholePrompt) {
    ToTheFirstPrompt();
    const std::vector<int> before = Keys();
    Tap("Menu/RatePrompt/Root/Window/Panel/ComplainButton");
    EXPECT_EQ(gate.asked, 1);
    EXPECT_TRUE(opened.empty());
    gate.AnswerWrong();
    EXPECT_TRUE(PromptShown()) << "a wrong answer leaves the prompt as it was";
    EXPECT_EQ(Keys(), before);

    Tap("Menu/RatePrompt/Root/Window/Panel/ComplainButton");
    // Separates the tap from the answer. With the tap at T, complainedAt is T + 1, so a time
    // stored at the tap would fail the comparison below.
    Wait(1);
    const int64_t complainedAt = Now();
    gate.AnswerRight();
    EXPECT_EQ(opened, std::vector<std::string>{"mailto:help@site.example.org"});
    EXPECT_FALSE(Shown(kRoot)) << "no shade and no lone close button are left over the menu";
    EXPECT_EQ(Prefs("RateStartTime"), complainedAt) << "stored when the gated action runs";
    EXPECT_EQ(Prefs("RateShow"), 1);
    // A complaint is not a rating: RateGood stays 0, which leaves the prompt free to return later.
    EXPECT_EQ(Prefs("RateGood", 0), 0);
}

TEST_F(RatePrompt, CloseAndComplainBringItBackOnlyAfterADay) {
    struct Case {
        const char* what;
        std::function<void(RatePrompt&)> dismiss;
        std::vector<std::string> opens;
        // Click sounds the dismissal adds: the close button plays one, the complaint none.
        int clicks;
    };
    const Case cases[] = {
        {"close", [](RatePrompt& t) { t.Tap("Menu/RatePrompt/Root/CloseButton"); }, {}, 1},
        {"complain",
         [](RatePrompt& t) {
             t.Tap("Menu/RatePrompt/Root/Window/Panel/ComplainButton");
             t.gate.AnswerRight();
         },
         {"mailto:help@site.example.org"},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const char* key : {"RateShow", "RateStartTime", "OneWithHalfMinute", "RateGood"})
            engine::Prefs::DeleteKey(key);
        opened.clear();
        ToTheFirstPrompt();
        const int64_t dismissedAt = Now();
        // Read after the prompt is open, so that only sounds of the dismissal itself count towards
        // the difference.
        const int sounds = audio.Count("BubbleHit9");
        c.dismiss(*this);
        EXPECT_FALSE(PromptShown());
        EXPECT_EQ(opened, c.opens);
        EXPECT_FALSE(Shown(kRoot));
        EXPECT_EQ(Prefs("RateStartTime"), dismissedAt);
        EXPECT_EQ(Prefs("RateShow"), 1);
        EXPECT_EQ(audio.Count("BubbleHit9"), sounds + c.clicks);
        // The two waits add up: 86400 - 100 = 86300 s is still within the day, and 200 s more make
        // 86500 s, past it.
        PlayAGameAndReturn(86400 - 100);
        EXPECT_FALSE(PromptShown()) << "not within the day";
        PlayAGameAndReturn(200);
        EXPECT_TRUE(PromptShown()) << "the first visit after a game more than a day later";
        // Closes the prompt that has just returned, so that the next case starts with none on the
        // screen.
        Tap("Menu/RatePrompt/Root/CloseButton");
    }
}

}  // namespace
