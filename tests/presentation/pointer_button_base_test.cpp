/*
 * Builds press buttons and tap areas in a Runtime, steps the clock by hand and reads the outcome
 * from scales, positions and routine counts. In the fixture tests a button is made at a known rest
 * size, given an animation state and pressed; frames are then ticked and the x scale is compared
 * with limits worked out from the speed. State is chosen before the press, because the press plays
 * whatever is selected at that moment. The clicker test sets up its own scene with a camera and a
 * canvas, presses both tap areas at one screen point and looks for the copies this leaves.
 */
#include "presentation/pointer_button_base.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/render/particle_system.h"
#include "engine/render/screen.h"
#include "presentation/pointer_clicker.h"

using engine::GameObject;

namespace {

// Both press entry points go straight to the selected animation, so a test can press without
// building a pointer event.
class TestButton : public PointerButtonBase {
  public:
    void OnPointerClick() override { PlaySelectedAnimation(); }
    void OnPointerClick(const engine::PointerEvent&) override { PlaySelectedAnimation(); }
};

class PressableTest : public ::testing::Test {
  protected:
    // A button at rest size `rest`, woken and started.
    TestButton* Make(float rest, bool active = true) {
        GameObject* o = GameObject::Create("Button");
        o->GetTransform().SetLocalScale({rest, rest, 1});
        auto* b = o->AddComponent<TestButton>();
        o->SetActive(active);
        // The button starts during this frame. Its speed reads 0.1 only after that, which the step
        // sizes expected in the tests rely on.
        Frame();
        return b;
    }
    void Frame(int n = 1) {
        for (int i = 0; i < n; ++i) rt.Tick(1 / 60.f);
    }
    static float X(TestButton* b) { return b->GetTransform().LocalScale().x; }

    engine::Runtime rt;
};

}  // namespace

// Rest size 1, speed 10 (0.1 once started), 60 frames a second: about 0.00167
// a frame, so some 30 frames down to 0.95, then back up to the rest size.
TEST_F(PressableTest, ADipTakesAboutThirtyFramesDownAndAsManyBack) {
    auto* b = Make(1);
    EXPECT_FLOAT_EQ(b->_animationSpeed, 0.1f);
    b->_animationState = ButtonAnimationState::rescalingDownUp;
    b->OnPointerClick();
    // Read before any frame has run, so a change here can only come from the press itself: 1 - 0.1
    // / 60 is about 0.99833.
    const float afterOne = X(b);
    EXPECT_NEAR(1 - afterOne, 0.1f / 60, 1e-5) << "the first step is made in the press frame";
    // Counting begins at 1 because the press has already made a step. The way down is 0.05 /
    // 0.00167 = 30 steps, with one either side for rounding; the cap of 100 ends the loop if the
    // limit is never reached.
    int down = 1;
    while (X(b) > 0.95f + 1e-6f && down < 100) {
        Frame();
        ++down;
    }
    EXPECT_GE(down, 29);
    EXPECT_LE(down, 31);
    int up = 0;
    while (X(b) < 1 - 1e-6f && up < 100) {
        Frame();
        ++up;
    }
    // The turn comes a little under 0.95, so the way back is a frame or two longer.
    EXPECT_GE(up, 30);
    EXPECT_LE(up, 32);
    const float rest = X(b);
    Frame(10);
    EXPECT_FLOAT_EQ(X(b), rest) << "the gesture ends at its rest size";
    EXPECT_EQ(b->GetTransform().LocalScale().z, 1) << "depth is never scaled";
}

// The step is fixed in the routine's first frame: a long frame later does not
// make a big jump.
TEST_F(PressableTest, TheStepIsFixedByTheFirstFrame) {
    auto* b = Make(1);
    b->_animationState = ButtonAnimationState::rescalingUpDown;
    b->OnPointerClick();
    const float step = X(b) - 1;
    const float before = X(b);
    // Half a second at speed 0.1 would move the scale by 0.05 if the step followed the frame time.
    // The expected change is still the 0.00167 of the press.
    rt.Tick(0.5f);
    EXPECT_NEAR(X(b) - before, step, 1e-6);
}

TEST_F(PressableTest, ALargerRestSizeScalesTheLimitsAndTheStep) {
    auto* b = Make(2);
    b->_animationState = ButtonAnimationState::scalingUp;
    b->OnPointerClick();
    EXPECT_NEAR(X(b) - 2, 2 * 0.1f / 60, 1e-5);
    // The top is 2.1 and a step is 0.00333, so 30 frames get there. The other 50 would carry a
    // gesture that failed to stop well past the upper bound checked below.
    Frame(80);
    EXPECT_GE(X(b), 2 * 1.05f);
    EXPECT_LT(X(b), 2 * 1.05f + 2 * 0.1f / 60 + 1e-5) << "it stops in the frame it reaches the top";
}

TEST_F(PressableTest, AOneWayGestureWaitsForTheDefaultScale) {
    auto* b = Make(1);
    b->_animationState = ButtonAnimationState::scalingDown;
    b->OnPointerClick();
    // Twice the 30 frames needed, so the button is resting at its small size when the value is
    // kept for comparison.
    Frame(60);
    const float small = X(b);
    EXPECT_LE(small, 0.95f);
    b->OnPointerClick();  // a second press before SetDefaultScale does nothing
    Frame(60);
    EXPECT_FLOAT_EQ(X(b), small);
    // The scale is back at 1 without a frame in between, and the next press is accepted again.
    b->SetDefaultScale();
    EXPECT_FLOAT_EQ(X(b), 1);
    b->OnPointerClick();
    Frame(1);
    EXPECT_LT(X(b), 1);
}

TEST_F(PressableTest, BreathingMovesBetweenItsLimits) {
    auto* b = Make(1);
    b->PlayInfiniteAnimation(ButtonInfiniteAnimationState::rescaling);
    float lo = 1, hi = 1;
    for (int i = 0; i < 400; ++i) {
        Frame();
        lo = std::min(lo, X(b));
        hi = std::max(hi, X(b));
    }
    EXPECT_NEAR(lo, 0.95f, 0.003f);
    EXPECT_NEAR(hi, 1.05f, 0.003f);
    b->SetDefaultScale();
    Frame(5);
    EXPECT_FLOAT_EQ(X(b), 1) << "the default scale stops it";
}

TEST_F(PressableTest, BreathingAskedOfAnInactiveButtonStartsWhenItWakesOnce) {
    auto* b = Make(1, true);
    // The button was awake before it is switched off, so the request has to survive in
    // _playOnEnable until the next activation rather than until a first start.
    b->GetGameObject()->SetActive(false);
    b->PlayInfiniteAnimation(ButtonInfiniteAnimationState::rescaling);
    EXPECT_TRUE(b->_playOnEnable);
    Frame(10);
    EXPECT_FLOAT_EQ(X(b), 1);
    b->GetGameObject()->SetActive(true);
    // The flag is cleared by the activation itself, before any frame. That is what keeps a later
    // activation from starting the breathing again.
    EXPECT_FALSE(b->_playOnEnable);
    Frame(10);
    EXPECT_LT(X(b), 1);
    EXPECT_EQ(rt.RunningRoutineCount(), 1) << "one breathing, not two";
    b->GetGameObject()->SetActive(false);
    b->GetGameObject()->SetActive(true);
    EXPECT_EQ(rt.RunningRoutineCount(), 0) << "the request was used up";
}

TEST_F(PressableTest, TheDefaultsBreatheOnStartOnlyWhenAsked) {
    GameObject* o = GameObject::Create("Waiting");
    auto* b = o->AddComponent<TestButton>();
    // Set after the component is added but ahead of the first frame, in which the button starts.
    b->_infiniteAnimationState = ButtonInfiniteAnimationState::rescaling;
    Frame(3);
    EXPECT_LT(X(b), 1) << "with a waiting animation set, it breathes from the start";
    auto* still = Make(1);
    Frame(3);
    EXPECT_FLOAT_EQ(X(still), 1);
}

TEST(PointerClickerTest, ASparkleInTheWorldInFrontOfTheGameAndOnTheMenuCanvas) {
    engine::Runtime rt;
    engine::Screen::SetSize(1920, 1080);
    PointerClicker* world = nullptr;
    PointerClicker* menu = nullptr;
    rt.SetBuildList({{"s", [&](engine::Scene&) {
                          GameObject* cam = GameObject::Create("Main Camera");
                          cam->SetTag("MainCamera");
                          cam->GetTransform().SetPosition({0, 0, -10});
                          auto* camera = cam->AddComponent<engine::Camera>();
                          // The orthographic size is half the visible height: 1080 pixels over
                          // 10.8 units gives 100 pixels a unit.
                          camera->OrthographicSize = 5.4f;
                          GameObject* sparkle = GameObject::Create("Sparkle");
                          sparkle->SetActive(false);
                          auto* p = sparkle->AddComponent<engine::ParticleSystem>();
                          p->PlayOnAwake = false;
                          world = GameObject::Create("TapArea")->AddComponent<PointerClicker>();
                          world->_particle = p;
                          world->_cameraForParticle = camera;
                          GameObject* canvas = GameObject::Create("Menu");
                          canvas->AddComponent<engine::Canvas>();
                          GameObject* effect = GameObject::Create("Effect", canvas);
                          effect->SetActive(false);
                          menu = GameObject::Create("MenuTapArea", canvas)->AddComponent<PointerClicker>();
                          menu->_isMenu = true;
                          menu->_parent = canvas;
                          menu->_particleObject = effect;
                      }}});
    // The scene builder runs here and fills world and menu, which it captured by reference; they
    // are null until then.
    rt.LoadSceneNow(0);
    rt.Tick(1 / 60.f);
    // 100 pixels a world unit: a press 200 px right and 100 px up of the centre.
    world->OnPointerDown({{1160, 440}, {}, 0});
    GameObject* copy = nullptr;
    // The copy is a root whose name begins like the template's, so the template is told apart by
    // its address.
    for (auto& r : rt.ActiveScene()->Roots())
        if (r->Name().rfind("Sparkle", 0) == 0 && r.get() != world->_particle->GetGameObject())
            copy = r.get();
    ASSERT_NE(copy, nullptr);
    // (1160 - 960) / 100 = 2 and (540 - 440) / 100 = 1: screen y grows downwards, world y upwards.
    EXPECT_NEAR(copy->GetTransform().Position().x, 2, 1e-4);
    EXPECT_NEAR(copy->GetTransform().Position().y, 1, 1e-4);
    EXPECT_EQ(copy->GetTransform().Position().z, PointerClicker::kWorldZ);

    menu->OnPointerDown({{1160, 440}, {}, 0});
    GameObject* canvas = rt.FindObject("Menu");
    int copies = 0;
    for (auto& c : canvas->Children())
        if (c->Name().rfind("Effect", 0) == 0 && c.get() != menu->_particleObject.Get()) {
            ++copies;
            // On the canvas the same press stays in pixels, 200 and 100 from the centre, with no
            // division by the world scale.
            EXPECT_NEAR(c->GetTransform().LocalPosition().x, 200, 1e-3);
            EXPECT_NEAR(c->GetTransform().LocalPosition().y, 100, 1e-3);
        }
    EXPECT_EQ(copies, 1);
}
