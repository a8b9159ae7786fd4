#include "framework/game_services.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/log_capture.h"
#include "engine/core/runtime.h"
#include "parental/block_timer.h"

namespace {

class FakeSound : public SoundService {
  public:
    FakeSound() { Provide(); }
    void PlaySound(ESoundName sound) override { last = sound; }
    void SetMusic(int) override {}
    void SetSound(int) override {}
    void Leave() { Withdraw(); }
    ESoundName last = ESoundName::NONE;
};

}  // namespace

TEST(GameServices, WithNobodyProvidingThemTheCallsDoNothing) {
    ASSERT_EQ(SoundService::Current(), nullptr);
    ASSERT_EQ(PlayBlockService::Current(), nullptr);
    GameServices::PlaySound(ESoundName::Fail);
    EXPECT_FALSE(GameServices::GameIsBlocked());
    EXPECT_EQ(GameServices::Analytics(), nullptr);
}

TEST(GameServices, AProviderIsCalledUntilItWithdrawsOrGoesAway) {
    {
        FakeSound sound;
        GameServices::PlaySound(ESoundName::Fail);
        EXPECT_EQ(sound.last, ESoundName::Fail);
        sound.Leave();
        GameServices::PlaySound(ESoundName::Jump);
        EXPECT_EQ(sound.last, ESoundName::Fail);
    }
    auto gone = std::make_unique<FakeSound>();
    EXPECT_EQ(SoundService::Current(), gone.get());
    gone.reset();
    EXPECT_EQ(SoundService::Current(), nullptr) << "a destroyed provider must not be called";
}

// The play-time limit answers for the games while its long-lived object lives;
// a second copy that comes with a later scene load does not take over.
TEST(GameServices, TheBlockTimerProvidesTheBlockWhileItLives) {
    engine::Runtime rt;
    rt.SetBuildList({{"a", [](engine::Scene&) {
                          engine::GameObject::Create("BlockTimer")->AddComponent<Nivra::Timer::BlockTimer>();
                      }}});
    rt.LoadSceneNow(0);
    rt.Tick(1 / 60.f);
    auto* timer = Nivra::Timer::BlockTimer::Instance();
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(PlayBlockService::Current(), timer);
    EXPECT_FALSE(GameServices::GameIsBlocked());
    timer->TimerWindowOnOff();  // the timer window opens
    EXPECT_TRUE(GameServices::GameIsBlocked());

    rt.LoadSceneNow(0);  // the scene comes again with its own BlockTimer
    rt.Tick(1 / 60.f);
    EXPECT_EQ(Nivra::Timer::BlockTimer::Instance(), timer);
    EXPECT_EQ(PlayBlockService::Current(), timer);
    EXPECT_TRUE(GameServices::GameIsBlocked());

    engine::GameObject::Destroy(timer->GetGameObject());
    rt.Tick(1 / 60.f);
    EXPECT_EQ(PlayBlockService::Current(), nullptr);
    EXPECT_FALSE(GameServices::GameIsBlocked());
}

// What waits behind the parent gate is for a grown-up: without a gate it must
// not run, unlike the other calls that simply do nothing.
TEST(GameServices, WithoutAParentGateTheProtectedActionNeverRuns) {
    class Gate : public ParentGateService {
      public:
        Gate() { Provide(); }
        void InvokeAfterProtect(std::function<void()> action) override { held = std::move(action); }
        std::function<void()> held;
    };
    engine::LogCapture log;
    bool ran = false;
    GameServices::InvokeAfterProtect([&ran] { ran = true; });
    EXPECT_FALSE(ran);
    EXPECT_EQ(log.CountContaining("no parent gate"), 1);
    {
        Gate gate;
        GameServices::InvokeAfterProtect([&ran] { ran = true; });
        EXPECT_FALSE(ran) << "the gate decides when";
        ASSERT_TRUE(gate.held);
        gate.held();
        EXPECT_TRUE(ran);
    }
    EXPECT_EQ(ParentGateService::Current(), nullptr);
}
