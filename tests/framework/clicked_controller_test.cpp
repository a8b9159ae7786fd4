/*
 * Runs small tap games on a real engine runtime and checks how the shared tap controller handles
 * taps, quarter turns, hints, score and the win. The fixture hands the runtime a scene builder; a
 * test loads that scene, through Open or directly, before it uses the controller or the models,
 * because the builder is what fills those pointers. Tests advance the clock by counting frames of
 * 1/60 s, and a recording component on the tutor object notes when signals arrive, so delays can
 * be measured.
 */
#include "framework/clicked_controller.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/input/box_collider2d.h"
#include "engine/input/pointer_router.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/screen.h"
#include "parental/block_timer.h"
#include "shell/audio_controller.h"
#include "tests/support/recording_audio.h"

using engine::GameObject;
using engine::Quat;
using engine::Vec3;

namespace {

class TapController;
class TapModel : public ClickedModel<TapController, TapModel> {};
// Records taps and does nothing else with them, so a tap by itself never turns an object or
// changes the score. Tests that need a turn or a win call Rotate90 or CheckScore directly. While
// wanted is null, no real model counts as the right one.
class TapController : public ClickedController<TapController, TapModel> {
  public:
    void ClickObject(TapModel* m) override { clicked.push_back(m); }
    bool TapIsRight(TapModel* m) const override { return m == wanted; }
    std::vector<TapModel*> clicked;
    TapModel* wanted = nullptr;
};

// Listens to the tap hint's signals and remembers when each came.
class HintLog : public engine::Component, public TutorSignals {
  public:
    // The handlers are keyed by this object and live only while it is enabled. Once the tutor
    // object is switched off, later signals leave no trace here.
    void OnEnable() override {
        OnChangeTarget.Add(this, [this](GameObject* o) { targets.push_back(o); });
        OnShowPickTutor.Add(this, [this] { shows.push_back(Now()); });
        OnHidePickTutor.Add(this, [this] { ++hides; });
        CharacterSignals::OnWin.Add(this, [this] { wins.push_back(Now()); });
    }
    void OnDisable() override {
        OnChangeTarget.Remove(this);
        OnShowPickTutor.Remove(this);
        OnHidePickTutor.Remove(this);
        CharacterSignals::OnWin.Remove(this);
    }
    static double Now() { return engine::Time::Now(); }
    std::vector<GameObject*> targets;
    std::vector<double> shows, wins;
    int hides = 0;
};

class TapGameTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The fixed seed makes the random turns repeat from run to run, so the distribution test
        // below cannot pass once and fail the next time.
        engine::Random::InitState(7);
        audio.Configure(testsupport::AllGroupNames());
        engine::Screen::SetSize(1920, 1080);
        rt.SetBuildList({{"game", [this](engine::Scene&) { MakeScene(); }},
                         {"other", [](engine::Scene&) { GameObject::Create("Other"); }}});
    }

    // The builder receives nothing but the scene, so the options travel through members and must
    // be stored before the load. The single frame afterwards lets the start step run, which the
    // intro voice check relies on.
    void Open(int winScore = 2, bool withWindow = true) {
        _winScore = winScore;
        _withWindow = withWindow;
        rt.LoadSceneNow(0);
        Frames(1);
    }

    void MakeScene() {
        GameObject::Create("BlockTimer")->AddComponent<Nivra::Timer::BlockTimer>();
        GameObject::Create("AudioController")->AddComponent<AudioController>();
        auto* cam = GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->GetTransform().SetPosition({0, 0, -10});
        // Half the view is 5.4 units high and the screen is 1080 pixels high, so one world unit
        // covers 100 pixels.
        cam->AddComponent<engine::Camera>()->OrthographicSize = 5.4f;
        hints = GameObject::Create("Tutor")->AddComponent<HintLog>();
        window = GameObject::Create("WinWindow");
        window->SetActive(false);
        back = GameObject::Create("BackButton");
        auto* game = GameObject::Create("Game");
        controller = game->AddComponent<TapController>();
        controller->WinScoreFromGame = _winScore;
        controller->SoundNameForStart = ESoundName::Memory;
        controller->_tutorController = hints;
        if (_withWindow) controller->WinWindow = window;
        controller->BackButton = back;
        controller->CustomScale = {1.5f, 1.5f};
        // The effect template is a child of the game object, not a scene root. Effects() counts
        // roots, so it sees the copies the controller makes and not this original.
        auto* effect = GameObject::Create("Effect", game);
        auto* burst = effect->AddComponent<engine::ParticleSystem>();
        burst->PlayOnAwake = false;
        burst->DestroyWhenDone = true;
        burst->BurstCount = 5;
        // Equal bounds give the particles a fixed life of 2 s. A finished effect destroys itself,
        // so this must stay longer than the time between its start and the count in the tests.
        burst->LifetimeMin = burst->LifetimeMax = 2;
        effect->SetActive(false);
        controller->_particle = effect;
        // A test may load the scene several times, and the old entries point to objects of the
        // previous scene.
        models.clear();
        for (int i = 0; i < 3; ++i) {
            auto* o = GameObject::Create("Model" + std::to_string(i), game);
            // The models stand at x = -4, 0 and 4 with boxes one unit wide, so a tap at one centre
            // cannot touch a neighbour.
            o->GetTransform().SetPosition({-4.0f + 4.0f * i, 0, 0});
            auto* m = o->AddComponent<TapModel>();
            m->controller = controller;
            auto* box = o->AddComponent<engine::BoxCollider2D>();
            box->Size = {1, 1};
            m->Collider = box;
            models.push_back(m);
        }
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) rt.Tick(1 / 60.f);
    }
    // Rounds to the nearest whole frame: 0.5 s is 30 frames, and 0.07 s is 4.2 and becomes 4.
    void Wait(float s) { Frames(static_cast<int>(std::lround(s * 60))); }
    double Now() const { return HintLog::Now(); }

    // Goes through the camera and the pointer router like a real touch, so colliders and blocking
    // take part. Press and release get a frame each, and the point is computed once so that both
    // land on the same spot.
    void Tap(TapModel* m) {
        engine::Vec2 at = engine::Camera::Main()->WorldToScreen(m->GetTransform().Position());
        rt.Service<engine::PointerRouter>().InjectPress(at);
        Frames(1);
        rt.Service<engine::PointerRouter>().InjectRelease(at);
        Frames(1);
    }
    int Effects() {
        int n = 0;
        for (auto& root : rt.ActiveScene()->Roots()) n += root->Name() == "Effect";
        return n;
    }
    static float ZAngle(TapModel* m) { return m->GetTransform().Rotation().ZDegrees(); }

    // Declared before the runtime and therefore destroyed after it, so scene objects can still
    // reach the audio while the runtime shuts down.
    testsupport::RecordingAudio audio;
    engine::Runtime rt;
    TapController* controller = nullptr;
    HintLog* hints = nullptr;
    GameObject* window = nullptr;
    GameObject* back = nullptr;
    std::vector<TapModel*> models;
    int _winScore = 2;
    bool _withWindow = true;
};

}  // namespace

TEST_F(TapGameTest, ATapReachesTheGameUnlessPlayIsBlockedAndTheGoalSaysWhetherItIsRight) {
    Open();
    EXPECT_EQ(audio.Count("Memory"), 1);  // the intro voice at the start step
    controller->wanted = models[1];
    Tap(models[0]);
    ASSERT_EQ(controller->clicked.size(), 1u);
    EXPECT_EQ(controller->clicked[0], models[0]);

    // The call is a toggle, so it has to be made in pairs. Left open, the window would keep
    // swallowing taps for the rest of the test.
    Nivra::Timer::BlockTimer::Instance()->TimerWindowOnOff();  // the timer window opens over the game
    Tap(models[1]);
    EXPECT_EQ(controller->clicked.size(), 1u);
    Nivra::Timer::BlockTimer::Instance()->TimerWindowOnOff();  // and closes

    EXPECT_EQ(models[0]->Goal().kind, engine::AutomationGoal::Kind::Tap);
    EXPECT_FALSE(models[0]->Goal().tapIsRight);
    EXPECT_TRUE(models[1]->Goal().tapIsRight);
}

TEST_F(TapGameTest, TheQuarterTurnRuleAndTheScoreJustAfterTheUprightTurn) {
    struct Case {
        float startDegrees;
        int callsToUpright;
    };
    // A quarter counter-clockwise needs one clockwise quarter; a quarter
    // clockwise needs three; upside down two.
    for (Case c : {Case{90, 1}, Case{-90, 3}, Case{180, 2}}) {
        SCOPED_TRACE(c.startDegrees);
        // Each case gets a fresh scene, so the score and the effect copies start from nothing. A
        // win score of 5 keeps the single solved object from starting the win sequence.
        Open(5);
        TapModel* m = models[0];
        m->GetTransform().SetRotation(Quat::EulerZ(c.startDegrees));
        for (int call = 1; call < c.callsToUpright; ++call) {
            controller->Rotate90(m, false);
            // 36 frames cover both the turn and the check that follows it, so the next call starts
            // from a settled object with its collider on again.
            Wait(0.6f);
            EXPECT_EQ(controller->currentScore, 0) << "after call " << call;
            EXPECT_TRUE(m->Collider->Enabled());
        }
        controller->Rotate90(m, false);
        EXPECT_FALSE(m->Collider->Enabled()) << "no taps while it turns";
        Wait(0.5f);
        EXPECT_TRUE(TapController::IsUpright(m->GetTransform().Rotation()));
        EXPECT_EQ(controller->currentScore, 0) << "the turn has ended, the check has not";
        // Four more frames make 34 since the call, about 0.57 s. The score must therefore arrive
        // between 0.5 s and that moment; changing either duration in the controller moves this
        // window.
        Wait(0.07f);
        EXPECT_EQ(controller->currentScore, 1);
        EXPECT_FALSE(m->Collider->Enabled()) << "solved for good";
        EXPECT_EQ(Effects(), 0);
        Wait(0.3f);
        EXPECT_EQ(Effects(), 1) << "the effect comes 0.3 s after the solve";
        Wait(0.3f);
        EXPECT_FLOAT_EQ(m->GetTransform().LocalScale().x, 1.5f);
        // A further call on the solved object turns it away and scores nothing.
        controller->Rotate90(m, false);
        Wait(0.6f);
        EXPECT_EQ(controller->currentScore, 1);
    }
}

TEST_F(TapGameTest, RandomTurnsAreOneTwoOrThreeQuartersAlike) {
    Open();
    std::map<int, int> seen;
    const int draws = 600;
    for (int i = 0; i < draws; ++i) {
        TapModel* m = models[0];
        // Starting upright each time makes the final angle equal to the turn that was drawn. Since
        // no draw ends upright, the object is never solved and stays usable for all 600 rounds.
        m->GetTransform().SetRotation(Quat::Identity());
        controller->Rotate90(m, true);
        Wait(0.6f);
        // Adding 360 before the remainder keeps negative angles in range: -90 becomes 270.
        // Rounding first absorbs small float errors, so 269.9999 counts as 270.
        seen[static_cast<int>(std::lround(ZAngle(m) + 360)) % 360]++;
    }
    // Clockwise by one, two, three quarters: 270, 180, 90; never a full turn.
    EXPECT_EQ(seen.count(0), 0u);
    // An even split gives 200 per angle, and 141 to 259 are accepted. The zero check has to stay
    // before any indexing with 0, because operator[] would insert the missing key.
    for (int angle : {90, 180, 270}) {
        EXPECT_GT(seen[angle], draws / 3 - 60) << angle;
        EXPECT_LT(seen[angle], draws / 3 + 60) << angle;
    }
}

TEST_F(TapGameTest, ASecondShowRestartsTheHintWait) {
    Open();
    const double t0 = Now();
    controller->ShowObject(models[0]);
    Wait(3);
    controller->ShowObject(models[2]);
    ASSERT_EQ(hints->targets.size(), 2u);
    EXPECT_EQ(hints->targets[1], models[2]->GetGameObject());
    // The first call came at 0 s and the second at 3 s. At 7.9 s nothing may have shown, although
    // the first wait would have ended at 5 s; the hint is due at 8 s.
    Wait(4.9f);
    EXPECT_TRUE(hints->shows.empty()) << "5 s after the first call is not enough";
    Wait(0.2f);
    ASSERT_EQ(hints->shows.size(), 1u);
    EXPECT_NEAR(hints->shows[0] - t0, 8.0, 0.05);
    // Once it has run, the next call starts a fresh wait.
    controller->ShowObject(models[1]);
    Wait(5.1f);
    EXPECT_EQ(hints->shows.size(), 2u);
    controller->HideObject(models[1]);
    EXPECT_EQ(hints->hides, 1);
}

TEST_F(TapGameTest, TheWinWaitsTwoSecondsThenEverythingAtOnce) {
    Open(2);
    controller->currentScore = 1;
    controller->CheckScore();
    Wait(1);
    EXPECT_FALSE(window->ActiveSelf()) << "not the win score yet";
    controller->currentScore = 2;
    const double t0 = Now();
    controller->CheckScore();
    // This is 2.95 s after the first CheckScore, so a win wrongly started by that call would be
    // visible here as well.
    Wait(1.95f);
    EXPECT_FALSE(window->ActiveSelf());
    EXPECT_TRUE(hints->wins.empty()) << "the characters hear of it with the window";
    EXPECT_EQ(engine::Prefs::GetInt("FirstPlay", 0), 0) << "not at the answer";
    EXPECT_TRUE(back->ActiveSelf());
    Wait(0.1f);
    EXPECT_TRUE(window->ActiveSelf());
    // The recorder sits on the tutor object and unsubscribes when disabled. One recorded win
    // together with the inactive object below shows that the signal goes out before the hand is
    // switched off.
    ASSERT_EQ(hints->wins.size(), 1u);
    EXPECT_NEAR(hints->wins[0] - t0, 2.0, 0.05);
    EXPECT_EQ(engine::Prefs::GetInt("FirstPlay", 0), 1);
    EXPECT_FALSE(back->ActiveSelf());
    EXPECT_FALSE(hints->GetGameObject()->ActiveSelf()) << "the tutorial hand is off";
}

TEST_F(TapGameTest, AWinWithoutAWindowStillEndsTheRest) {
    Open(1, false);
    bool late = false;
    // Due at 3 s, after the win at 2 s. The test runs to 3.6 s, so only a stopped routine can
    // leave the flag false.
    controller->StartRoutine(controller->Timer(3, [&] { late = true; }));
    controller->currentScore = 1;
    controller->CheckScore();
    Wait(2.1f);
    EXPECT_EQ(hints->wins.size(), 1u);
    EXPECT_EQ(engine::Prefs::GetInt("FirstPlay", 0), 1);
    EXPECT_FALSE(back->ActiveSelf());
    Wait(1.5f);
    EXPECT_FALSE(late) << "the controller's routines were stopped";
}

TEST_F(TapGameTest, ContinueLoadsSceneZeroWithoutFinishingTweens) {
    // The menu takes index 0 and the game index 1, so arriving at scene 0 is a real change and not
    // a reload of the same game.
    rt.SetBuildList({{"menu", [](engine::Scene&) { GameObject::Create("Menu"); }},
                     {"game", [this](engine::Scene&) { MakeScene(); }}});
    rt.LoadSceneNow(1);
    Frames(1);
    bool finished = false;
    engine::Tweens::Delay(0.5f)->OnComplete([&] { finished = true; });
    controller->ClickContinueAfterShowWindow();
    // One second is twice the tween's delay, so a tween that survived the scene change would have
    // set the flag by now.
    Frames(60);
    EXPECT_FALSE(finished);
    EXPECT_EQ(rt.ActiveSceneIndex(), 0);
    EXPECT_NE(rt.FindObject("Menu"), nullptr);
}

TEST_F(TapGameTest, TheEffectGoesOnTheObjectAtTheEffectDepth) {
    Open();
    controller->_zPositionForParticle = -6;
    TapModel* m = models[2];
    m->GetTransform().SetLocalScale({0.7f, 0.8f, 1});
    // A zero custom scale means the effect takes the object's own scale, including its z of 1, and
    // the 99 passed below has no influence. With {2, 3} set, z comes from the argument instead.
    controller->CustomScaleParticle = {0, 0};
    GameObject* effect = controller->InitParticles(m, 99);
    ASSERT_EQ(effect, controller->_particle.Get());
    EXPECT_EQ(effect->GetTransform().Position(), (Vec3{4, 0, -6}));
    EXPECT_EQ(effect->GetTransform().LocalScale(), (Vec3{0.7f, 0.8f, 1}));
    controller->CustomScaleParticle = {2, 3};
    controller->InitParticles(m, 0);
    EXPECT_EQ(effect->GetTransform().LocalScale(), (Vec3{2, 3, 0}));
    EXPECT_EQ(Effects(), 0) << "placing makes no copy";
}

TEST_F(TapGameTest, ActivationResetsTheScoreButNotTheStreaks) {
    Open();
    controller->currentScore = 1;
    controller->_countCorrectMove = 2;
    // Switching off and on runs the activation a second time. If the old tap subscription were
    // still in place, the one tap below would be recorded twice.
    controller->GetGameObject()->SetActive(false);
    controller->GetGameObject()->SetActive(true);
    EXPECT_EQ(controller->currentScore, 0);
    EXPECT_EQ(controller->_countCorrectMove, 2);
    Tap(models[0]);
    EXPECT_EQ(controller->clicked.size(), 1u) << "subscribed once per activation";
}
