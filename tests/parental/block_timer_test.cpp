#include <gtest/gtest.h>

#include <regex>

#include "tests/parental/timer_fixture.h"

using namespace timertest;

namespace {

// Compares the four channels exactly, with no tolerance, so it suits colours that are assigned
// whole and not blended or computed.
bool SameColor(engine::Color a, engine::Color b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

}  // namespace

TEST_F(TimerTest, AStartedTimerStoresItsLengthItsStartMinuteAndThatItRuns) {
    // The fixture has already launched at 10:00:00; this second launch moves the clock 50 s into
    // the minute, so that rounding down to the minute shows in the stored start.
    Launch(At(50));
    StartTimer(5);
    EXPECT_EQ(engine::Prefs::GetFloat(BlockTimer::SELECTED_TIME), 5.0f);
    // 10:00:50 counts from 10:00, in whole minutes since 2000-01-01.
    EXPECT_EQ(engine::Prefs::GetInt(BlockTimer::TIMER_START_TIME), (1798020000 - 946684800) / 60);
    EXPECT_EQ(engine::Prefs::GetInt(BlockTimer::TIMER_ENABLED), 1);
    EXPECT_TRUE(Timer()->TimeCanUpdate());
    // The start itself takes one second off, and the few frames StartTimer runs afterwards are too
    // short for another tick.
    EXPECT_EQ(RestText(), "04:59");  // the first tick at once
    EXPECT_TRUE(Ring()->Enabled());
    EXPECT_FALSE(Timer()->GameIsBlocked()) << "a running timer lets the child play";
}

TEST_F(TimerTest, TwentyMinutesShow1959RightAfterTheStart) {
    StartTimer(20);
    EXPECT_EQ(RestText(), "19:59");
    Seconds(1);
    EXPECT_EQ(RestText(), "19:58");
}

TEST_F(TimerTest, FiveMinutesThenTenClosedRaisesTheBlockAtTheFirstTick) {
    StartTimer(5, ActionName::walk);
    // The stored start is 10:00 and the length 5, so at 10:10 the time ran out five minutes ago.
    // Launch runs a single frame, so the block has to come up within it.
    Launch(At(10 * 60));
    EXPECT_TRUE(Actions()->BlockEnabled());
    EXPECT_TRUE(Shown("Block"));
    EXPECT_TRUE(Timer()->GameIsBlocked());
    EXPECT_TRUE(Shown("Block/Animations/walk")) << "the stored action shows";
    EXPECT_TRUE(Actions()->_actionImages[static_cast<int>(ActionName::walk)]->Enabled());
    // Launch empties the list of recorded sounds, so the one clip counted here was played by this
    // run.
    EXPECT_EQ(Clips("walk"), 1);
    EXPECT_EQ(RestText(), "00:00");
}

// Started 50 s into a minute, paused and resumed one second later: the time
// left counts from the start of that minute (249 s) less the tick run at once.
TEST_F(TimerTest, AResumeCountsFromTheStartMinute) {
    Launch(At(50));
    Timer()->_scrollTimerSetting->SetTime(5);
    Timer()->_scrollTimerSetting->SetTime();
    // Calling the window and the start button directly runs no frames. Tapping through the gate
    // would move the clock on and blur the numbers below.
    Timer()->TimerWindowOnOff();
    Timer()->ClickOnStartTimer();  // one frame after 10:00:50
    EXPECT_NEAR(Timer()->RestTime() * 60, 299, 1e-3) << "in the running app the full length counts down";
    rt->SendPause(true);
    engine::WallClock::Advance(1);
    rt->SendPause(false);
    // At 10:00:51 the stored minute 10:00 gives 300 - 51 = 249 s, and the immediate tick leaves
    // 248. The tolerance of 0.05 s covers the one frame Launch ran, about 0.017 s. RestTime is in
    // minutes, hence the factor 60.
    EXPECT_NEAR(Timer()->RestTime() * 60, 248, 0.05);
}

TEST_F(TimerTest, TheLastTickShows0000AndNeverANegativeTime) {
    StartTimer(5);
    // The whole text has to match, so a minus sign, a third minute digit or seconds above 59 all
    // fail.
    const std::regex clock("[0-9][0-9]:[0-5][0-9]");
    // Begins at 1 because the start has already run a tick; 299 further calls bring 300 s down to
    // zero. The limit of 400 ends the loop if the block does not come.
    int ticks = 1;
    while (!Actions()->BlockEnabled() && ticks < 400) {
        Timer()->UpdateTime();
        ++ticks;
        ASSERT_TRUE(std::regex_match(RestText(), clock)) << RestText() << " at tick " << ticks;
    }
    EXPECT_GE(ticks, 300);
    EXPECT_LE(ticks, 301);
    EXPECT_EQ(RestText(), "00:00");
    EXPECT_FALSE(Timer()->TimeCanUpdate()) << "the countdown stops with the block";
    EXPECT_FALSE(Ring()->Enabled());
}

TEST(BlockTimerColor, TheIndicatorTurnsOrangeBelowAThirdAndRedBelowAFifth) {
    const engine::Color green{0, 1, 0, 1}, orange{1, 0.5f, 0, 1}, red{1, 0, 0, 1};
    struct Case {
        float fill;
        engine::Color want;
    };
    // Each limit belongs to the colour above it: 0.33 is still green and 0.2 still orange, while a
    // value just below changes. A fill under zero stays red.
    for (const Case& c : {Case{1.0f, green}, Case{0.33f, green}, Case{0.3299f, orange}, Case{0.2f, orange},
                          Case{0.1999f, red}, Case{0.0f, red}, Case{-0.01f, red}})
        EXPECT_TRUE(SameColor(BlockTimer::IndicatorColor(c.fill, green, orange, red), c.want)) << c.fill;
}

TEST_F(TimerTest, TheRingGoesOrangeThenRedAsTheTimeRunsOutAndGreenAgainOnTheNextStart) {
    const engine::Color start = Ring()->Color;
    StartTimer(5);
    // StartTimer leaves 299 s, and 195 calls bring it to 104. 104 / 300 is 0.347, above the orange
    // limit of 0.33; 94 / 300 is 0.313, and 58 / 300 is 0.193, below the red limit of 0.2.
    for (int i = 0; i < 195; ++i) Timer()->UpdateTime();  // 104 s of 300 left
    EXPECT_TRUE(SameColor(Ring()->Color, start));
    for (int i = 0; i < 10; ++i) Timer()->UpdateTime();  // 94 s
    EXPECT_TRUE(SameColor(Ring()->Color, Timer()->_orange));
    for (int i = 0; i < 36; ++i) Timer()->UpdateTime();  // 58 s
    EXPECT_TRUE(SameColor(Ring()->Color, Timer()->_red));
    EXPECT_NEAR(Ring()->FillAmount, 58.0f / 300, 1e-3);
    Timer()->ClickOnStopTimer();
    Timer()->TimerWindowOnOff();
    Timer()->ClickOnStartTimer();
    EXPECT_TRUE(SameColor(Ring()->Color, start));
}

TEST_F(TimerTest, LiftingTheBlockSwitchesTheTimerOffForGood) {
    StartTimer(5);
    Launch(At(10 * 60));
    // Stops here if the block is missing, because the gate would then open the timer window
    // instead of lifting anything.
    ASSERT_TRUE(Actions()->BlockEnabled());
    PassGate();
    EXPECT_FALSE(Actions()->BlockEnabled());
    EXPECT_FALSE(Shown("Block"));
    EXPECT_FALSE(Timer()->TimerWindowIsActive()) << "lifting the block does not open the window";
    EXPECT_FALSE(Timer()->GameIsBlocked());
    // The default of -1 tells a stored 0 from a missing key, so this passes only if the switch-off
    // was written down.
    EXPECT_EQ(engine::Prefs::GetInt(BlockTimer::TIMER_ENABLED, -1), 0);
    // A further restart, well past the old end, shows that the start time still in the store does
    // not raise the block again.
    Launch(At(20 * 60));
    Seconds(2);
    EXPECT_FALSE(Actions()->BlockEnabled());
    EXPECT_FALSE(Timer()->TimerEnabled());
}

TEST_F(TimerTest, GameIsBlockedExactlyWhileTheWindowTheGateOrTheBlockIsUp) {
    EXPECT_FALSE(Timer()->GameIsBlocked());
    Tap("TimerButton");
    EXPECT_TRUE(Timer()->GameIsBlocked()) << "gate open";
    Tap("TimerGate/Window/CloseButton");
    EXPECT_FALSE(Timer()->GameIsBlocked()) << "gate closed unanswered";
    PassGate();
    EXPECT_TRUE(Timer()->TimerWindowIsActive());
    EXPECT_TRUE(Timer()->GameIsBlocked()) << "window open";
    Tap("TimerWindow/CloseButton");
    EXPECT_FALSE(Timer()->GameIsBlocked()) << "window closed";
    // Raises the block by a direct call, with no timer running, so that it is the one reason left
    // for the game to be blocked.
    Actions()->EnableBlock();
    EXPECT_TRUE(Timer()->GameIsBlocked()) << "block up";
    Actions()->DisableBlock();
    EXPECT_FALSE(Timer()->GameIsBlocked());
}

TEST_F(TimerTest, TheWindowShowsTheSettingsWhileOffAndTheTimeLeftWhileRunning) {
    PassGate();
    EXPECT_TRUE(Shown("TimerWindow/SettingsPage"));
    EXPECT_FALSE(Shown("TimerWindow/RunningPage"));
    EXPECT_FALSE(Shown("TimerButton")) << "the button hides while the window is open";
    Tap("TimerWindow/SettingsPage/StartButton");
    EXPECT_FALSE(Shown("TimerWindow/SettingsPage"));
    EXPECT_TRUE(Shown("TimerWindow/RunningPage"));
    // Starting leaves the window open on the running page, so it has to be closed before the gate
    // can be passed again.
    Tap("TimerWindow/CloseButton");
    EXPECT_TRUE(Shown("TimerButton"));
    PassGate();
    EXPECT_TRUE(Shown("TimerWindow/RunningPage"));
    Tap("TimerWindow/RunningPage/StopButton");
    EXPECT_TRUE(Shown("TimerWindow/SettingsPage"));
    EXPECT_FALSE(Shown("TimerWindow/RunningPage"));
    EXPECT_FALSE(Timer()->TimerEnabled());
    EXPECT_EQ(engine::Prefs::GetInt(BlockTimer::TIMER_ENABLED, -1), 0);
    EXPECT_TRUE(engine::Prefs::HasKey(BlockTimer::TIMER_START_TIME)) << "a stop leaves the start stored";
    EXPECT_TRUE(engine::Prefs::HasKey(BlockTimer::SELECTED_TIME));
}

// The picker shows a stored length clamped to the list's ends; the countdown
// still uses what was stored.
TEST_F(TimerTest, ThePickerClampsAStoredLengthToTheEndsOfItsList) {
    struct Case {
        float stored;
        int shown;
        float position;
    };
    // The list runs from 5 minutes at position 1 to 35 at position 0, and one entry takes 0.03307
    // of the way. 12 minutes lies seven entries below 5, at 1 - 0.2315 = 0.7685.
    for (const Case& c : {Case{40, 35, 0.0f}, Case{3, 5, 1.0f}, Case{12, 12, 1 - 0.03307f * 7}}) {
        engine::Prefs::SetFloat(BlockTimer::SELECTED_TIME, c.stored);
        // Written to the file before the launch, since the timer takes its length from the store
        // when the new scene comes up.
        engine::Prefs::Save();
        Launch(At(0));
        EXPECT_EQ(Timer()->SelectedTime(), c.stored);
        Timer()->TimerWindowOnOff();
        Frames(1);
        auto* scroll = Timer()->_scrollTimerSetting->_scrollRect.Get();
        Timer()->_scrollTimerSetting->_canMove = false;  // see where SetTime puts the list, before it creeps
        Seconds(0.1f);
        EXPECT_EQ(Timer()->_scrollTimerSetting->SelectedTime(), c.shown) << c.stored;
        EXPECT_NEAR(scroll->VerticalNormalizedPosition(), c.position, 1e-4) << c.stored;
        Timer()->_scrollTimerSetting->_canMove = true;
        Seconds(0.5f);
        EXPECT_EQ(Timer()->_scrollTimerSetting->SelectedTime(), c.shown) << c.stored << " after settling";
    }
}

TEST_F(TimerTest, ThePickerLetGoBetweenTwoEntriesCreepsToTheLongerOne) {
    PassGate();
    // Waits until the picker has shown the loaded time; otherwise that delayed step could
    // overwrite the position set below.
    Seconds(0.1f);
    auto* scroll = Timer()->_scrollTimerSetting->_scrollRect.Get();
    // Between 10 and 11 minutes, nearer to 10.
    scroll->SetVerticalNormalizedPosition(1 - 0.03307f * 5.3f);
    Seconds(2);
    EXPECT_EQ(Timer()->_scrollTimerSetting->SelectedTime(), 11);
    const float p = 1 - scroll->VerticalNormalizedPosition();
    // Entry 5 is 10 minutes and entry 6 is 11, so the list moves from 5.3 entries on to 6. The
    // tolerance is about a tenth of an entry.
    EXPECT_NEAR(p, 0.03307f * 6, 0.003f);
}

// Found while building it: a store whose length is damaged must not turn the
// indicator into a division by zero, and a clock set back must not grant more
// than the chosen time.
TEST_F(TimerTest, ADamagedLengthOrAClockSetBackCannotStretchTheTime) {
    // A length of zero is replaced on loading by the default of 20 minutes.
    engine::Prefs::SetFloat(BlockTimer::SELECTED_TIME, 0);
    engine::Prefs::Save();
    Launch(At(0));
    EXPECT_EQ(Timer()->SelectedTime(), 20);

    StartTimer(5);
    Launch(At(-3600));  // an hour before the start
    // Counted plainly, a start 60 minutes in the future would leave 65 minutes and a ring filled
    // 13 times over. The time left is held to the chosen 5, less the first tick, about 4.98.
    EXPECT_LE(Timer()->RestTime(), 5.0f);
    EXPECT_GT(Timer()->RestTime(), 4.9f);
    EXPECT_LE(Ring()->FillAmount, 1.0f);
}

// The seconds already played are kept as they pass, so no clock turned back,
// with or without a restart, gives time back; a clock moved forward still ends
// the limit. `played` seconds of a five-minute limit, then the change; what is
// left afterwards is what was left before or what the wall clock leaves,
// whichever is less (none: the block is up at the first tick).
TEST_F(TimerTest, NoClockTurnedBackGivesBackTimeAlreadyPlayed) {
    enum class Change { RestartAt, ResumeAt };
    struct Case {
        const char* what;
        float played;
        Change change;
        double clockAt;  // seconds after the start, when the app comes back
        enum { Blocked, AsBefore, ByTheWallClock } left;
    };
    const Case cases[] = {
        {"used up, clock back by an hour, restart", 302, Change::RestartAt, 305 - 3600, Case::Blocked},
        {"half used, clock back by an hour, restart", 150, Change::RestartAt, 150 - 3600, Case::AsBefore},
        {"half used, paused, clock back by an hour, resumed", 150, Change::ResumeAt, 150 - 3600,
         Case::AsBefore},
        {"half used, clock back before the start, restart", 150, Change::RestartAt, -10, Case::AsBefore},
        {"half used, an hour closed, restart", 150, Change::RestartAt, 150 + 3600, Case::Blocked},
        {"half used, restart a minute later", 150, Change::RestartAt, 212, Case::ByTheWallClock},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const char* key : {BlockTimer::TIMER_START_TIME, BlockTimer::TIMER_USED_SECONDS,
                                BlockTimer::TIMER_ENABLED, BlockTimer::SELECTED_TIME})
            engine::Prefs::DeleteKey(key);
        Launch(At(0));
        StartTimer(5);
        Seconds(c.played);
        ASSERT_EQ(Actions()->BlockEnabled(), c.played >= 300);
        const double before = Timer()->RestTime() * 60.0;
        if (c.change == Change::RestartAt) {
            Launch(At(c.clockAt));
        } else {
            rt->SendPause(true);
            engine::WallClock::StartSimulated(At(c.clockAt));
            rt->SendPause(false);
        }
        if (c.left == Case::Blocked) {
            Frames(2);
            EXPECT_TRUE(Actions()->BlockEnabled());
            EXPECT_EQ(RestText(), "00:00");
            continue;
        }
        const double left = c.left == Case::AsBefore ? before : 300 - c.clockAt;
        EXPECT_NEAR(Timer()->RestTime() * 60, left, 2.5);
        Seconds(static_cast<float>(left) - 3);
        EXPECT_FALSE(Actions()->BlockEnabled()) << "the time the stored seconds leave is all played";
        Seconds(3);
        EXPECT_TRUE(Actions()->BlockEnabled()) << "and not a second more";
    }
}

// A used-up limit stays used up across any number of restarts until a parent
// lifts it at the timer gate; a new limit then starts with nothing used.
TEST_F(TimerTest, AUsedUpLimitStaysUsedUpUntilAParentChangesIt) {
    StartTimer(5);
    Seconds(302);
    ASSERT_TRUE(Actions()->BlockEnabled());
    EXPECT_EQ(engine::Prefs::GetInt(BlockTimer::TIMER_USED_SECONDS), 300);
    for (double back : {3600.0, 7200.0, 86400.0}) {
        Launch(At(305 - back));
        Frames(2);
        EXPECT_TRUE(Actions()->BlockEnabled()) << back;
    }
    PassGate();
    EXPECT_FALSE(Actions()->BlockEnabled());
    Launch(At(400));
    StartTimer(5);
    EXPECT_EQ(engine::Prefs::GetInt(BlockTimer::TIMER_USED_SECONDS, -1), 0);
    EXPECT_FALSE(Actions()->BlockEnabled());
    EXPECT_NEAR(Timer()->RestTime() * 60, 299, 1);
}

namespace {

// A finger on the time picker: down on the list, `entries` entries up (the
// list follows towards longer times) in `frames` frames, held still for
// `holdFrames`, lifted; then the list is left to come to rest.
class PickerTest : public TimerTest {
  protected:
    void SetUp() override {
        PassGate();
        Seconds(0.1f);
        ASSERT_EQ(Picker()->SelectedTime(), 20);
    }
    ScrollTimerSetting* Picker() const { return Timer()->_scrollTimerSetting.Get(); }
    void Swipe(float entries, int frames, int holdFrames) {
        engine::GameObject* list = Find("TimerWindow/SettingsPage/TimePicker/List");
        const engine::Vec2 at = engine::RootCanvasOf(*list)->WorldToScreen(list->GetTransform().Position());
        // One entry is 100 canvas units, 100 pixels at 1920x1080; up is a smaller y.
        const float distance = entries * 100;
        auto& router = rt->Service<engine::PointerRouter>();
        router.InjectPress(at);
        Frames(1);
        for (int i = 1; i <= frames; ++i) {
            router.InjectMove({at.x, at.y - distance * static_cast<float>(i) / static_cast<float>(frames)});
            Frames(1);
        }
        Frames(holdFrames);
        router.InjectRelease({at.x, at.y - distance});
        Frames(1);
        Seconds(4);
    }
    // At rest on an entry, and that entry is the one chosen.
    void ExpectRestingOn(int minutes) {
        const float p = 1 - Picker()->_scrollRect->VerticalNormalizedPosition();
        EXPECT_EQ(Picker()->SelectedTime(), minutes);
        EXPECT_NEAR(p, Picker()->_contentElementHeight * static_cast<float>(minutes - 5), 0.003f);
        EXPECT_FALSE(Picker()->_scrollRect->Moving());
    }
};

}  // namespace

// A drag over one entry's height moves one entry, whichever way and however
// far; a finger let go a little off an entry settles on the nearest one.
TEST_F(PickerTest, ADragMovesTheListWithTheFingerOneEntryPerEntryHeight) {
    struct Case {
        float entries;
        int frames;
        int minutes;
    };
    for (const Case& c : {Case{1, 10, 21}, Case{-1, 10, 20}, Case{-3, 30, 17}, Case{-12, 60, 5},
                          Case{2.3f, 20, 7}, Case{-0.4f, 8, 7}, Case{0.6f, 8, 8}}) {
        SCOPED_TRACE(c.entries);
        Swipe(c.entries, c.frames, 20);
        ExpectRestingOn(c.minutes);
    }
}

// A flick carries the list on after the finger has gone, slowing down, and
// it still comes to rest on an entry, never past the ends of the list.
TEST_F(PickerTest, AFlickCarriesOnAndComesToRestOnAnEntry) {
    Swipe(1, 3, 0);
    const int carried = Picker()->SelectedTime();
    EXPECT_GE(carried, 24) << "a quick flick over one entry goes on well past it";
    ExpectRestingOn(carried);
    Swipe(-2, 2, 0);
    EXPECT_LE(Picker()->SelectedTime(), carried - 5);
    ExpectRestingOn(Picker()->SelectedTime());
    for (int i = 0; i < 6; ++i) Swipe(3, 2, 0);
    ExpectRestingOn(35);
    for (int i = 0; i < 6; ++i) Swipe(-3, 2, 0);
    ExpectRestingOn(5);
}
