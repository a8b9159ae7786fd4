/*
 * Plays the real Search scene in simulated time and checks who asks, where the toys hide and how
 * taps, praise, hints and the win are answered. Open seeds the random draws, loads the scene and
 * collects its toys; the tests then read the controller's state directly, and those that play send
 * presses through the pointer router. Time moves only when frames are ticked at 1/60 s, so the
 * waits are chosen to fall on either side of a delay. Toy pointers belong to the scene last loaded
 * and must be collected again after each load.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/input/collider2d.h"
#include "engine/input/pointer_router.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/skeleton/skeleton_animation.h"
#include "engine/render/sprite_renderer.h"
#include "games/search/search_controller.h"
#include "games/search/search_scene.h"
#include "parental/block_timer.h"
#include "presentation/tutor_controller.h"
#include "scenes/scene_table.h"
#include "shell/audio_controller.h"
#include "tests/support/recording_audio.h"

using engine::GameObject;
using engine::Vec3;

namespace {

// The real Search scene from its layout, with silent clips.
class SearchTest : public ::testing::Test {
  protected:
    SearchTest() : rt(Options()) {}

    static engine::RuntimeOptions Options() {
        engine::RuntimeOptions o;
        o.app.assetsPath = POLYANKA_ASSETS_DIR;
        return o;
    }

    // The seed is set before the scene is loaded, so that the draws made while loading repeat for
    // the same number. Tests may call this several times: the toy list is rebuilt on each call,
    // but disablePicks keeps counting over the whole test.
    void Open(uint64_t seed, const std::string& layout = "pictures/search/layout.json") {
        engine::Random::InitState(seed);
        engine::Screen::SetSize(1920, 1080);
        audio.Configure(testsupport::AllGroupNames());
        GameObject::Create("AudioController")->AddComponent<AudioController>();
        GameObject::Create("BlockTimer")->AddComponent<Nivra::Timer::BlockTimer>();
        rt.SetBuildList({{"search", scenes::FromLayout(BuildSearchScene, layout)}});
        rt.LoadSceneNow(0);
        game = rt.FindObject("Search")->GetComponent<SearchController>();
        toys.clear();
        for (auto& child : rt.FindObject("Search/Toys")->Children())
            toys.push_back(child->GetComponent<SearchModel>());
        // A second Open would otherwise leave two handlers under the same owner, and one signal
        // would be counted twice.
        CharacterSignals::OnDisablePick.RemoveAll(this);
        CharacterSignals::OnDisablePick.Add(this, [this] { ++disablePicks; });
        Frames(1);
    }
    // The signal is static and outlives the fixture, while the handler holds `this`; left
    // registered, it would write into a destroyed object during a later test.
    void TearDown() override { CharacterSignals::OnDisablePick.RemoveAll(this); }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) rt.Tick(1 / 60.f);
    }
    // Rounds to the nearest whole frame: 0.15 s is 9 frames and 1.05 s is 63.
    void Wait(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }

    // Null while no question is open, which happens between two questions and after the win.
    // Callers that tap the result need an open question.
    SearchModel* Wanted() const {
        for (SearchModel* t : toys)
            if (t->isCorrectItem) return t;
        return nullptr;
    }
    // A toy that is neither wanted nor found.
    SearchModel* Other() const {
        // A found toy is no longer the correct item either, so only its disabled collider tells it
        // from a toy still in hiding.
        for (SearchModel* t : toys)
            if (!t->isCorrectItem && t->Collider->Enabled()) return t;
        return nullptr;
    }
    // Press and release get a frame each, so that the router sees them as separate events. A tap
    // therefore costs 2 frames of game time, which the timing tests have to allow for.
    void Tap(SearchModel* t) {
        engine::Vec2 at = engine::Camera::Main()->WorldToScreen(t->GetTransform().Position());
        rt.Service<engine::PointerRouter>().InjectPress(at);
        Frames(1);
        rt.Service<engine::PointerRouter>().InjectRelease(at);
        Frames(1);
    }
    // Gives the first of the toy's own spots that lies where the toy stands, or -1 when it stands
    // on none of them.
    int SpotIndexOf(SearchModel* t) const {
        for (size_t k = 0; k < t->PlaceVariants.size(); ++k)
            if (t->PlaceVariants[k]->GetTransform().Position() == t->GetTransform().Position())
                return static_cast<int>(k);
        return -1;
    }

    // Declared before the runtime, so it is built first and destroyed last: the runtime's objects
    // can still reach it while they are torn down.
    testsupport::RecordingAudio audio;
    engine::Runtime rt;
    SearchController* game = nullptr;
    std::vector<SearchModel*> toys;
    int disablePicks = 0;
};

// The layout files of every Search scene of the shipped table.
std::vector<std::string> SearchLayouts() {
    // A row without a mode reads as an empty string and is skipped. A table without scenes gives
    // an empty list, which the caller must reject, or its loop would pass without checking
    // anything.
    std::ifstream in(std::filesystem::path(POLYANKA_ASSETS_DIR) / "scenes.json");
    const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    std::vector<std::string> out;
    for (const auto& row : doc.value("scenes", nlohmann::json::array()))
        if (row.value("mode", "") == "Search") out.push_back(row.value("layout", ""));
    return out;
}

// A layout's [x, y] design pixels in world units.
Vec3 WorldPointOf(const std::string& layout, const char* key) {
    // A hundred design pixels make one world unit, so [250, -100] becomes (2.5, -1, 0).
    std::ifstream in(std::filesystem::path(POLYANKA_ASSETS_DIR) / layout);
    const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    const auto& p = doc.at(key);
    return {p[0].get<float>() / 100, p[1].get<float>() / 100, 0};
}

// Compares x and y only, to a thousandth of a unit, which is a tenth of a design pixel. Depth is
// left unchecked.
void ExpectNear(Vec3 got, Vec3 want, const char* what) {
    EXPECT_NEAR(got.x, want.x, 1e-3) << what;
    EXPECT_NEAR(got.y, want.y, 1e-3) << what;
}

}  // namespace

// The first asker lifts the anchor 4 units and the bubble goes 1 unit right;
// the second stands at (-4.55, 5) in the mirrored anchor, turned 20 degrees,
// the bubble 1 unit lower. Every Search scene of the table, both askers.
TEST_F(SearchTest, EachAskerStandsWhereItsRuleSaysWithTheBubbleShiftedToIt) {
    const std::vector<std::string> layouts = SearchLayouts();
    ASSERT_FALSE(layouts.empty());
    for (const std::string& layout : layouts) {
        SCOPED_TRACE(layout);
        // Read from the same layout that is opened below, so the expected places follow each
        // scene's own anchor.
        const Vec3 anchorAt = WorldPointOf(layout, "anchor");
        std::set<int> seen;
        // Which asker comes is a random draw, so seeds are tried until both have been seen, 40 at
        // most. The check after the loop fails if one of them did not turn up.
        for (uint64_t seed = 1; seed <= 40 && seen.size() < 2; ++seed) {
            Open(seed, layout);
            ASSERT_EQ(game->_characters.size(), 2u);
            const int c = game->_currentCharacter == game->_characters[0] ? 0 : 1;
            seen.insert(c);
            const engine::Transform& figure = game->_currentCharacter->GetGameObject()->GetTransform();
            const engine::Transform& anchor = game->_parentForCharacter->GetTransform();
            const Vec3 bubbles = game->_bubbleController->GetTransform().Position();
            EXPECT_FLOAT_EQ(anchor.LocalScale().x, -1) << "mirrored";
            if (c == 0) {
                ExpectNear(anchor.Position(), anchorAt + Vec3{0, 4, 0}, "the anchor, 4 up");
                ExpectNear(figure.Position(), anchorAt + Vec3{0, 4, 0}, "the first asker, on the anchor");
                EXPECT_NEAR(figure.EulerZ(), 0, 1e-3);
                ExpectNear(bubbles, {1, 0, 0}, "the bubble, 1 right");
            } else {
                ExpectNear(anchor.Position(), anchorAt, "the anchor stays");
                ExpectNear(figure.LocalPosition(), {-4.55f, 5, 0}, "the second asker's local place");
                // The anchor's x scale of -1 turns the local -4.55 into +4.55 in the world, while
                // y keeps its 5.
                ExpectNear(figure.Position(), anchorAt + Vec3{4.55f, 5, 0},
                           "so, mirrored, right of the anchor");
                // Read in the anchor's own frame, because the mirrored parent reverses the turn as
                // it is seen on screen.
                EXPECT_NEAR(figure.LocalEulerZ(), 20, 1e-3);
                ExpectNear(bubbles, {0, -1, 0}, "the bubble, 1 down");
            }
            rt.LoadSceneNow(0);
        }
        EXPECT_EQ(seen.size(), 2u) << "both askers drawn over the seeds";
    }
}

TEST_F(SearchTest, EveryToyHidesAtOneOfItsOwnSpotsAndOneOfTwoCharactersAsks) {
    std::set<std::string> askers;
    bool sharedIndex = false;
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        Open(seed);
        ASSERT_GE(toys.size(), 8u);
        // A found toy leaves the pool of toys to ask for, so a higher win score would run out of
        // questions.
        ASSERT_LE(game->WinScoreFromGame, static_cast<int>(toys.size()));
        std::set<int> indices;
        for (size_t i = 0; i < toys.size(); ++i) {
            ASSERT_GE(toys[i]->PlaceVariants.size(), 3u);
            const int k = SpotIndexOf(toys[i]);
            ASSERT_GE(k, 0) << toys[i]->GetGameObject()->Name() << " is not at one of its spots";
            // The controller's list of drawn spots runs in the same order as the children of
            // Search/Toys, which is why one index serves both.
            EXPECT_EQ(k, game->_rndItrsForModelsVariants[i]);
            // The insert reports false when the number is already in the set, which means an
            // earlier toy of this start drew the same one.
            sharedIndex |= !indices.insert(k).second;
        }
        GameObject* anchor = game->_parentForCharacter.Get();
        AskingCharacter* asker = game->_currentCharacter;
        ASSERT_NE(asker, nullptr);
        EXPECT_TRUE(asker->GetGameObject()->ActiveSelf());
        EXPECT_EQ(asker->GetGameObject()->Parent(), anchor);
        EXPECT_LT(anchor->GetTransform().LocalScale().x, 0) << "mirrored to face the garden";
        EXPECT_EQ(asker->Animation()->CurrentAnimationName(), "Idle");
        EXPECT_TRUE(asker->Animation()->CurrentLoops());
        int active = 0;
        for (AskingCharacter* c : game->_characters) active += c->GetGameObject()->ActiveSelf();
        EXPECT_EQ(active, 1);
        askers.insert(asker->GetGameObject()->Name());
        rt.LoadSceneNow(0);
    }
    EXPECT_TRUE(sharedIndex) << "two toys may draw the same spot number, each from its own list";
    EXPECT_EQ(askers.size(), 2u);
}

TEST_F(SearchTest, AToyWithFewerSpotsThanTheFirstStillHidesAtOneOfItsOwn) {
    Open(2);
    // One that is not asked for: the asked one is out of the hiding draw.
    SearchModel* short_ = Other();
    ASSERT_NE(short_, nullptr);
    short_->PlaceVariants.resize(1);
    // Switching the controller's object off and on has to place the toys again. With one spot left
    // only index 0 is valid, so a draw made with another toy's list length would point past the
    // end. A toy left on a spot that was cut from its list gives -1 and fails too.
    for (int i = 0; i < 10; ++i) {
        game->GetGameObject()->SetActive(false);
        game->GetGameObject()->SetActive(true);
        EXPECT_EQ(SpotIndexOf(short_), 0);
    }
}

TEST_F(SearchTest, AWrongToyIsAnsweredBySoundAndStaysWhereItIs) {
    Open(3);
    EXPECT_EQ(audio.Count("Search"), 1);
    SearchModel* wanted = Wanted();
    ASSERT_NE(wanted, nullptr);
    EXPECT_TRUE(wanted->Goal().tapIsRight);
    SearchModel* other = Other();
    EXPECT_FALSE(other->Goal().tapIsRight);
    const Vec3 at = other->GetTransform().Position();
    Wait(0.5f);  // voices wait for the intro voice to end
    Tap(other);
    EXPECT_EQ(audio.Count("Fail"), 1);
    EXPECT_EQ(audio.CountPrefix("WrongMove"), 0);
    Tap(other);
    EXPECT_EQ(audio.Count("Fail"), 2);
    EXPECT_EQ(audio.CountPrefix("WrongMove"), 1) << "the second wrong tap in a row is encouraged";
    EXPECT_EQ(audio.Count("WrongMove5"), 0);
    // Gives any movement or delayed answer a second to show itself before the position, the score
    // and the question are checked for no change.
    Wait(1);
    EXPECT_EQ(other->GetTransform().Position(), at);
    EXPECT_EQ(game->currentScore, 0);
    EXPECT_EQ(Wanted(), wanted);
}

TEST_F(SearchTest, AFoundToyShrinksAwayAndTheNextIsAskedHalfASecondLater) {
    Open(4);
    SearchModel* first = Wanted();
    ASSERT_NE(first, nullptr);
    Wait(0.8f);  // the bubble is out
    EXPECT_EQ(game->_bubbleController->_inBubblesSprite[0]->Sprite, first->CurrentSprite->Sprite);
    Tap(first);
    EXPECT_EQ(audio.Count("CollectItem03"), 1);
    EXPECT_FALSE(first->Collider->Enabled());
    EXPECT_FALSE(first->isCorrectItem);
    EXPECT_EQ(game->currentScore, 1);
    // The two waits stand around the half second. Counted from the press, the first check comes
    // about 26 frames in (0.43 s) and the second about 35 (0.58 s), so a gap of 30 frames fits
    // between them.
    Wait(0.4f);
    EXPECT_EQ(Wanted(), nullptr) << "no toy wanted between two questions";
    Wait(0.15f);
    SearchModel* second = Wanted();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_EQ(game->_bubbleController->_inBubblesSprite[0]->Sprite, second->CurrentSprite->Sprite);
    // Brings the total to about 71 frames since the press, past the one second the shrinking
    // takes.
    Wait(0.6f);
    EXPECT_FLOAT_EQ(first->GetTransform().LocalScale().x, 0) << "gone after 1 s";
    // The found toy is only scaled to nothing and its object stays active, so code that looks for
    // active toys would still meet it.
    EXPECT_TRUE(first->GetGameObject()->ActiveSelf());
    Tap(first);  // its collider is off: nothing
    EXPECT_EQ(audio.Count("Fail"), 0);
    EXPECT_EQ(game->currentScore, 1);
}

TEST_F(SearchTest, ThreeRightInARowArePraisedOnceAndAWrongTapBreaksTheRow) {
    Open(5);
    // Needs an open question when it is called. The 0.6 s wait outlasts the half-second gap, so
    // the next question is already open when it returns.
    auto findWanted = [&] {
        Tap(Wanted());
        Wait(0.6f);
    };
    findWanted();
    findWanted();
    Tap(Other());
    // These two bring the total to four right taps but the row only to two. If the wrong tap had
    // not reset the count, the praise would already have come at the third right one.
    findWanted();
    findWanted();
    EXPECT_EQ(audio.CountPrefix("CorrectMove"), 0) << "the wrong tap started the row again";
    findWanted();
    EXPECT_EQ(audio.CountPrefix("CorrectMove"), 1);
    EXPECT_EQ(audio.Count("CorrectMove7"), 0);
}

TEST_F(SearchTest, TheWinScoreWinsAndNothingMoreIsAsked) {
    Open(6);
    GameObject* window = rt.FindObject("Game/WinWindow");
    const int n = game->WinScoreFromGame;
    for (int i = 0; i < n; ++i) {
        ASSERT_NE(Wanted(), nullptr) << "question " << i + 1;
        Tap(Wanted());
        // Skipped after the last toy, so that the waits below are measured from the winning tap
        // itself.
        if (i + 1 < n) Wait(0.6f);
    }
    EXPECT_EQ(game->currentScore, n);
    EXPECT_EQ(disablePicks, 1);
    Wait(1.0f);
    EXPECT_EQ(Wanted(), nullptr) << "no question after the win";
    // Found toys are taken out of the controller's list, though their objects stay in the scene
    // and in `toys`.
    EXPECT_EQ(game->_models.size(), toys.size() - n);
    EXPECT_FALSE(window->ActiveSelf());
    // The window is still closed about 1 s after the winning tap and must be open by about 2.05 s.
    Wait(1.05f);
    EXPECT_TRUE(window->ActiveSelf());
    EXPECT_FALSE(rt.FindObject("TutorController")->ActiveSelf());
}

TEST_F(SearchTest, TheHintPulsesTheToyWantedWhenTheIdleTimeEndsWithoutAHand) {
    Open(7);
    auto* tutor = rt.FindObject("TutorController")->GetComponent<TutorController>();
    const float idle = tutor->TimeDurationForTutor;
    SearchModel* first = Wanted();
    Tap(first);  // found at once: the hint later goes to whichever toy is wanted then
    Wait(0.6f);
    SearchModel* second = Wanted();
    // Together with the 0.6 s above, this stops 0.4 s short of the idle time, so nothing may pulse
    // yet. The next wait passes it by 0.5 s, when the pulse must be under way.
    Wait(idle - 1.0f);
    EXPECT_FLOAT_EQ(second->GetTransform().LocalScale().x, 1);
    Wait(0.9f);
    EXPECT_GT(second->GetTransform().LocalScale().x, 1.01f) << "pulsing";
    EXPECT_FLOAT_EQ(tutor->Tutor()->Alpha(), 0) << "no hand is drawn";
    EXPECT_FLOAT_EQ(first->GetTransform().LocalScale().x, 0);
    // Tapped in the middle of its pulse: the shrinking has to win, or the pulse would go on
    // writing the scale and the toy would not end at 0.
    Tap(second);
    Wait(1.1f);
    EXPECT_FLOAT_EQ(second->GetTransform().LocalScale().x, 0) << "found, the pulse ended";
}

TEST_F(SearchTest, AHintDueBetweenTwoQuestionsGoesToTheNextToyNotBackToTheFoundOne) {
    Open(8);
    auto* tutor = rt.FindObject("TutorController")->GetComponent<TutorController>();
    SearchModel* first = Wanted();
    Wait(tutor->TimeDurationForTutor - 0.3f);
    Tap(first);  // the idle time ends in the half second before the next question
    // The hint falls due about 0.3 s after the tap and the next question comes at 0.5 s, so at
    // this point the hint has come due with no toy to point at.
    Wait(0.4f);
    EXPECT_EQ(Wanted(), nullptr);
    // About 1.6 s after the tap the shrinking is over. A hint sent to the found toy would have
    // scaled it up again.
    Wait(1.2f);
    EXPECT_FLOAT_EQ(first->GetTransform().LocalScale().x, 0) << "the found toy stays gone";
    SearchModel* second = Wanted();
    ASSERT_NE(second, nullptr);
    Wait(0.6f);
    bool pulsed = false;
    // A pulse grows and falls back, so one look could meet it at its rest size. The scale is
    // sampled on each frame for up to a second instead.
    for (int i = 0; i < 60 && !pulsed; ++i, Frames(1)) pulsed = second->GetTransform().LocalScale().x > 1.01f;
    EXPECT_TRUE(pulsed) << "the next toy asked for pulses";
}
