/*
 * Drives the Memory scene from its layout: a toy from the current set disappears, several choices
 * come out, and a tap on the right one fills the empty place. Open loads the scene, lets a test
 * change its data, subscribes to the tutor and character signals, and only then runs the first
 * frame. After that the tests advance the clock in fixed 1/60 s frames and read the controller's
 * state, the recorded sounds and the signal counts. Most taps need WaitForQuestion first, because
 * answers count only while _canClick is set.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/input/collider2d.h"
#include "engine/input/pointer_router.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "games/memory/memory_controller.h"
#include "games/memory/memory_scene.h"
#include "parental/block_timer.h"
#include "scenes/scene_table.h"
#include "shell/audio_controller.h"
#include "tests/support/recording_audio.h"

using engine::GameObject;
using engine::Vec3;

namespace {

// The real Memory scene from its layout, with silent clips.
class MemoryTest : public ::testing::Test {
  protected:
    MemoryTest() : rt(Options()) {}

    static engine::RuntimeOptions Options() {
        engine::RuntimeOptions o;
        o.app.assetsPath = POLYANKA_ASSETS_DIR;
        return o;
    }

    // Builds the scene; `before` may change the scene data before the start step.
    void Open(uint64_t seed, const std::function<void(MemoryController*)>& before = {}) {
        engine::Random::InitState(seed);
        engine::Screen::SetSize(1920, 1080);
        std::vector<std::string> groups = testsupport::AllGroupNames();
        // The scene also plays these two groups, which the tests count, so they are added to the
        // shared list.
        groups.insert(groups.end(), {"Jump", "Error"});
        audio.Configure(groups);
        GameObject::Create("AudioController")->AddComponent<AudioController>();
        GameObject::Create("BlockTimer")->AddComponent<Nivra::Timer::BlockTimer>();
        rt.SetBuildList({{"memory", scenes::FromLayout(BuildMemoryScene, "pictures/memory/layout.json")}});
        rt.LoadSceneNow(0);
        game = rt.FindObject("Memory")->GetComponent<MemoryController>();
        // Runs after the load but before the first frame, so changes to the sets take effect
        // before the controller draws one from them.
        if (before) before(game);
        // Some tests call Open once per seed. Dropping the old subscriptions first keeps each
        // signal from being counted twice; on the first call there is nothing to remove.
        TearDown();
        TutorSignals::OnHidePickTutor.Add(this, [this] { ++hides; });
        TutorSignals::OnShowPickTutor.Add(this, [this] { shows.push_back(engine::Time::Now()); });
        CharacterSignals::OnDisablePick.Add(this, [this] { ++disablePicks; });
        Frames(1);
    }
    // The signals are static and the handlers capture `this`, so they must be removed before the
    // fixture is destroyed.
    void TearDown() override {
        TutorSignals::OnHidePickTutor.RemoveAll(this);
        TutorSignals::OnShowPickTutor.RemoveAll(this);
        CharacterSignals::OnDisablePick.RemoveAll(this);
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) rt.Tick(1 / 60.f);
    }
    void Wait(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }
    // Until the step's question is asked (the chosen toy's presentation has ended).
    void WaitForQuestion() {
        // Gives up after 600 frames, 10 s, so a question that is not asked fails the test and
        // doesn't hang it.
        for (int i = 0; i < 600 && !game->_canClick; ++i) Frames(1);
        ASSERT_TRUE(game->_canClick);
    }

    MemoryModel* Vanished() const {
        // Either flag is enough, so the helper can be used both while the question is open and
        // after the right choice has been tapped.
        for (MemoryModel* m : game->_curParent->Models)
            if (m->isCorrect || m->ClickedModel) return m;
        return nullptr;
    }
    // Needs a toy that has already been chosen, since the result of Vanished is used without a
    // null check. The same holds for WrongChoice.
    SubMemoryModel* RightChoice() const {
        for (SubMemoryModel* c : Vanished()->SubMemoryModels)
            if (c->isTrue) return c;
        return nullptr;
    }
    SubMemoryModel* WrongChoice() const {
        for (SubMemoryModel* c : Vanished()->SubMemoryModels)
            if (!c->isTrue) return c;
        return nullptr;
    }
    void Tap(engine::Component* c) {
        // Taps go through the router at the component's present screen position, so disabled
        // colliders count. A tap takes two frames, one for the press and one for the release.
        engine::Vec2 at = engine::Camera::Main()->WorldToScreen(c->GetTransform().Position());
        rt.Service<engine::PointerRouter>().InjectPress(at);
        Frames(1);
        rt.Service<engine::PointerRouter>().InjectRelease(at);
        Frames(1);
    }
    static MemoryParents* SetNamed(MemoryController* c, const std::string& name) {
        for (MemoryParents* p : c->_parentses)
            if (p->GetGameObject()->Name() == name) return p;
        return nullptr;
    }

    testsupport::RecordingAudio audio;
    engine::Runtime rt;
    MemoryController* game = nullptr;
    // Open does not reset these, so tests compare them with a value taken earlier or open the
    // scene just once.
    int hides = 0, disablePicks = 0;
    std::vector<double> shows;
};

}  // namespace

TEST_F(MemoryTest, TheSceneHoldsEnoughSetsEachToyWithItsChoices) {
    Open(1, [](MemoryController* c) {
        // Each step uses up a set, so there must be at least as many sets as answers needed to
        // win.
        ASSERT_GE(static_cast<int>(c->_parentses.size()), c->WinScoreFromGame);
        for (MemoryParents* set : c->_parentses) {
            ASSERT_FALSE(set->Models.empty());
            for (MemoryModel* m : set->Models) {
                EXPECT_FLOAT_EQ(m->CurrentSprite->Alpha(), 0) << "transparent until played";
                ASSERT_GE(m->SubMemoryModels.size(), 2u);
                // NumberInParent is used as an index into the choices, so it has to stay below
                // their count.
                EXPECT_LT(m->NumberInParent, static_cast<int>(m->SubMemoryModels.size()));
                for (SubMemoryModel* choice : m->SubMemoryModels)
                    EXPECT_FALSE(choice->GetGameObject()->ActiveSelf());
            }
        }
    });
    EXPECT_EQ(audio.Count("Memory"), 1);
    EXPECT_EQ(game->_parentses.size() + 1, 6u) << "one set drawn for the first step";
}

TEST_F(MemoryTest, ASingleToySetAlwaysLosesThatToyAfterTheFullPresentation) {
    for (uint64_t seed : {1, 2, 3}) {
        SCOPED_TRACE(seed);
        // With Garden as the only set the draw has one possible result, so the timings below hold
        // for every seed.
        Open(seed, [](MemoryController* c) { c->_parentses = {SetNamed(c, "Garden")}; });
        MemoryModel* toy = game->_curParent->Models[0];
        EXPECT_TRUE(toy->isCorrect);
        EXPECT_FALSE(toy->Collider->Enabled()) << "the toys themselves are never tapped";
        const float y0 = toy->GetTransform().Position().y;
        // The presentation steps add up to 3.85 s, so this moment lies after the choices appear
        // and before the question at 4.35 s. The 0.45 s below then leads to 4.40 s.
        Wait(3.95f);  // fade 0.75, look 1, hops 2.1: the choices are just out
        EXPECT_FALSE(game->_canClick);
        EXPECT_FALSE(toy->CurrentSprite->Enabled()) << "the toy is no longer drawn";
        EXPECT_TRUE(RightChoice()->GetGameObject()->ActiveSelf());
        EXPECT_EQ(RightChoice()->Sprite->Sprite, toy->CurrentSprite->Sprite);
        Wait(0.45f);
        EXPECT_TRUE(game->_canClick) << "the question is asked 4.35 s after the set-up";
        EXPECT_NEAR(toy->GetTransform().Position().y - y0, 7.5f, 1e-3f);
        EXPECT_EQ(audio.Count("Jump"), 2);
        EXPECT_EQ(audio.Count("Boing"), 1);
        rt.LoadSceneNow(0);
        // The sound list is emptied so that the exact counts of jumps and boings hold again for
        // the next seed.
        audio.started.clear();
    }
}

TEST_F(MemoryTest, TheRightChoiceTradesPlacesWithOneDrawnChoiceOrStaysWhenItDrawsItself) {
    int stayed = 0, traded = 0;
    for (uint64_t seed = 1; seed <= 24; ++seed) {
        std::vector<Vec3> slots;
        Open(seed, [&](MemoryController* c) {
            // The slots are recorded before the start step can shuffle them. Only the first toy's
            // choices are read, and only for the first seed, so the test relies on all toys laying
            // out their choices at the same places.
            for (MemoryParents* p : c->_parentses)
                for (MemoryModel* m : p->Models)
                    if (slots.empty())
                        for (SubMemoryModel* s : m->SubMemoryModels)
                            slots.push_back(s->GetTransform().Position());
        });
        WaitForQuestion();
        MemoryModel* toy = Vanished();
        std::vector<SubMemoryModel*>& choices = toy->SubMemoryModels;
        const int right = toy->NumberInParent;
        int moved = 0;
        // A trade moves exactly two choices, the right one and its partner. If the right choice
        // draws itself, none moves, so 1 or more than 2 would mean a wrong shuffle.
        for (size_t j = 0; j < choices.size(); ++j)
            moved += choices[j]->GetTransform().Position() != slots[j];
        if (choices[right]->GetTransform().Position() == slots[right]) {
            EXPECT_EQ(moved, 0) << "seed " << seed;
            ++stayed;
        } else {
            EXPECT_EQ(moved, 2) << "seed " << seed;
            ++traded;
        }
        rt.LoadSceneNow(0);
    }
    // Over 24 seeds both outcomes must occur, with trades the more frequent.
    EXPECT_GT(stayed, 0);
    EXPECT_GT(traded, stayed);
}

TEST_F(MemoryTest, ATapOnTheRightChoiceDuringTheDescentIsIgnoredAndCanBeRepeated) {
    Open(5);
    // At 3.95 s the choices are visible but the question is about 0.4 s away, so the tap lands in
    // the gap where it must be ignored.
    Wait(3.95f);
    ASSERT_FALSE(game->_canClick);
    SubMemoryModel* right = RightChoice();
    ASSERT_TRUE(right->GetGameObject()->ActiveInHierarchy());
    const int hidesBefore = hides;
    Tap(right);
    EXPECT_EQ(audio.Count("CollectItem03"), 0);
    EXPECT_EQ(hides, hidesBefore) << "no tutor reset";
    // An ignored tap must not use up the choice, or the second tap below could not answer.
    EXPECT_TRUE(right->Collider->Enabled());
    WaitForQuestion();
    EXPECT_TRUE(right->Goal().tapIsRight);
    EXPECT_FALSE(WrongChoice()->Goal().tapIsRight);
    Tap(right);
    EXPECT_EQ(audio.Count("CollectItem03"), 1);
    EXPECT_FALSE(game->_canClick);
    EXPECT_FALSE(right->Goal().tapIsRight) << "answered";
}

TEST_F(MemoryTest, EveryWrongTapIsAnsweredAndAfterTheRightOneNothingReacts) {
    Open(6);
    WaitForQuestion();
    SubMemoryModel* wrong = WrongChoice();
    const int hidesBefore = hides;
    for (int i = 0; i < 3; ++i) {
        Tap(wrong);
        Wait(1);
    }
    // Here every wrong tap gets a voice, so three taps give three.
    EXPECT_EQ(audio.CountPrefix("WrongMove"), 3);
    EXPECT_EQ(audio.Count("WrongMove5"), 0);
    EXPECT_EQ(audio.Count("Error"), 3);
    EXPECT_EQ(hides, hidesBefore) << "wrong taps leave the hint alone";
    EXPECT_EQ(game->_countIncorrectMove, 0);
    EXPECT_TRUE(game->_canClick);

    Tap(RightChoice());
    EXPECT_EQ(audio.Count("CollectItem03"), 1);
    // With every collider off, the further tap on the wrong choice reaches nothing and the Error
    // count stays at 3.
    for (SubMemoryModel* c : Vanished()->SubMemoryModels) EXPECT_FALSE(c->Collider->Enabled());
    Tap(wrong);
    EXPECT_EQ(audio.Count("Error"), 3);
    // The right choice flies to the empty place; the others fade and go.
    Wait(0.55f);
    const Vec3 at = RightChoice()->GetTransform().Position(), home = Vanished()->StartPosition;
    EXPECT_NEAR(at.x, home.x, 1e-4f);
    EXPECT_NEAR(at.y, home.y, 1e-4f);
    EXPECT_FALSE(wrong->GetGameObject()->ActiveSelf());
}

TEST_F(MemoryTest, PraiseComesOnTheThirdRightAnswerEvenWithAWrongTapBetween) {
    Open(8);
    // Every round ends with a right answer; "wrong" only puts a mistake before it. The second
    // round therefore brings the count to 2 without praise, the third brings it to 3 with praise,
    // and the fourth adds no second voice.
    const char* plan[] = {"right", "wrong", "right", "right"};
    int rights = 0;
    for (const char* move : plan) {
        WaitForQuestion();
        if (std::string(move) == "wrong") {
            Tap(WrongChoice());
            Wait(0.5f);
            EXPECT_EQ(audio.CountPrefix("CorrectMove"), 0);
            Tap(RightChoice());
        } else {
            Tap(RightChoice());
        }
        ++rights;
        EXPECT_EQ(audio.CountPrefix("CorrectMove"), rights >= 3 ? 1 : 0) << "after right answer " << rights;
        // Longer than the 1.5 s that follow an answer, so the next step has begun before the loop
        // waits for its question.
        Wait(1.6f);
    }
    EXPECT_EQ(audio.Count("CorrectMove7"), 0) << "one of the six praise voices";
}

TEST_F(MemoryTest, TheHandComesSixSecondsAfterTheQuestionAndTheWinOneAndAHalfAfterTheLastAnswer) {
    Open(9);
    WaitForQuestion();
    const double asked = engine::Time::Now();
    Wait(6.1f);
    ASSERT_EQ(shows.size(), 1u);
    EXPECT_NEAR(shows[0] - asked, 6.0, 0.05);

    GameObject* window = rt.FindObject("Game/WinWindow");
    for (int step = 0; step < game->WinScoreFromGame; ++step) {
        WaitForQuestion();
        Tap(RightChoice());
        if (step + 1 < game->WinScoreFromGame) Wait(1.6f);
    }
    // Counting the frame after the release, this is 88 frames, about 1.47 s, so the last answer is
    // not scored yet. The 0.1 s below reaches about 1.57 s, past the 1.5 s mark.
    Wait(1.45f);
    EXPECT_EQ(game->currentScore, game->WinScoreFromGame - 1);
    Wait(0.1f);
    EXPECT_EQ(game->currentScore, game->WinScoreFromGame);
    EXPECT_EQ(disablePicks, 1);
    // Of the six sets, five have been drawn. One more step would leave none.
    EXPECT_EQ(game->_parentses.size(), 1u) << "no further step";
    // The window is still closed about 3.47 s after the last answer and open at about 3.57 s,
    // which is roughly 2 s after the score.
    Wait(1.9f);
    EXPECT_FALSE(window->ActiveSelf());
    Wait(0.1f);
    EXPECT_TRUE(window->ActiveSelf());
    EXPECT_FALSE(game->_canClick);
    const size_t hints = shows.size();
    // Longer than the 6 s the hand waits after a question, so a hint timer left running would show
    // up here.
    Wait(7);
    EXPECT_EQ(shows.size(), hints) << "no hint after the win";
}
