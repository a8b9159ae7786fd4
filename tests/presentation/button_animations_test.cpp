/*
 * Checks the level buttons' animations by sampling positions, angles and alpha of their parts at
 * chosen moments. Make builds a fresh runtime with one button and starts its animation; At then
 * ticks forward to a given time, and the small readers fetch a part's state for comparison. Make
 * has to come first because it creates the runtime, and times passed to At must ascend, as they
 * count from the latest Make and the clock cannot go back.
 */
#include "presentation/button_animations.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/log_capture.h"
#include "engine/core/runtime.h"
#include "engine/render/image.h"

using engine::GameObject;
using engine::Vec3;

namespace {

class TestButton : public LevelButtonParts {};

// One level button with four pictured parts and four move targets; time is
// stepped in whole frames, so checks sit a frame or two past each step's end.
class ButtonAnimationsTest : public ::testing::Test {
  protected:
    // A fresh menu with one button of `mode`, its animation started.
    void Make(EGameMode mode) {
        // Assigning the new runtime alone would construct it while the old one still lives; the
        // reset destroys the old one first, so the two never overlap.
        _rt.reset();
        _rt = std::make_unique<engine::Runtime>();
        _t = 0;
        animations = GameObject::Create("ButtonAnimations")->AddComponent<ButtonAnimations>();
        button = GameObject::Create(ToString(mode))->AddComponent<TestButton>();
        button->Mode = mode;
        for (int i = 0; i < 4; ++i) {
            GameObject* part = GameObject::Create("Part" + std::to_string(i), button->GetGameObject());
            part->AddComponent<engine::Image>();
            button->Objects.push_back(part);
        }
        // The targets lie tens of units apart, so the half-unit tolerance of Near cannot mistake
        // one for another.
        button->Positions = {{0, 0, 0}, {0, 40, 0}, {30, -20, 0}, {-30, -20, 0}};
        // Comes last because the animation needs the parts and targets to be in place when it
        // starts.
        animations->StartingAnimation(mode, button);
    }
    // To `seconds` after the start.
    void At(double seconds) {
        // Adding 1/60 repeatedly can end a hair under the target; the tolerance keeps that from
        // costing an extra frame, so At(0.5) from the start is 30 ticks.
        while (_t + 1e-9 < seconds) {
            _rt->Tick(1 / 60.f);
            _t += 1 / 60.0;
        }
    }
    Vec3 Pos(int i) { return button->Objects[i]->GetTransform().LocalPosition(); }
    // Degrees in [0, 360).
    float Angle(int i) {
        // fmod keeps the sign, so -45 becomes 315. Values within 0.01 below zero are left alone
        // and read as about 0 rather than 360.
        float a = std::fmod(button->Objects[i]->GetTransform().LocalEulerZ(), 360.f);
        return a < -0.01f ? a + 360 : a;
    }
    float Alpha(int i) { return button->Objects[i]->GetComponent<engine::Image>()->Color.a; }
    // Depth is ignored; the x and y differences are added together.
    static bool Near(Vec3 a, Vec3 b) { return std::abs(a.x - b.x) + std::abs(a.y - b.y) < 0.5f; }
    // Measures the shorter way round: 359.5 and 0.5 differ by 359, which counts as 1. Expected
    // angles may therefore be negative, as -30 and 330 match.
    static bool NearAngle(float a, float b) {
        float d = std::fmod(std::abs(a - b), 360.f);
        return std::min(d, 360 - d) < 1.5f;
    }

    ButtonAnimations* animations = nullptr;
    TestButton* button = nullptr;

  private:
    std::unique_ptr<engine::Runtime> _rt;
    double _t = 0;
};

// The one-part moves, step by step into their second cycle.
TEST_F(ButtonAnimationsTest, MovesFollowTheirTablesAndRepeat) {
    // A moment in seconds after the start, and the index in Positions where part 0 should be then.
    struct Stop {
        double at;
        int position;
    };
    struct Case {
        EGameMode mode;
        std::vector<Stop> stops;
    };
    // The times run past one cycle to show the repeat: Search visits 1, 2 and 0 in half-second
    // steps, so at 2.0 it is at 1 again.
    const Case cases[] = {
        {EGameMode::Cooking, {{0.5, 1}, {1.0, 0}, {1.5, 1}, {2.0, 0}}},
        {EGameMode::Search, {{0.5, 1}, {1.0, 2}, {1.5, 0}, {2.0, 1}}},
        // A pause after each move: at 1.2 still where the first move ended.
        {EGameMode::Memory, {{0.7, 1}, {1.2, 1}, {1.9, 0}, {2.4, 0}, {3.1, 1}}},
        // Out and back once, then still.
        {EGameMode::PlaceRoom, {{0.5, 1}, {0.8, 1}, {1.3, 0}, {3.0, 0}, {6.0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToString(c.mode));
        Make(c.mode);
        for (const Stop& s : c.stops) {
            At(s.at);
            EXPECT_TRUE(Near(Pos(0), button->Positions[s.position]))
                << "at " << s.at << ": " << Pos(0).x << "," << Pos(0).y;
        }
    }
}

// Steps last half a second: part 0 goes, part 1 goes, part 2 goes while part 0 returns, then parts
// 1 and 2 return in turn. That makes a cycle of 2.5 s, so at 3.0 part 0 has faded again.
TEST_F(ButtonAnimationsTest, SizesFadesOneAfterAnotherWithTheThirdStepTogether) {
    Make(EGameMode::Sizes);
    At(0.5);
    EXPECT_NEAR(Alpha(0), 0, 0.01);
    EXPECT_NEAR(Alpha(1), 1, 0.01);
    At(1.0);
    EXPECT_NEAR(Alpha(1), 0, 0.01);
    // Halfway through step 3 the first comes back while the third goes.
    At(1.25);
    // Loose bounds demand that both fades are under way without fixing the shape of the curve.
    EXPECT_GT(Alpha(0), 0.2);
    EXPECT_LT(Alpha(2), 0.8);
    At(1.5);
    EXPECT_NEAR(Alpha(0), 1, 0.01);
    EXPECT_NEAR(Alpha(2), 0, 0.01);
    At(2.0);
    EXPECT_NEAR(Alpha(1), 1, 0.01);
    At(2.5);
    EXPECT_NEAR(Alpha(2), 1, 0.01);
    At(3.0);
    EXPECT_NEAR(Alpha(0), 0, 0.02) << "the second cycle";
}

TEST_F(ButtonAnimationsTest, PresentsRockInMirrorImageEvery1point8Seconds) {
    Make(EGameMode::Colors);
    // Angles of part 0; 2.1 is 1.8 + 0.3 and so repeats the first row. Part 1 is compared with the
    // opposite angle up to 1.5 s.
    const std::vector<std::pair<double, float>> a = {{0.3, 30}, {0.6, -30}, {0.9, 30}, {1.2, -15},
                                                     {1.5, 0},  {1.8, 0},   {2.1, 30}};
    for (auto [at, angle] : a) {
        At(at);
        EXPECT_TRUE(NearAngle(Angle(0), angle)) << at << ": " << Angle(0);
        if (at < 1.75) {
            EXPECT_TRUE(NearAngle(Angle(1), -angle)) << at << ": " << Angle(1);
        }
    }
}

// Forms and Food share the animation: three parts one way round, the first the other.
TEST_F(ButtonAnimationsTest, FormsAndFoodTurnTheirPartsRoundInThreeJerks) {
    for (EGameMode mode : {EGameMode::Forms, EGameMode::Food}) {
        SCOPED_TRACE(ToString(mode));
        Make(mode);
        const std::vector<std::pair<double, float>> turns = {
            {1.0, 123}, {1.5, 123}, {2.5, 236}, {4.0, 0}, {5.5, 123}};
        for (auto [at, angle] : turns) {
            At(at);
            for (int i = 1; i <= 3; ++i) EXPECT_TRUE(NearAngle(Angle(i), angle)) << at << " part " << i;
            // Angle gives 237 where -123 is expected; they differ by 360, which NearAngle takes as
            // equal.
            EXPECT_TRUE(NearAngle(Angle(0), -angle)) << at << ": " << Angle(0);
        }
    }
}

TEST_F(ButtonAnimationsTest, SortingMovesAndTurnsBothPartsEvery1point6Seconds) {
    Make(EGameMode::Sorting);
    // Part 0 goes from target 0 to 2 and part 1 from 1 to 3, each turning on the way, and both are
    // home by 1.3.
    At(0.5);
    EXPECT_TRUE(Near(Pos(0), button->Positions[2]));
    EXPECT_TRUE(Near(Pos(1), button->Positions[3]));
    EXPECT_TRUE(NearAngle(Angle(0), -45));
    EXPECT_TRUE(NearAngle(Angle(1), 60));
    At(1.3);
    EXPECT_TRUE(Near(Pos(0), button->Positions[0]));
    EXPECT_TRUE(Near(Pos(1), button->Positions[1]));
    EXPECT_TRUE(NearAngle(Angle(0), 0));
    EXPECT_TRUE(NearAngle(Angle(1), 0));
    At(1.6 + 0.5);
    EXPECT_TRUE(Near(Pos(0), button->Positions[2])) << "the second cycle";
    EXPECT_TRUE(NearAngle(Angle(1), 60));
}

TEST_F(ButtonAnimationsTest, TheMenuButtonAndTooFewPartsStartNothing) {
    Make(EGameMode::Menu);
    At(1);
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(Near(Pos(i), {0, 0, 0}));

    engine::LogCapture log;
    Make(EGameMode::Search);
    // Cut down only after Make has started the animation with enough targets, so the single log
    // line must come from the direct call. Search needs index 2, which two positions do not have.
    button->Positions.resize(2);
    animations->SearchAnimation(button);
    EXPECT_EQ(log.CountContaining("SearchAnimation lacks parts"), 1);
}

}  // namespace
