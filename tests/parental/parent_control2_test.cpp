/*
 * Checks the two-digit gate that stands before the timer window: its question, how it takes
 * digits, and what it announces on the message bus when it closes. The fixture adds listeners that
 * count two of those messages, so a test can tell a passed gate from one that merely closed.
 * Random seeds choose the question, and the keys are pressed by taps or, where a finger must stay
 * down, by direct pointer calls.
 */
#include <gtest/gtest.h>

#include "engine/core/message_bus.h"
#include "tests/parental/timer_fixture.h"

using namespace timertest;

namespace {

class TimerGateTest : public TimerTest {
  protected:
    TimerGateTest() {
        // The bus is static and the listeners capture this object, so the destructor has to remove
        // both under the same key. Otherwise a later test would call into a destroyed fixture.
        engine::MessageBus::AddListener("timerWindowOnOff", this, [this] { ++windowEvents; });
        engine::MessageBus::AddListener("showBlock", this, [this] { ++showEvents; });
    }
    ~TimerGateTest() override {
        engine::MessageBus::RemoveListener("timerWindowOnOff", this);
        engine::MessageBus::RemoveListener("showBlock", this);
    }
    // Opens the gate as the timer button does, on a seed whose question is `want`.
    void OpenWith(std::array<int, 2> want) {
        // The question cannot be set, so seeds are tried until the wanted pair comes up. Closing
        // an unsuitable question raises showBlock too, so showEvents has no fixed value after this
        // helper; windowEvents stays at 0.
        for (uint64_t seed = 0; seed < 5000; ++seed) {
            engine::Random::InitState(seed);
            Gate()->ParentControlOnOff(GameButton::timerWindowOnOff);
            if (Gate()->RightAnswer() == want) return;
            Gate()->ParentControlOnOff();
        }
        // FAIL leaves just this helper; the calling test goes on and reports its own failures as
        // well.
        FAIL() << "no seed gives " << want[0] << " " << want[1];
    }
    std::string Task() const { return Gate()->_taskText->Value; }
    std::string Digit(size_t i) const { return Gate()->_answerTexts[i]->Value; }
    engine::GameObject* KeyObject(int d) { return Find("TimerGate/Window/Keypad/Key" + std::to_string(d)); }
    PanelButton* KeyButton(int d) { return KeyObject(d)->GetComponent<PanelButton>(); }

    int windowEvents = 0;
    int showEvents = 0;
};

}  // namespace

TEST_F(TimerGateTest, TheQuestionIsTwoRussianNumberWordsForTheDigitsAsked) {
    // Index 0 is a filler, so that a digit is its own index.
    const char* words[] = {"", "один", "два", "три", "четыре", "пять", "шесть", "семь", "восемь", "девять"};
    for (uint64_t seed = 0; seed < 60; ++seed) {
        engine::Random::InitState(seed);
        Gate()->ParentControlOnOff(GameButton::timerWindowOnOff);
        auto d = Gate()->RightAnswer();
        // The range checks are fatal because the digits index the word table next; a digit outside
        // it must not reach the lookup.
        ASSERT_GE(d[0], 1);
        ASSERT_LE(d[0], 9);
        ASSERT_GE(d[1], 1);
        ASSERT_LE(d[1], 9);
        EXPECT_EQ(Task(), std::string(words[d[0]]) + " " + words[d[1]]);
        // The same call opens and closes, so without this one the next round would close the gate
        // instead of asking a new question.
        Gate()->ParentControlOnOff();
    }
}

TEST_F(TimerGateTest, TwoEqualWordsPassWithTheSameKeyTwice) {
    OpenWith({2, 2});
    EXPECT_EQ(Task(), "два два");
    Key(2);
    EXPECT_EQ(Digit(0), "2") << "the first digit shows";
    EXPECT_TRUE(Gate()->PaarentControlWindowIsActive());
    Key(2);
    EXPECT_FALSE(Gate()->PaarentControlWindowIsActive());
    EXPECT_EQ(windowEvents, 1);
    EXPECT_TRUE(Timer()->TimerWindowIsActive()) << "the timer opens its window on the event";
}

TEST_F(TimerGateTest, AWrongFirstDigitIsFoundOutOnlyAfterTheSecond) {
    OpenWith({3, 7});
    // 4 is wrong for the first place, yet the gate stays open and gives no hint. The 7 is right
    // for its place and still does not save the answer.
    Key(4);
    EXPECT_TRUE(Gate()->PaarentControlWindowIsActive());
    Key(7);
    EXPECT_FALSE(Gate()->PaarentControlWindowIsActive());
    EXPECT_EQ(windowEvents, 0);
    EXPECT_FALSE(Timer()->TimerWindowIsActive());
    EXPECT_EQ(Digit(0), "") << "closing clears the digits";
    EXPECT_EQ(Digit(1), "");
}

TEST_F(TimerGateTest, AGateOpenedFromASceneControlAnnouncesNothing) {
    engine::Random::InitState(3);
    // Opened without naming a button, so the right answer closes the gate but has no message to
    // send.
    Gate()->ParentControlOnOff();
    const auto d = Gate()->RightAnswer();
    Key(d[0]);
    Key(d[1]);
    EXPECT_FALSE(Gate()->PaarentControlWindowIsActive());
    EXPECT_EQ(windowEvents, 0);
}

TEST_F(TimerGateTest, ClosingAlwaysShowsTheBlockAgainAndLetsTheButtonBack) {
    Tap("TimerButton");
    EXPECT_FALSE(Shown("TimerButton"));
    EXPECT_TRUE(Shown("TimerGate/Darker"));
    Tap("TimerGate/Window/CloseButton");
    EXPECT_EQ(showEvents, 1);
    EXPECT_TRUE(Actions()->BlockIsShowed());
    EXPECT_TRUE(Shown("TimerButton"));
    EXPECT_FALSE(Shown("TimerGate/Darker"));
    // A screen that forbids the button keeps it hidden after the gate.
    Timer()->_buttonAndIndicator->HideButton();
    // Opens and closes the gate once more: closing gives the button back only where it was allowed
    // before.
    Gate()->ParentControlOnOff();
    Gate()->ParentControlOnOff();
    EXPECT_FALSE(Shown("TimerButton"));
}

TEST_F(TimerGateTest, TheKeypadTakesOneKeyAtATime) {
    OpenWith({5, 6});
    engine::PointerEvent e{};
    // Calls the pointer methods directly because a tap releases at once, and this test needs one
    // key held while another is touched.
    KeyButton(5)->OnPointerDown(e);
    EXPECT_TRUE(PanelButton::Selected());
    EXPECT_TRUE(KeyButton(5)->_selectableBtn->ActiveSelf());
    // A second finger on another key while the first holds is ignored, and
    // lifting it does not free the pad either.
    KeyButton(6)->OnPointerDown(e);
    EXPECT_FALSE(KeyButton(6)->_selectableBtn->ActiveSelf());
    KeyButton(6)->OnPointerUp(e);
    EXPECT_TRUE(PanelButton::Selected());
    // The digit is entered on the press, as key 5 is still down here. Had key 6 counted too, 5 and
    // 6 would have been the full answer and the gate would be closed.
    EXPECT_EQ(Digit(0), "5");
    EXPECT_TRUE(Gate()->PaarentControlWindowIsActive()) << "the ignored key entered nothing";
    // The hold is shared by all keys and ends with the release of the key that took it; after that
    // the 6 is accepted.
    KeyButton(5)->OnPointerUp(e);
    EXPECT_FALSE(PanelButton::Selected());
    EXPECT_FALSE(KeyButton(5)->_selectableBtn->ActiveSelf());
    KeyButton(6)->OnPointerDown(e);
    EXPECT_FALSE(Gate()->PaarentControlWindowIsActive());
    EXPECT_EQ(windowEvents, 1);
}
