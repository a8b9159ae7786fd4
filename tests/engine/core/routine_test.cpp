/*
 * Runs coroutines owned by a component through hand-made frames and checks when they resume and
 * what ends them. StartRoutine hands a routine over, Tick moves time on by the given step and
 * resumes what is due, and the counters in Waiter record what ran. Deactivating, stopping or
 * destroying the owner ends its routines for good.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"

using namespace engine;

namespace {

class Waiter : public Component {
  public:
    Routine WaitThen(float seconds) {
        co_await WaitForSeconds(seconds);
        firedAt = Time::Now();
        firedFrame = Time::FrameCount();
        ++fired;
    }
    Routine Counter() {
        for (;;) {
            ++ticks;
            co_await NextFrame();
        }
    }
    Routine StopsItself() {
        co_await NextFrame();
        // Called from inside the running body, which still goes on to its next co_await: fired
        // becomes 1 and the routine is not resumed after that.
        StopAllRoutines();
        ++fired;
        co_await NextFrame();
        ++fired;  // never reached
    }
    int fired = 0;
    int ticks = 0;
    double firedAt = -1;
    int64_t firedFrame = -1;
};

}  // namespace

TEST(RoutineTest, WaitResumesAtTheFirstFrameThatReachesIt) {
    Runtime rt;
    auto* w = GameObject::Create("W")->AddComponent<Waiter>();
    w->StartRoutine(w->WaitThen(0.05f));
    for (int i = 0; i < 10; ++i) rt.Tick(1 / 60.f);
    EXPECT_EQ(w->fired, 1);
    EXPECT_EQ(w->firedFrame, 3);  // 3/60 s is the first frame at or past 0.05 s
}

TEST(RoutineTest, ZeroWaitRunsOnALaterFrameNeverInsideStart) {
    Runtime rt;
    auto* w = GameObject::Create("W")->AddComponent<Waiter>();
    rt.Tick(1 / 60.f);
    w->StartRoutine(w->WaitThen(0));
    EXPECT_EQ(w->fired, 0);
    rt.Tick(1 / 60.f);
    EXPECT_EQ(w->fired, 1);
}

TEST(RoutineTest, DeactivationAndStopEndRoutinesForGood) {
    Runtime rt;
    auto* o = GameObject::Create("W");
    auto* w = o->AddComponent<Waiter>();
    w->StartRoutine(w->Counter());
    rt.Tick(0.1f);
    // One count comes from the start, which runs the body up to its first co_await, and one from
    // the frame.
    EXPECT_EQ(w->ticks, 2);
    o->SetActive(false);
    o->SetActive(true);
    rt.Tick(0.1f);
    EXPECT_EQ(w->ticks, 2);
    w->StartRoutine(w->WaitThen(1));
    w->StopAllRoutines();
    // Twenty steps of 0.1 s make 2 s, twice the wait, so a routine that survived the stop would
    // have fired.
    for (int i = 0; i < 20; ++i) rt.Tick(0.1f);
    EXPECT_EQ(w->fired, 0);
    EXPECT_EQ(rt.RunningRoutineCount(), 0);
}

TEST(RoutineTest, ARoutineMayStopItsOwnComponent) {
    Runtime rt;
    auto* w = GameObject::Create("W")->AddComponent<Waiter>();
    w->StartRoutine(w->StopsItself());
    for (int i = 0; i < 5; ++i) rt.Tick(0.1f);
    EXPECT_EQ(w->fired, 1);
}

TEST(RoutineTest, DestroyedOwnerEndsItsRoutinesQuietly) {
    Runtime rt;
    auto* o = GameObject::Create("W");
    auto* w = o->AddComponent<Waiter>();
    w->StartRoutine(w->Counter());
    GameObject::Destroy(o);
    for (int i = 0; i < 3; ++i) rt.Tick(0.1f);
    EXPECT_EQ(rt.RunningRoutineCount(), 0);
}
