// The character manager in a scene built the way the games build theirs:
// side placement, the jumping visitor, menu and cooking reactions, the
// blocked taps, and the food-drop lookup.
#include "presentation/character_controller.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/render/skeleton/skeleton_graphic.h"
#include "engine/render/sprite_renderer.h"
#include "kit/characters_kit.h"
#include "kit/game_scene_kit.h"
#include "parental/block_timer.h"
#include "shell/audio_controller.h"
#include "tests/support/recording_audio.h"

using engine::GameObject;
using engine::Vec3;
using T = ECharacterType;

namespace {

// One simulated frame. Times in the tests become whole numbers of these, so an expectation about a
// moment is good to about one frame, and waits for an animation to end add 0.05 s, which is three
// frames.
constexpr float kDt = 1 / 60.f;

// Fixture for tests that need one scene. A test calls Open or OpenMenu once, which loads the scene
// and fills manager and block, then moves time with Frames or Wait and looks at the cast through
// the manager. The tests that go over many seeds or types build a runtime of their own for each
// pass and borrow just Options from here.
class CharactersTest : public ::testing::Test {
  protected:
    // The options must be ready before any member is built, which is why Options is static.
    CharactersTest() : rt(Options()) {}

    static engine::RuntimeOptions Options() {
        engine::RuntimeOptions o;
        o.app.assetsPath = POLYANKA_ASSETS_DIR;
        return o;
    }

    // A game scene holding only the cast of `roster`.
    void Open(uint64_t seed, kit::CharacterRoster roster) {
        // Seeded before the scene loads, because the side characters are drawn while it comes up.
        // The same seed then gives the same onlookers and waits on every run.
        engine::Random::InitState(seed);
        audio.Configure(testsupport::AllGroupNames());
        GameObject::Create("AudioController")->AddComponent<AudioController>();
        block = GameObject::Create("BlockTimer")->AddComponent<Nivra::Timer::BlockTimer>();
        // The build function runs inside LoadSceneNow, and manager is set there. Reading manager
        // before the load would find null.
        rt.SetBuildList({{"game", [this, roster](engine::Scene&) {
                              kit::GameScene scene;
                              scene.Root = GameObject::Create("Game");
                              manager = kit::AddCharacters(scene, roster);
                          }}});
        rt.LoadSceneNow(0);
        // One frame passes here, so waits in the tests are counted from the end of the scene's
        // first frame.
        Frames(1);
    }

    // The menu's two characters; the pig laughs twice.
    void OpenMenu() {
        // Unlike Open, this sets no random seed: the two menu characters and their places are
        // fixed, and the menu test expects nothing that depends on a draw.
        audio.Configure(testsupport::AllGroupNames());
        GameObject::Create("AudioController")->AddComponent<AudioController>();
        block = GameObject::Create("BlockTimer")->AddComponent<Nivra::Timer::BlockTimer>();
        rt.SetBuildList({{"menu", [this](engine::Scene&) {
                              GameObject* canvas = GameObject::Create("Menu");
                              manager = kit::AddMenuCharacters(canvas, {{T::Cow2, {-700, -480}, 380, false},
                                                                        {T::Pig, {700, -480}, 360, true}});
                          }}});
        rt.LoadSceneNow(0);
        Frames(1);
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) rt.Tick(kDt);
    }
    // Adding 0.5 before the cast rounds to the nearest frame. 0.3 s divided by 1/60 may come out a
    // hair under 18, and a plain cast would then give 17 frames instead of 18.
    void Wait(float seconds) { Frames(static_cast<int>(seconds / kDt + 0.5f)); }

    // Gives null both when no object has that path and when the object has no Character, so
    // callers must assert on the result before using it.
    Character* Find(const std::string& path) {
        GameObject* o = rt.FindObject(path);
        return o ? o->GetComponent<Character>() : nullptr;
    }
    // Asks through Figure(), which also answers for menu characters, whose Animation field is
    // empty.
    static std::string Playing(Character* c) { return c->Figure()->CurrentAnimationName(); }
    static bool Loops(Character* c) { return c->Figure()->CurrentLoops(); }
    static float Duration(Character* c, const std::string& a) { return c->Figure()->Duration(a); }

    // Waits, a frame at a time, until the visitor is in view; at most `seconds`.
    Character* WaitForVisitor(float seconds) {
        // Stops on the frame the visitor appears, so a test can measure from the start of its
        // coming in. When the time runs out first, the result is null, hence the assertions at the
        // callers.
        for (int i = 0; i < static_cast<int>(seconds / kDt) && !manager->_activeCharacter; ++i) Frames(1);
        return manager->_activeCharacter.Get();
    }

    // Declared before rt, so it is built first and destroyed last: the recorder exists for the
    // whole life of the runtime.
    testsupport::RecordingAudio audio;
    engine::Runtime rt;
    // Null until Open or OpenMenu has loaded a scene.
    CharacterController* manager = nullptr;
    Nivra::Timer::BlockTimer* block = nullptr;
};

// Fits the placement rules, with MomCow neither first nor last. Two of the six go to the sides,
// which leaves four in the manager's _chars.
const std::vector<T> kRoomRoster = {T::Bear, T::Cow2, T::Pig, T::MomCow, T::Lisa, T::Dog};

}  // namespace

// RosterFault is static and works on the list alone, so this test needs no runtime and no fixture.
TEST(CharacterRosterTest, PlacementRulesOfTheSceneData) {
    struct Case {
        std::vector<T> roster;
        // Whether two onlookers are to be placed; the order of the roster matters just in that
        // case.
        bool sides;
        // True when RosterFault is expected to return an empty text.
        bool fits;
        const char* why;
    };
    // The rows with sides try the ends of the list: MomCow followed by DadBull in the middle fits,
    // but either of them last, or DadBull first, does not. The row DadBull, Lisa, MomCow breaks
    // both ends and still passes, because sides is false there.
    const std::vector<Case> cases = {
        {kRoomRoster, true, true, "the Place room roster"},
        {{T::Bear, T::MomCow, T::DadBull, T::Cow2, T::Pig, T::Dog}, true, true, "MomCow then DadBull inside"},
        {{T::Bear, T::Cow2, T::Dog, T::DadBull}, true, false, "DadBull last"},
        {{T::Bear, T::Cow2, T::Dog, T::MomCow}, true, false, "MomCow last"},
        {{T::DadBull, T::Bear, T::Cow2, T::Dog}, true, false, "DadBull first"},
        {{T::Bear, T::DadBull, T::Cow2, T::Dog}, true, false, "DadBull first once Bear stands left"},
        {{T::Bear, T::Cow2, T::Pig, T::Lisa}, true, false, "Bear and Cow2 may both be taken to the sides"},
        {{T::Bear}, true, false, "one character cannot fill two sides"},
        {{T::DadBull, T::Lisa, T::MomCow}, false, true, "without sides any order does"},
        {{}, false, true, "no cast at all"},
    };
    // Checks whether there is a fault text and leaves its wording open, so the message can be
    // changed freely.
    for (const Case& c : cases)
        EXPECT_EQ(CharacterController::RosterFault(c.roster, c.sides).empty(), c.fits) << c.why;
}

// Over many starts: who stands where, and how, follows the placement rule.
TEST_F(CharactersTest, SideCharactersFollowThePlacementRulesOverManySeeds) {
    const std::vector<T> roster = {T::Bear, T::MomCow, T::DadBull, T::Cow2, T::Pig, T::Dog};
    // Tallies over all seeds. One start can't show that a type does turn up at a side, so those
    // checks wait until after the loop.
    std::map<T, int> leftCounts, rightCounts;
    for (uint64_t seed = 0; seed < 150; ++seed) {
        SCOPED_TRACE(seed);
        // Each pass has its own recorder and runtime, so nothing carries over from the seed
        // before. The recorder comes first and therefore outlives the runtime.
        testsupport::RecordingAudio silent;
        engine::Runtime each(Options());
        silent.Configure(testsupport::AllGroupNames());
        // The seed is set before the load that draws the sides. With the number in the trace, a
        // failing pass can be repeated alone.
        engine::Random::InitState(seed);
        CharacterController* m = nullptr;
        kit::CharacterRoster setup{.Characters = roster};
        each.SetBuildList({{"game", [&m, setup](engine::Scene&) {
                                kit::GameScene scene;
                                scene.Root = GameObject::Create("Game");
                                m = kit::AddCharacters(scene, setup);
                            }}});
        each.LoadSceneNow(0);
        each.Tick(kDt);
        // Stops the test on a wrong count, since the next lines index both entries.
        ASSERT_EQ(m->_sideChars.size(), 2u);
        Character* left = m->_sideChars[0].Get();
        Character* right = m->_sideChars[1].Get();
        ASSERT_TRUE(left && right);
        ASSERT_NE(left, right);
        ++leftCounts[left->Data.Type];
        ++rightCounts[right->Data.Type];
        // A DadBull at the left only as the stand-in for the MomCow before it.
        EXPECT_NE(left->Data.Type, T::MomCow);
        // The two onlookers are moved out of the roster and not copied: 6 types leave 4. The loop
        // below checks the same by identity, so neither of them could also be called as a visitor.
        EXPECT_EQ(m->_chars.size(), roster.size() - 2);
        for (Character* c : {left, right}) {
            EXPECT_TRUE(c->Data.IsOnSide);
            EXPECT_TRUE(c->GetGameObject()->ActiveInHierarchy());
            EXPECT_EQ(Playing(c), "Idle");
            EXPECT_TRUE(Loops(c));
            for (auto& rest : m->_chars) EXPECT_NE(rest.Get(), c) << "a side character stays in the roster";
        }
        // Index 0 is the left place and index 1 the right one, in _sideChars and
        // _forSideCharacterPoints alike.
        EXPECT_EQ(left->GetTransform().Parent(), &m->_forSideCharacterPoints[0]->GetTransform());
        EXPECT_EQ(right->GetTransform().Parent(), &m->_forSideCharacterPoints[1]->GetTransform());
        // Heights are read from the points themselves, so moving a point in the scene data does
        // not break the test.
        const float sideY[2] = {m->_forSideCharacterPoints[0]->GetTransform().Position().y,
                                m->_forSideCharacterPoints[1]->GetTransform().Position().y};
        for (int s = 0; s < 2; ++s) {
            Character* c = m->_sideChars[static_cast<size_t>(s)].Get();
            float expected = sideY[s];
            // MomCow stands 1.0 below her point and Pig 0.4 above his; other types stand right on
            // it. For a point at y = -2 that means -3 for MomCow and -1.6 for Pig.
            if (c->Data.Type == T::MomCow) expected -= 1.0f;
            if (c->Data.Type == T::Pig) expected += 0.4f;
            EXPECT_NEAR(c->GetTransform().Position().y, expected, 1e-4) << ToString(c->Data.Type);
        }
    }
    // The left one is never the MomCow; DadBull only in her stead. The right one
    // is never the DadBull: the MomCow before him stands in.
    EXPECT_EQ(leftCounts[T::MomCow], 0);
    EXPECT_GT(leftCounts[T::DadBull], 0);
    EXPECT_EQ(rightCounts[T::DadBull], 0);
    EXPECT_GT(rightCounts[T::MomCow], 0);
    // The other types may land on either side, so the sum of both tallies is checked.
    for (T t : {T::Bear, T::Cow2, T::Pig, T::Dog})
        EXPECT_GT(leftCounts[t] + rightCounts[t], 0) << ToString(t);
}

TEST_F(CharactersTest, WithOnlookersTheVisitorJumpsUpFromBelowAndIsOneOfTheFour) {
    std::set<T> seen;
    for (uint64_t seed = 0; seed < 40; ++seed) {
        SCOPED_TRACE(seed);
        testsupport::RecordingAudio silent;
        engine::Runtime each(Options());
        silent.Configure(testsupport::AllGroupNames());
        engine::Random::InitState(seed);
        CharacterController* m = nullptr;
        // SideCharacters is left at its default, which places two onlookers. Of the seven types,
        // five remain to come as visitors.
        kit::CharacterRoster setup{
            .Characters = {T::Bear, T::Pig, T::Cat, T::Dog, T::Lisa, T::Rabbit, T::Cow2}};
        each.SetBuildList({{"game", [&m, setup](engine::Scene&) {
                                kit::GameScene scene;
                                scene.Root = GameObject::Create("Game");
                                m = kit::AddCharacters(scene, setup);
                            }}});
        each.LoadSceneNow(0);
        each.Tick(kDt);
        ASSERT_EQ(m->_sideChars.size(), 2u);
        // 15 s of frames, one second more than the longest wait. The loop ends on the frame the
        // visitor appears, so the position and the animation below are those of its arrival.
        for (int i = 0; i < 15 * 60 && !m->_activeCharacter; ++i) each.Tick(kDt);
        Character* v = m->_activeCharacter.Get();
        ASSERT_TRUE(v) << "a visitor comes within 14 s";
        // Relies on the order of ECharacterType: the types allowed beside onlookers are those with
        // a value up to that of Dog. Reordering the enum changes what this line checks.
        EXPECT_LE(static_cast<int>(v->Data.Type), static_cast<int>(T::Dog));
        Vec3 p = v->GetTransform().Position();
        EXPECT_FLOAT_EQ(p.z, CharacterController::kJumpInZ);
        EXPECT_FLOAT_EQ(p.y, setup.JumpInY);
        // Height and depth are fixed, but x may lie anywhere between the two JumpInX values, both
        // included.
        EXPECT_GE(p.x, setup.JumpInX[0]);
        EXPECT_LE(p.x, setup.JumpInX[1]);
        EXPECT_EQ(v->Figure()->CurrentAnimationName(), "Ugol_1");
        seen.insert(v->Data.Type);
    }
    // At least two types over 40 seeds shows that the visitor is drawn and not fixed. The bound is
    // loose so that a change in the random sequence does not fail the test.
    EXPECT_GE(seen.size(), 2u);
}

// Without onlookers any type may come; the peeking ones show at their own spot.
TEST_F(CharactersTest, WithoutOnlookersPeekersShowAtTheirSpotAndRestAsTheirTypeDoes) {
    // One row per type: how it enters and which looping animation it falls into afterwards.
    struct Expect {
        T type;
        // True when it jumps up at JumpInY and kJumpInZ, false when it shows at PeekPosition.
        bool fromBelow;
        const char* rest;
    };
    // The resting animation does not follow from the way of entering: Pig and Cat peek like Lisa,
    // yet rest in Idle, not in Ugol_Idle.
    const std::vector<Expect> table = {{T::Lisa, false, "Ugol_Idle"}, {T::Pig, false, "Idle"},
                                       {T::Cow1, false, "Ugol_Idle"}, {T::DadBull, false, "Ugol_Idle"},
                                       {T::Cat, false, "Idle"},       {T::Rabbit, true, "Idle"}};
    for (const Expect& e : table) {
        SCOPED_TRACE(ToString(e.type));
        testsupport::RecordingAudio silent;
        engine::Runtime each(Options());
        silent.Configure(testsupport::AllGroupNames());
        // This test counts sounds, so unlike the two seed loops it also puts an AudioController in
        // place.
        GameObject::Create("AudioController")->AddComponent<AudioController>();
        CharacterController* m = nullptr;
        // With a single type in the roster the visitor is known in advance, and the loop below
        // covers any wait up to 14 s, so no seed is needed.
        kit::CharacterRoster setup{.Characters = {e.type}, .SideCharacters = false};
        each.SetBuildList({{"game", [&m, setup](engine::Scene&) {
                                kit::GameScene scene;
                                scene.Root = GameObject::Create("Game");
                                m = kit::AddCharacters(scene, setup);
                            }}});
        each.LoadSceneNow(0);
        each.Tick(kDt);
        EXPECT_TRUE(m->_sideChars.empty());
        for (int i = 0; i < 15 * 60 && !m->_activeCharacter; ++i) each.Tick(kDt);
        Character* v = m->_activeCharacter.Get();
        ASSERT_TRUE(v);
        Vec3 p = v->GetTransform().Position();
        if (e.fromBelow) {
            EXPECT_FLOAT_EQ(p.z, CharacterController::kJumpInZ);
            EXPECT_FLOAT_EQ(p.y, setup.JumpInY);
        } else {
            EXPECT_FLOAT_EQ(p.x, setup.PeekPosition.x);
            EXPECT_FLOAT_EQ(p.y, setup.PeekPosition.y);
            EXPECT_FLOAT_EQ(p.z, setup.PeekPosition.z);
        }
        // Both sounds start with the arrival: they are counted on the very frame the visitor
        // appears.
        EXPECT_EQ(silent.Count("JumpIn"), 1);
        EXPECT_EQ(silent.CountPrefix("Char"), 1) << "the visitor says something of its own";
        // The length is asked from the figure, so a longer or shorter animation does not break the
        // test.
        const float in = v->Figure()->Duration("Ugol_1");
        // The cast drops a part of a frame, and two more frames make sure the end is passed: 1.01
        // s is 60.6 frames, cut to 60, and 62 are run.
        for (int i = 0; i < static_cast<int>(in / kDt) + 2; ++i) each.Tick(kDt);
        EXPECT_EQ(v->Figure()->CurrentAnimationName(), e.rest);
        EXPECT_TRUE(v->Figure()->CurrentLoops());
    }
}

TEST_F(CharactersTest, TheVisitorComesAfterTenToFourteenIdleSecondsAndEachMoveRestartsTheWait) {
    Open(8, {.Characters = kRoomRoster});
    const int first = manager->ShowTime();
    EXPECT_GE(first, 10);
    EXPECT_LE(first, 14);
    // 9 s is below the shortest wait of 10, so no visitor can have come before the event.
    Wait(9);
    CharacterController::OnCallCharacter.Raise();  // the child picked something up
    // Read again after the event, because the restarted wait may have another length than the
    // first.
    const int second = manager->ShowTime();
    // Had the event been ignored, the first wait would be long over by now: 9 s plus at least 9.9
    // s is more than its longest length of 14.
    Wait(static_cast<float>(second) - 0.1f);
    EXPECT_FALSE(manager->_activeCharacter) << "the wait started again at the move";
    // 0.3 s covers the 0.1 s left of the wait and some frames of rounding.
    Character* v = WaitForVisitor(0.3f);
    ASSERT_TRUE(v);
    EXPECT_TRUE(v->GetGameObject()->ActiveInHierarchy());

    // A shown visitor stays however long the child is idle.
    Wait(30);
    // 30 s is more than two of the longest waits, so a second visitor would have replaced this one
    // if the wait kept running while one is shown.
    EXPECT_EQ(manager->_activeCharacter.Get(), v);
}

TEST_F(CharactersTest, ATapSendsTheVisitorAwayOnceAndTheNextComesAfterItHasGone) {
    Open(3, {.Characters = kRoomRoster});
    Character* v = WaitForVisitor(15);
    ASSERT_TRUE(v);
    // Lets the coming-in animation finish, so the tap meets a visitor at rest. The next test
    // covers a tap before that.
    Wait(1.2f);
    v->OnPointerDown({});
    // The tap takes effect inside OnPointerDown: the animation and both sounds are there before
    // another frame runs.
    EXPECT_EQ(Playing(v), "Ugol_2");
    EXPECT_EQ(audio.Count("PickOnCharacter"), 1);
    EXPECT_EQ(audio.Count("JumpOut"), 1);
    Frames(2);
    v->OnPointerDown({});  // a second tap while it leaves
    EXPECT_EQ(audio.Count("PickOnCharacter"), 1);
    EXPECT_EQ(audio.Count("JumpOut"), 1);

    // Leaving ends with its animation. Just then the object is switched off and the manager
    // forgets it, which makes room for the next visitor.
    Wait(Duration(v, "Ugol_2") + 0.05f);
    EXPECT_FALSE(v->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(manager->_activeCharacter);
    // The next wait starts when the leave has ended.
    Wait(9.9f);
    // About 9.95 s after the leave has ended, still below the shortest wait of 10.
    EXPECT_FALSE(manager->_activeCharacter);
    // 4.2 s more makes about 14.15 s since the leave ended, just over the longest wait of 14, so
    // whatever length was drawn has run out.
    EXPECT_TRUE(WaitForVisitor(4.2f));
}

TEST_F(CharactersTest, TappedWhileComingInTheVisitorLeavesWithoutFallingBackToRest) {
    Open(5, {.Characters = kRoomRoster});
    Character* v = WaitForVisitor(15);
    ASSERT_TRUE(v);
    // Short enough to fall inside the coming-in animation, which the tap then has to break off.
    Wait(0.3f);
    v->OnPointerDown({});
    Wait(0.8f);  // past the end of the coming-in animation
    // The step that follows the coming-in animation must not run after the tap, or it would
    // replace the leaving animation with the resting one.
    EXPECT_EQ(Playing(v), "Ugol_2");
}

TEST_F(CharactersTest, OnlookersCheerWhenTappedAndStopAfterTheGameDisablesThem) {
    Open(2, {.Characters = kRoomRoster});
    Character* left = manager->_sideChars[0].Get();
    left->OnPointerDown({});
    EXPECT_EQ(Playing(left), "Happy");
    // IsPick marks a character as busy. While it is set a further tap is dropped, so the laugh
    // does not restart and no second voice is heard.
    EXPECT_TRUE(left->Data.IsPick);
    EXPECT_EQ(audio.CountPrefix("Char"), 1);
    left->OnPointerDown({});  // busy
    EXPECT_EQ(audio.CountPrefix("Char"), 1);
    Wait(Duration(left, "Happy") + 0.05f);
    EXPECT_EQ(Playing(left), "Idle");
    EXPECT_FALSE(left->Data.IsPick);

    // Raised when the onlooker is at rest and no longer busy, so the tap that follows can be
    // ignored for no other reason than this event.
    CharacterController::OnDisablePick.Raise();
    left->OnPointerDown({});
    EXPECT_EQ(Playing(left), "Idle");
    EXPECT_EQ(audio.CountPrefix("Char"), 1);
}

TEST_F(CharactersTest, SideReactionsPlayJoyOrRefusalThenRest) {
    Open(4, {.Characters = kRoomRoster});
    // One raise reaches both onlookers: true gives Happy and false gives No. 1.5 s is enough for
    // either to end, so the second turn starts from rest.
    for (bool joy : {true, false}) {
        CharacterController::OnPlayReactAnimation.Raise(joy);
        for (auto& c : manager->_sideChars) EXPECT_EQ(Playing(c.Get()), joy ? "Happy" : "No");
        Wait(1.5f);
        for (auto& c : manager->_sideChars) EXPECT_EQ(Playing(c.Get()), "Idle");
    }
    EXPECT_EQ(audio.CountPrefix("Char"), 0) << "the reactions are silent";
}

TEST_F(CharactersTest, AfterTheWinNoVisitorComes) {
    Open(6, {.Characters = kRoomRoster});
    CharacterController::OnWin.Raise();
    EXPECT_TRUE(manager->IsWin());
    // Longer than the longest wait of 14 s, so a wait that survived the win would show itself.
    Wait(20);
    EXPECT_FALSE(manager->_activeCharacter);
    // The sound count also rules out a visitor who came and went again within the 20 s.
    EXPECT_EQ(audio.Count("JumpIn"), 0);
}

// Every kind of tap is ignored while the play-time limit blocks the games,
// and works again when it lifts.
TEST_F(CharactersTest, EveryTapIsIgnoredWhileTheGamesAreBlocked) {
    Open(7, {.Characters = kRoomRoster});
    Character* side = manager->_sideChars[1].Get();
    Character* v = WaitForVisitor(15);
    ASSERT_TRUE(v);
    Wait(1.2f);
    // A cooking character of the same manager.
    manager->_isCooking = true;
    // The test subscribes the manager's own handler, so the cook's tap goes through the event to
    // PickCookingCharacter.
    manager->OnPickCookingCharacter.Add(manager, [this](Character* c) { manager->PickCookingCharacter(c); });
    // The visitor may still be in _chars, so the cook is the first entry that is not the visitor.
    // One character must not play both parts.
    Character* cook = manager->_chars[0].Get() == v ? manager->_chars[1].Get() : manager->_chars[0].Get();
    // Switched on and put into Idle by hand, since nothing has called this character. The checks
    // below need a known animation to compare with.
    cook->GetGameObject()->SetActive(true);
    cook->Figure()->SetAnimation(0, "Idle", true);
    cook->Data.IsCookingCharacter = true;

    // One way of being tapped, with the animation expected once the block has lifted.
    struct Tap {
        const char* what;
        Character* who;
        std::string reaction;
    };
    const std::vector<Tap> taps = {
        {"onlooker", side, "Happy"}, {"visitor", v, "Ugol_2"}, {"cook", cook, "Happy"}};
    // The visitor's arrival has already made sounds, so the later check compares with this count
    // and not with zero.
    const size_t sounds = audio.started.size();
    // The same call opens and closes the window, so it must come in pairs; a single extra call
    // would turn the rest of the test around.
    block->TimerWindowOnOff();  // the timer window opens: the games are blocked
    for (const Tap& t : taps) {
        const std::string before = Playing(t.who);
        t.who->OnPointerDown({});
        EXPECT_EQ(Playing(t.who), before) << t.what;
        // A dropped tap must not leave the busy mark behind, or the character would stay deaf
        // after the block lifts.
        EXPECT_FALSE(t.who->Data.IsPick) << t.what;
    }
    CharacterController::OnPlayReactAnimation.Raise(true);
    EXPECT_EQ(Playing(side), "Idle") << "side reactions";
    // A frame runs before the count, so a sound that began on the next tick would be noticed too.
    Frames(1);
    EXPECT_EQ(audio.started.size(), sounds) << "no tap made a sound";

    block->TimerWindowOnOff();  // and closes
    // The same taps now work, which shows that the block, and not a mistake in the setup, kept the
    // characters still above.
    for (const Tap& t : taps) {
        t.who->OnPointerDown({});
        EXPECT_EQ(Playing(t.who), t.reaction) << t.what;
    }
}

TEST_F(CharactersTest, MenuCharactersLaughOnceOrTwiceAndIgnoreTapsMeanwhile) {
    OpenMenu();
    Character* cow = Find("Menu/Characters/Cow2");
    Character* pig = Find("Menu/Characters/Pig");
    ASSERT_TRUE(cow && pig);
    // Menu characters are drawn through UiAnimation and have no Animation.
    ASSERT_TRUE(cow->UiAnimation && !cow->Animation);

    struct Case {
        Character* who;
        int laughs;
    };
    for (const Case& c : {Case{cow, 1}, Case{pig, 2}}) {
        SCOPED_TRACE(ToString(c.who->Data.Type));
        // Both cases share one recorder, so each counts from its own start: the cow's voice is
        // already in the number when the pig's turn comes.
        const int before = audio.CountPrefix("Char");
        c.who->PickInMenu();
        const float t = Duration(c.who, "Happy");
        EXPECT_EQ(Playing(c.who), "Happy");
        EXPECT_EQ(audio.CountPrefix("Char"), before + 1);
        // The second pick falls in the middle of the first laugh, where the busy mark must drop
        // it.
        Wait(t * 0.5f);
        c.who->PickInMenu();  // ignored while laughing
        EXPECT_EQ(audio.CountPrefix("Char"), before + 1);
        Wait(t * 0.5f + 0.05f);
        // A laugh of length t was over 0.05 s ago. The cow is at rest, while the pig is in its
        // second laugh and gets there after another t.
        EXPECT_EQ(Playing(c.who), c.laughs == 2 ? "Happy" : "Idle");
        if (c.laughs == 2) {
            Wait(t);
            EXPECT_EQ(Playing(c.who), "Idle");
        }
        EXPECT_TRUE(Loops(c.who));
        EXPECT_FALSE(c.who->Data.IsPick);
        EXPECT_EQ(audio.CountPrefix("Char"), before + 1) << "one voice per tap, even when laughing twice";
    }

    block->TimerWindowOnOff();  // the timer window opens: the games are blocked
    // The cow was at rest and not busy, so staying in Idle means that the block stopped this pick.
    cow->PickInMenu();
    EXPECT_EQ(Playing(cow), "Idle");
}

TEST_F(CharactersTest, ACookingTapWithABubbleHidesItLaughsAndAsksAgain) {
    Open(9, {.Characters = {T::Bear, T::Cow2}, .SideCharacters = false});
    // One bubble (number 0) above the cook.
    GameObject* b = GameObject::Create("Bubble");
    b->AddComponent<engine::SpriteRenderer>();
    auto* inside = GameObject::Create("Inside", b)->AddComponent<engine::SpriteRenderer>();
    auto* bubbles = GameObject::Create("Bubbles")->AddComponent<BubbleController>();
    // The two lists describe the same bubble at the same index, its object in one and the picture
    // inside it in the other.
    bubbles->_bubbles = {b};
    bubbles->_inBubblesSprite = {inside};
    bubbles->_allPositionForBubbles = {{0, 0, 0}, {0, 1, 0}, {0, 2, 0}, {0, 3, 0}};
    // Must be set before the tap: with a bubble the cook laughs without a voice, and the bubble is
    // shown again when the laugh ends.
    manager->_bubbleController = bubbles;
    manager->OnPickCookingCharacter.Add(manager, [this](Character* c) { manager->PickCookingCharacter(c); });
    Character* cook = manager->_chars[0].Get();
    cook->GetGameObject()->SetActive(true);
    cook->Data.IsCookingCharacter = true;

    cook->OnPointerDown({});
    EXPECT_EQ(Playing(cook), "Happy");
    EXPECT_EQ(audio.CountPrefix("Char"), 0) << "no voice with a bubble";
    Wait(Duration(cook, "Happy") + 0.05f);
    EXPECT_EQ(Playing(cook), "Idle");
    EXPECT_EQ(audio.Count("MagicShineLightSpell03"), 1) << "the bubble shows again";
    // The busy mark outlasts the laugh here; for an onlooker it is gone when the laugh ends.
    EXPECT_TRUE(cook->Data.IsPick) << "it rests a second before the next tap";
    Wait(1.05f);
    EXPECT_FALSE(cook->Data.IsPick);
}

TEST_F(CharactersTest, TheGuestNearADropIsTheFirstWithinTheBoundsBothIncluded) {
    // An empty cast without sides, so the two guests made below are the only characters the test
    // deals with.
    Open(1, {.Characters = {}, .SideCharacters = false});
    GameObject* root = GameObject::Create("Guests");
    Character* a = kit::MakeCharacter(root, manager, T::Rabbit, 3, "A", false);
    Character* b = kit::MakeCharacter(root, manager, T::Dog, 3, "B", false);
    a->GetTransform().SetPosition({0, 0, 0});
    b->GetTransform().SetPosition({2, 0, 0});
    // Half sizes around each guest. A, at x = 0, reaches from -1.5 to 1.5 and B, at x = 2, from
    // 0.5 to 3.5, so they overlap between 0.5 and 1.5.
    manager->_bounds = {1.5f, 3};
    GameObject* food = GameObject::Create("Food");

    EXPECT_EQ(manager->GetCharacterNearDropObject(food), nullptr) << "no food characters";
    manager->_foodCharacters = {a, b};
    struct Case {
        Vec3 at;
        Character* expected;
    };
    // Bounds are exact binary fractions, so the edges are hit exactly.
    const std::vector<Case> cases = {
        {{0, 0, 0}, a},           {{1.5f, 3, 0}, a}, {{-1.5f, -3, 0}, a}, {{-1.51f, 0, 0}, nullptr},
        {{0, 3.01f, 0}, nullptr}, {{1, 0, 0}, a},    {{2, 0, 0}, b},      {{3.5f, -3, 0}, b},
        {{3.51f, 0, 0}, nullptr}, {{0.5f, 0, 5}, a},
    };
    // Food at x = 1.5 is on A's edge and closer to B, yet A is returned because it is first in the
    // list. At x = 2 A is 2 away, over the bound, so B gets it; at 3.51 both are out of reach.
    for (const Case& c : cases) {
        food->GetTransform().SetPosition(c.at);
        EXPECT_EQ(manager->GetCharacterNearDropObject(food), c.expected)
            << c.at.x << ", " << c.at.y << " (depth does not matter)";
    }
    // Where both qualify, the array order decides.
    food->GetTransform().SetPosition({1, 0, 0});
    // At x = 1 both guests are exactly 1 away. The table gave A for this place, and swapping the
    // list gives B.
    manager->_foodCharacters = {b, a};
    EXPECT_EQ(manager->GetCharacterNearDropObject(food), b);
    EXPECT_EQ(manager->GetCharacterNearDropObject(nullptr), nullptr);
}

TEST_F(CharactersTest, LeavingTheSceneTakesBackEveryListener) {
    Open(1, {.Characters = kRoomRoster});
    // Checked first, since the checks for no listeners below would prove nothing if none had been
    // added.
    EXPECT_TRUE(CharacterController::OnCallCharacter.HasListeners());
    // The events are static and outlive the scene, so a listener left behind would still be called
    // after its manager is gone.
    rt.SetBuildList({{"empty", [](engine::Scene&) {}}});
    rt.LoadSceneNow(0);
    Frames(1);
    EXPECT_FALSE(CharacterController::OnCallCharacter.HasListeners());
    EXPECT_FALSE(CharacterController::OnWin.HasListeners());
    EXPECT_FALSE(CharacterController::OnDisablePick.HasListeners());
    EXPECT_FALSE(CharacterController::OnPlayReactAnimation.HasListeners());
}

TEST_F(CharactersTest, ABrokenRosterGetsNoOnlookersButStillAVisitor) {
    // DadBull is last, one of the orders that RosterFault rejects when sides are wanted.
    Open(1, {.Characters = {T::Bear, T::Cow2, T::DadBull}});
    EXPECT_TRUE(manager->_sideChars.empty());
    // Nobody was taken out, so the whole cast remains to choose a visitor from.
    EXPECT_EQ(manager->_chars.size(), 3u);
    EXPECT_TRUE(WaitForVisitor(15));
}

TEST_F(CharactersTest, WakingAgainKeepsTheSameOnlookers) {
    Open(11, {.Characters = kRoomRoster});
    std::vector<Character*> before = {manager->_sideChars[0].Get(), manager->_sideChars[1].Get()};
    // Switching the object off and on wakes the manager a second time in the same scene.
    manager->GetGameObject()->SetActive(false);
    manager->GetGameObject()->SetActive(true);
    ASSERT_EQ(manager->_sideChars.size(), 2u);
    EXPECT_EQ(manager->_sideChars[0].Get(), before[0]);
    EXPECT_EQ(manager->_sideChars[1].Get(), before[1]);
    // Drawing onlookers again would take two more out of the roster and leave 2 instead of 4.
    EXPECT_EQ(manager->_chars.size(), kRoomRoster.size() - 2);
    EXPECT_EQ(CharacterController::OnCallCharacter.ListenerCount(), 1) << "listening once, not twice";
}
