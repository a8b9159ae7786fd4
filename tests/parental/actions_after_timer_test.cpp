/*
 * Drives the parental timer's window and its block through taps and ticks, and checks which action
 * is chosen, what is on screen and which clips have played. A test usually opens the window or
 * starts a timer through the fixture, then calls TimeUp, which ticks until the block is enabled or
 * the countdown accepts no more updates. The block being enabled and the block being visible are
 * separate facts: the window or the gate can cover a block that is already on. Clip counts add up
 * over a test, so the order of taps, sound switches and block changes matters to the expected
 * numbers.
 */
#include <gtest/gtest.h>

#include "engine/core/message_bus.h"
#include "engine/tween/tweens.h"
#include "parental/action_animation.h"
#include "parental/button_parameter.h"
#include "parental/timer_facade.h"
#include "tests/parental/timer_fixture.h"

using namespace timertest;

namespace {

class BlockTest : public TimerTest {
  protected:
    // Finds the button by the text of the action, so ToString must give exactly the object's name
    // in the scene. The result is null when there is no such object or it lacks the component; the
    // tests use it unchecked for actions that have a button.
    PointerButton_KidAction* ActionButton(ActionName a) {
        engine::GameObject* o = Find("TimerWindow/SettingsPage/Actions/" + ToString(a));
        return o ? o->GetComponent<PointerButton_KidAction>() : nullptr;
    }
    bool IconsShown(ActionName a) {
        return Shown("TimerWindow/SettingsPage/Actions/" + ToString(a) + "/Selected");
    }
    // The assertion ends just this helper when it fails; the calling test carries on, with the
    // failure recorded.
    void OpenWindow() {
        PassGate();
        ASSERT_TRUE(Timer()->TimerWindowIsActive());
    }
    // The time runs out now (as the last tick of a running countdown does).
    void TimeUp() {
        while (!Actions()->BlockEnabled() && Timer()->TimeCanUpdate()) Timer()->UpdateTime();
    }
};

}  // namespace

TEST_F(BlockTest, TheSameActionButtonTwiceGoesBackToNone) {
    OpenWindow();
    Tap("TimerWindow/SettingsPage/Actions/toSleep");
    EXPECT_EQ(Actions()->SelectedActionName(), ActionName::toSleep);
    EXPECT_TRUE(ActionButton(ActionName::toSleep)->Selected());
    EXPECT_TRUE(IconsShown(ActionName::toSleep));
    Tap("TimerWindow/SettingsPage/Actions/toSleep");
    EXPECT_EQ(Actions()->SelectedActionName(), ActionName::none);
    EXPECT_FALSE(IconsShown(ActionName::toSleep));
    EXPECT_EQ(Actions()->SelectedAnimation(), Find("Block/Animations/none")) << "the neutral picture again";
    Tap("TimerWindow/SettingsPage/StartButton");
    // The stored choice is read after Start has been tapped, so the check covers what the start
    // leaves in the preferences, not what the second tap alone does.
    EXPECT_EQ(engine::Prefs::GetString(ActionsAfterTimer::SELECTED_ACTION), "none");
}

TEST_F(BlockTest, ChoosingAnotherActionMovesTheSelection) {
    OpenWindow();
    Tap("TimerWindow/SettingsPage/Actions/toEat");
    Tap("TimerWindow/SettingsPage/Actions/walk");
    EXPECT_EQ(Actions()->SelectedActionName(), ActionName::walk);
    EXPECT_FALSE(IconsShown(ActionName::toEat));
    EXPECT_TRUE(IconsShown(ActionName::walk));
    // A plain control bound in a scene chooses the same way.
    auto* control = engine::GameObject::Create("Control")->AddComponent<ButtonParameter>();
    // This control lies outside the window and is clicked directly, so the change of icons must
    // come from the shared selection, not from the tapped button.
    control->_action = ActionName::clean;
    control->OnClick();
    EXPECT_EQ(Actions()->SelectedActionName(), ActionName::clean);
    EXPECT_FALSE(IconsShown(ActionName::walk));
    EXPECT_TRUE(IconsShown(ActionName::clean));
    // A choice for which there is no button ends as none.
    Actions()->SelectAction(static_cast<ActionName>(9));
    EXPECT_EQ(Actions()->SelectedActionName(), ActionName::none);
    EXPECT_FALSE(IconsShown(ActionName::clean));
}

TEST_F(BlockTest, AStoredActionIsRestoredAtStartUp) {
    struct Case {
        const char* stored;
        ActionName want;
    };
    // Each pass stores a name and then launches again, because the choice is read back at
    // start-up. "dance" is no known action and has to end as none, like a stored "none".
    for (const Case& c : {Case{"washUp", ActionName::washUp}, Case{"brushTeeth", ActionName::brushTeeth},
                          Case{"none", ActionName::none}, Case{"dance", ActionName::none}}) {
        engine::Prefs::SetString(ActionsAfterTimer::SELECTED_ACTION, c.stored);
        engine::Prefs::Save();
        Launch(At(0));
        EXPECT_EQ(Actions()->SelectedActionName(), c.want) << c.stored;
        // The checks below use the action's number as an index and need its button, so the passes
        // that end in none stop here.
        if (c.want == ActionName::none) continue;
        const int i = static_cast<int>(c.want);
        EXPECT_TRUE(Actions()->_actionImages[static_cast<size_t>(i)]->Enabled()) << c.stored;
        EXPECT_TRUE(Actions()->_animations[static_cast<size_t>(i)]->ActiveSelf()) << c.stored;
        EXPECT_TRUE(ActionButton(c.want)->Selected()) << c.stored;
        EXPECT_TRUE(ActionButton(c.want)->_selectableIcons->ActiveSelf()) << c.stored;
    }
}

TEST_F(BlockTest, TimeUpWithNoWindowShowsTheChosenActionAndPlaysItsClip) {
    StartTimer(5, ActionName::walk);
    TimeUp();
    EXPECT_TRUE(Shown("Block"));
    EXPECT_TRUE(Shown("Block/Animations/walk"));
    EXPECT_FALSE(Shown("Block/Animations/none"));
    // Goes through every image, so one left on from another action would fail as well.
    for (int i = 0; i < kActionCount; ++i)
        EXPECT_EQ(Actions()->_actionImages[static_cast<size_t>(i)]->Enabled(),
                  i == static_cast<int>(ActionName::walk));
    EXPECT_EQ(Clips("walk"), 1);
    // The animation keeps moving while the block shows.
    auto* loop = Find("Block/Animations/walk")->GetComponent<ActionAnimation>();
    // Keeps a copy of the position, since the object itself moves on; after 0.3 seconds a changed
    // y is enough to prove movement.
    const engine::Vec3 before = loop->Parts[1].Object->GetTransform().LocalPosition();
    Seconds(0.3f);
    EXPECT_NE(loop->Parts[1].Object->GetTransform().LocalPosition().y, before.y);
    EXPECT_TRUE(loop->Running());
    // Leaving a game scene kills every tween; the block outlives the scene and
    // its animation starts again.
    engine::Tweens::KillAll();
    EXPECT_FALSE(loop->Running());
    // The restart is not immediate: the animation has to get some frames in which to notice that
    // its tween is gone.
    Frames(2);
    EXPECT_TRUE(loop->Running());
}

TEST_F(BlockTest, TimeUpUnderTheWindowRaisesTheBlockSilentlyAndShowsItWhenTheWindowCloses) {
    StartTimer(5, ActionName::toSleep);
    PassGate();
    ASSERT_TRUE(Timer()->TimerWindowIsActive());
    // Passing the gate has already played its clip, so the count is taken here and compared at the
    // end to show that closing the window adds none.
    const int gateClips = Clips("only_for_parent");
    TimeUp();
    // On but not visible: the time has run out, yet the picture waits for the window to close, and
    // its clip stays unplayed even then.
    EXPECT_TRUE(Actions()->BlockEnabled());
    EXPECT_FALSE(Shown("Block")) << "covered by the window";
    EXPECT_EQ(Clips("to_sleep"), 0);
    Tap("TimerWindow/CloseButton");
    EXPECT_TRUE(Shown("Block"));
    EXPECT_EQ(Clips("to_sleep"), 0);
    EXPECT_EQ(Clips("only_for_parent"), gateClips);
}

// Found while building it: the mute followed a flip per event, so a gate
// opened from a scene control (which announces only its closing) left every
// later time-up without its clip.
TEST_F(BlockTest, AGateOpenedFromASceneControlDoesNotSilenceTheNextTimeUp) {
    StartTimer(5, ActionName::clean);
    Gate()->ParentControlOnOff();  // a scene control, not the timer button
    Gate()->ParentControlOnOff();  // closed again
    TimeUp();
    EXPECT_EQ(Clips("clean"), 1);
}

TEST_F(BlockTest, TheSoundSwitchSilencesTheGateAndTheActionClips) {
    auto* facade = engine::GameObject::Create("TimerFacade")->AddComponent<TimerFacade>();
    // Lets the new facade run one frame before its sound switch is used.
    Frames(1);
    StartTimer(5, ActionName::toEat);
    facade->DisableSound();
    Tap("TimerButton");
    Tap("TimerGate/Window/CloseButton");
    TimeUp();
    EXPECT_EQ(Clips("only_for_parent"), 1) << "only the gate opened before the switch";
    EXPECT_EQ(Clips("to_eat"), 0);
    // Lowering the block first makes the later EnableBlock a fresh raise, which plays the clip
    // without another countdown. It comes after the gate is closed again, so nothing covers the
    // block.
    Actions()->DisableBlock();
    facade->EnableSound();
    Tap("TimerButton");
    EXPECT_EQ(Clips("only_for_parent"), 2);
    Tap("TimerGate/Window/CloseButton");
    Actions()->EnableBlock();
    EXPECT_EQ(Clips("to_eat"), 1);
}

TEST_F(BlockTest, TheBlockTakesEveryTapAndOnlyTheTimerButtonGetsThrough) {
    StartTimer(5);
    TimeUp();
    // The block covers the screen; the timer button stays above it.
    EXPECT_TRUE(Shown("TimerButton"));
    Tap("TimerButton");
    EXPECT_TRUE(Gate()->PaarentControlWindowIsActive());
    EXPECT_FALSE(Shown("Block")) << "the gate covers the block";
    // One listener while the gate is up: a second would mean that the block had subscribed twice.
    EXPECT_EQ(engine::MessageBus::ListenerCount("hideBlock"), 1);
    Tap("TimerGate/Window/CloseButton");
    EXPECT_TRUE(Shown("Block")) << "unanswered, the block is back";
    // Opening the gate and closing it unanswered must not lift the block, so the game is still
    // blocked and not merely covered.
    EXPECT_TRUE(Timer()->GameIsBlocked());
}
