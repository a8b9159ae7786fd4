/*
 * Runs particle systems at 60 ticks a second and checks how many particles live, where they fly
 * and when a system ends. Settings are plain fields set after the component is added, so some
 * tests keep the object inactive until they are in place, and others call Stop and Clear to drop
 * whatever has started already. The system plays out its Duration while each particle lives its
 * own lifetime, so the two end separately.
 */
#include "engine/render/particle_system.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "render_fixture.h"

using namespace engine;
using engine::test::RenderFixture;

namespace {

constexpr float kDt = 1 / 60.f;

class ParticleSystemTest : public RenderFixture {
  protected:
    ParticleSystem* Effect(const char* name, Vec3 pos = {}) {
        auto* ps = Make(name, pos)->AddComponent<ParticleSystem>();
        return ps;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) runtime.Tick(kDt);
    }
};

}  // namespace

TEST_F(ParticleSystemTest, BurstEmitsItsCountUpToTheCap) {
    struct Case {
        int burst, max, expected;
    } cases[] = {{12, 100, 12}, {30, 20, 20}, {0, 100, 0}, {5, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "burst " << c.burst << " max " << c.max);
        GameObject* host = Make("Host");
        // The system plays as soon as the object wakes, so the host stays inactive until burst,
        // cap and lifetime are set.
        host->SetActive(false);
        auto* ps = host->AddComponent<ParticleSystem>();
        ps->BurstCount = c.burst;
        ps->MaxParticles = c.max;
        ps->LifetimeMin = ps->LifetimeMax = 2;
        host->SetActive(true);  // PlayOnAwake
        Frames(1);
        EXPECT_EQ(ps->ParticleCount(), c.expected);
        EXPECT_TRUE(ps->IsAlive() || c.expected == 0);
    }
}

TEST_F(ParticleSystemTest, ParticlesDieAtTheEndOfTheirLifetime) {
    auto* ps = Effect("Stars");
    ps->BurstCount = 8;
    ps->LifetimeMin = ps->LifetimeMax = 0.5f;
    ps->Duration = 0.75f;
    ps->Play();
    // 0.5 s is 30 frames, so after 29 all particles live and after 31 none do. The duration of
    // 0.75 s is 45 frames, so the system is still alive at 31 and done by 46.
    Frames(29);
    EXPECT_EQ(ps->ParticleCount(), 8);
    Frames(2);
    EXPECT_EQ(ps->ParticleCount(), 0);
    EXPECT_TRUE(ps->IsAlive());  // still playing out its duration
    Frames(15);
    EXPECT_FALSE(ps->IsAlive());
}

TEST_F(ParticleSystemTest, SwitchingEmissionOffStopsNewParticlesOnly) {
    auto* ps = Effect("Stream");
    ps->PlayOnAwake = false;
    ps->Stop();
    ps->Clear();
    ps->BurstCount = 0;
    ps->RatePerSecond = 60;
    ps->Loop = true;
    ps->LifetimeMin = ps->LifetimeMax = 0.25f;
    ps->Emitting = false;
    Frames(5);
    EXPECT_EQ(ps->ParticleCount(), 0);
    ps->SetEmission(true);  // starts the resting system
    EXPECT_TRUE(ps->IsPlaying());
    // Thirty frames are twice the lifetime, so births and deaths balance by then; the bounds below
    // leave room for a particle falling on either side of a frame.
    Frames(30);
    EXPECT_GE(ps->ParticleCount(), 13);  // about 15 alive: 0.25 s of a 60/s stream
    EXPECT_LE(ps->ParticleCount(), 16);
    ps->SetEmission(false);
    Frames(1);
    int left = ps->ParticleCount();
    EXPECT_GT(left, 0);
    Frames(20);
    EXPECT_EQ(ps->ParticleCount(), 0);
    EXPECT_TRUE(ps->IsPlaying());  // a looping system keeps playing, just silent
}

TEST_F(ParticleSystemTest, StreamWithoutLoopEndsAfterItsDuration) {
    auto* ps = Effect("Puff");
    ps->Stop();
    ps->Clear();
    ps->BurstCount = 0;
    ps->RatePerSecond = 30;
    ps->Duration = 0.5f;
    ps->LifetimeMin = ps->LifetimeMax = 0.1f;
    ps->Play();
    // Thirty frames are the full 0.5 s of emission; the ten after them outlast the last particle's
    // 0.1 s.
    Frames(30);
    EXPECT_FALSE(ps->IsPlaying());
    Frames(10);
    EXPECT_EQ(ps->ParticleCount(), 0);
}

TEST_F(ParticleSystemTest, ParticlesFlyOutFallAndFade) {
    auto* ps = Effect("Drop", {2, 3, 0});
    ps->Stop();
    ps->Clear();
    ps->BurstCount = 1;
    ps->SpeedMin = ps->SpeedMax = 2;
    ps->Direction = 0;
    ps->Spread = 0;
    ps->Gravity = {0, -10};
    ps->LifetimeMin = ps->LifetimeMax = 1;
    ps->StartColor = {1, 1, 1, 1};
    ps->EndColor = {1, 1, 1, 0};
    ps->StartSize = 1;
    ps->EndSize = 0;
    ps->GetTransform().SetLocalEulerZ(90);  // the cone turns with the object: now straight up
    ps->Play();
    Frames(30);
    ASSERT_EQ(ps->ParticleCount(), 1);
    const Particle& p = ps->Particles()[0];
    EXPECT_NEAR(p.Position.x, 2, 1e-3);
    // Up at 2 units/s against 10 units/s² for half a second.
    EXPECT_NEAR(p.Velocity.y, -3, 0.05);
    // Start height 3, plus 2 * 0.5 up, minus 0.5 * 10 * 0.25 of fall. The tolerance leaves room
    // for motion added up frame by frame, which strays a little from the exact curve.
    EXPECT_NEAR(p.Position.y, 3 + 1 - 1.25f, 0.1);

    Make("Cam", {0, 0, -10})->AddComponent<Camera>();
    DrawList list;
    list.Build(runtime);
    ASSERT_EQ(list.Items().size(), 1u);
    // Half the lifetime has passed, so alpha and size are both half way from 1 to 0, and the size
    // comes to 54 pixels.
    EXPECT_NEAR(list.Items()[0].Tint.a, 0.5f, 0.02f);
    EXPECT_NEAR(list.Items()[0].Size.x, 0.5f * 108, 2);
    EXPECT_EQ(list.Items()[0].Picture, ps->Sprite);
}

TEST_F(ParticleSystemTest, CopyOfATemplatePlaysWhereItIsPutAndCleansUp) {
    GameObject* tmpl = Make("Sparkle", {0, 0, 0});
    auto* t = tmpl->AddComponent<ParticleSystem>();
    t->PlayOnAwake = false;
    t->Stop();
    t->Clear();
    t->BurstCount = 6;
    t->SpeedMin = t->SpeedMax = 0;
    t->LifetimeMin = t->LifetimeMax = 0.2f;
    t->Duration = 0.2f;
    t->DestroyWhenDone = true;
    Frames(1);
    EXPECT_EQ(t->ParticleCount(), 0);  // the template itself stays quiet

    GameObject* copy = GameObject::Instantiate(*tmpl, {5, -1, -10}, Quat::Identity());
    auto* c = copy->GetComponent<ParticleSystem>();
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(c->IsCopy());
    // Nothing calls Play on the copy: it starts by itself although its template has PlayOnAwake
    // off.
    Frames(1);
    ASSERT_EQ(c->ParticleCount(), 6);
    EXPECT_NEAR(c->Particles()[0].Position.x, 5, 1e-4);
    EXPECT_NEAR(c->Particles()[0].Position.y, -1, 1e-4);
    // The Ref turns false once its object is destroyed, so it can still be asked when the raw
    // pointer no longer may be used.
    Ref<GameObject> ref(copy);
    Frames(20);
    EXPECT_FALSE(ref);  // finished copies go
    EXPECT_NE(runtime.FindObject("Sparkle"), nullptr);

    // The template is not removed even when it plays and finishes itself.
    t->Play();
    Frames(20);
    EXPECT_EQ(runtime.FindObject("Sparkle"), tmpl);
}

TEST_F(ParticleSystemTest, SeededRunsRepeatExactly) {
    auto run = [&]() {
        // Seeding comes before the effect is made, so any random draws during its creation repeat
        // too.
        Random::InitState(42);
        auto* ps = Effect("Burst");
        ps->Stop();
        ps->Clear();
        ps->BurstCount = 5;
        ps->SpeedMin = 1;
        ps->SpeedMax = 4;
        ps->EmitRadius = 0.5f;
        ps->Play();
        Frames(3);
        std::vector<float> xs;
        for (const Particle& p : ps->Particles()) xs.push_back(p.Position.x);
        GameObject::Destroy(ps->GetGameObject());
        Frames(1);
        return xs;
    };
    std::vector<float> a = run();
    std::vector<float> b = run();
    ASSERT_EQ(a.size(), 5u);
    EXPECT_EQ(a, b);
    // Two equal runs would prove little if the particles all sat on one spot, so values must also
    // differ within a run.
    EXPECT_NE(a[0], a[1]);
}
