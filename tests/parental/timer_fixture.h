/*
 * Runs the timer package as a player would meet it: Launch starts an app on a simulated clock, and
 * taps go through the pointer router to pass the gate, set a length and press Start. Calling
 * Launch again acts as a restart, since the settings file stays in `data` while the runtime is
 * replaced. Objects belong to the current runtime, so look them up again after each Launch instead
 * of keeping pointers.
 */
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/core/wall_clock.h"
#include "engine/input/pointer_router.h"
#include "engine/input/scroll_rect.h"
#include "engine/render/canvas.h"
#include "engine/render/image.h"
#include "engine/render/screen.h"
#include "engine/render/text.h"
#include "kit/parental_kit.h"
#include "parental/actions_after_timer.h"
#include "parental/block_timer.h"
#include "parental/panel_button.h"
#include "parental/parent_control2.h"
#include "parental/scroll_timer_setting.h"
#include "parental/timer_audio.h"
#include "parental/timer_button_and_indicator.h"
#include "presentation/pointer_button_kid_action.h"
#include "tests/support/recording_audio.h"
#include "tests/support/temp_dir.h"

namespace timertest {

using Clock = std::chrono::system_clock;
using namespace Nivra::Timer;

// 2026-12-23 10:00:00 UTC plus the given seconds.
inline Clock::time_point At(double seconds) {
    // Fractions and negative values work too: At(50) is 10:00:50 and At(-3600) is 09:00:00.
    return Clock::from_time_t(1798020000) +
           std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
}

// The real timer package of the game in a scene of its own, with a settings
// file that outlives a "restart" (a new runtime on the same data folder).
class TimerTest : public ::testing::Test {
  protected:
    static constexpr const char* kCanvas = "BlockTimer/TimerCanvas";

    TimerTest() { Launch(At(0)); }
    // The simulated clock is shared by the whole process and would otherwise carry over into later
    // tests.
    ~TimerTest() override { engine::WallClock::UseSystemClock(); }

    // The old runtime is quit and destroyed before the next is created, so two never work on the
    // same settings file.
    void Launch(Clock::time_point now) {
        if (rt) rt->Quit();
        rt.reset();
        engine::RuntimeOptions o;
        o.app.assetsPath = POLYANKA_ASSETS_DIR;
        o.settingsFile = data.Path() / "settings.json";
        rt = std::make_unique<engine::Runtime>(o);
        // Set before the scene loads, so a stored timer is measured against `now` from its first
        // tick.
        engine::WallClock::StartSimulated(now);
        // A fixed seed keeps the random draws the same on each launch.
        engine::Random::InitState(7);
        engine::Screen::SetSize(1920, 1080);
        // Clips therefore counts only what has played since the latest launch.
        audio.started.clear();
        audio.Configure({"Click"});
        rt->SetBuildList({{"scene", [](engine::Scene&) { kit::MakeTimerPackage(); }}});
        rt->LoadSceneNow(0);
        Frames(1);
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) rt->Tick(1 / 60.f);
    }
    // Adding one half rounds to the nearest frame: 0.1 s gives 6 frames, and 302 s gives 18120.
    void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }

    BlockTimer* Timer() const { return BlockTimer::Instance(); }
    ActionsAfterTimer* Actions() const { return ActionsAfterTimer::Instance(); }
    ParentControl2* Gate() const { return ParentControl2::Instance(); }
    engine::GameObject* Find(const std::string& below) const {
        return rt->FindObject(std::string(kCanvas) + "/" + below);
    }
    // A missing object also reads as not shown, so false does not tell hidden from absent.
    bool Shown(const std::string& below) const {
        engine::GameObject* o = Find(below);
        return o && o->ActiveInHierarchy();
    }
    std::string RestText() const { return Timer()->_restTimeText->Value; }
    engine::Image* Ring() const { return Timer()->_timerVisual.Get(); }

    // A tap where the object is on the screen, through the pointer router.
    void Tap(const std::string& below) {
        engine::GameObject* o = Find(below);
        ASSERT_NE(o, nullptr) << below;
        ASSERT_TRUE(o->ActiveInHierarchy()) << below;
        engine::Vec2 px = engine::RootCanvasOf(*o)->WorldToScreen(o->GetTransform().Position());
        // Press and release fall in separate frames, so the app sees the finger down before it is
        // lifted.
        auto& router = rt->Service<engine::PointerRouter>();
        router.InjectPress(px);
        Frames(1);
        router.InjectRelease(px);
        Frames(1);
    }
    void Key(int digit) { Tap("TimerGate/Window/Keypad/Key" + std::to_string(digit)); }

    // The timer button, then the two digits the gate asks for.
    void PassGate() {
        // The timer button is hidden while the timer window is open, so close that window first.
        // With the block up, the right digits lift the block and the window stays closed.
        Tap("TimerButton");
        ASSERT_TRUE(Gate()->PaarentControlWindowIsActive());
        const auto digits = Gate()->RightAnswer();
        Key(digits[0]);
        Key(digits[1]);
    }

    // Through the gate, the picker moved to `minutes`, the action chosen, Start.
    void StartTimer(int minutes, ActionName action = ActionName::none) {
        PassGate();
        ASSERT_TRUE(Timer()->TimerWindowIsActive());
        Seconds(0.1f);  // the picker shows the loaded time after its short delay
        // The picker has to read `minutes` before Start is tapped, because that is the length the
        // timer takes; the assertion below checks it.
        Timer()->_scrollTimerSetting->SetTime(minutes);
        Timer()->_scrollTimerSetting->SetTime();
        Frames(3);
        ASSERT_EQ(Timer()->_scrollTimerSetting->SelectedTime(), minutes);
        // With `none` no action button is tapped, and the choice already in the window stands.
        if (action != ActionName::none) Tap("TimerWindow/SettingsPage/Actions/" + ToString(action));
        Tap("TimerWindow/SettingsPage/StartButton");
        // The game counts as blocked until the window closes, and PassGate needs the timer button
        // back.
        Tap("TimerWindow/CloseButton");
        ASSERT_FALSE(Timer()->TimerWindowIsActive());
    }

    int Clips(const std::string& stem) const { return audio.Count(stem); }

    // Members are destroyed in reverse order, so `rt` goes first, while the settings folder and
    // the audio recorder still exist.
    testsupport::TempDir data{"timer"};
    testsupport::RecordingAudio audio;
    std::unique_ptr<engine::Runtime> rt;
};

}  // namespace timertest
