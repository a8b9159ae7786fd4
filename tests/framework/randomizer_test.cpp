/*
 * Checks the random orders used to lay out games and the timer routine of the base controller. The
 * random helpers are tested from two sides: each result must keep a fixed rule, such as being a
 * permutation, and many results together must vary enough that a constant answer would fail. The
 * shuffle and the timer need a live Runtime for their objects; the timer also needs its ticks to
 * move on.
 */
#include "framework/randomizer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/core/runtime.h"
#include "framework/base_controller.h"

namespace {
// Stays an incomplete type. The tests call static members alone, and members of a class template
// are instantiated only when used.
struct Dummy;
using R = Randomizer<Dummy, Dummy>;

class Marker : public engine::Component {};

class CountingController : public BaseController<CountingController, Marker> {};
}  // namespace

TEST(RandomizerTest, UniqueIteratorsArePermutations) {
    engine::Random::InitState(3);
    std::set<std::vector<int>> seen;
    for (int round = 0; round < 200; ++round) {
        auto v = R::InitUniqueIterators(5);
        auto sorted = v;
        std::sort(sorted.begin(), sorted.end());
        ASSERT_EQ(sorted, (std::vector<int>{0, 1, 2, 3, 4}));
        seen.insert(v);
    }
    // Five elements have 120 orders, so 200 fair draws should show far more than 50 of them; the
    // low bound leaves room for chance.
    EXPECT_GT(seen.size(), 50u);
    EXPECT_EQ(R::InitUniqueIterators(0), std::vector<int>{});
    EXPECT_EQ(R::InitUniqueIterators(1), std::vector<int>{0});
}

TEST(RandomizerTest, IteratorsForPlaceWithOneVariantAreAllZero) {
    EXPECT_EQ(R::InitIteratorsForPlace(3, 1), (std::vector<int>{0, 0, 0}));
    for (int v : R::InitIteratorsForPlace(50, 4)) {
        EXPECT_GE(v, 0);
        EXPECT_LT(v, 4);
    }
}

TEST(RandomizerTest, ShuffleOnlyEverPlacesObjectsOnSlots) {
    engine::Runtime rt;
    std::vector<engine::GameObject*> slots;
    std::vector<Marker*> objects;
    for (int i = 0; i < 3; ++i) {
        auto* s = engine::GameObject::Create("Slot" + std::to_string(i));
        s->GetTransform().SetPosition({float(i) * 10, 0, 0});
        slots.push_back(s);
        objects.push_back(engine::GameObject::Create("O" + std::to_string(i))->AddComponent<Marker>());
        // No slot has an x of -99, so an object that the shuffle failed to place is caught by the
        // check on x.
        objects.back()->GetTransform().SetPosition({-99, -99, 0});
    }
    std::set<std::vector<float>> orders;
    for (int round = 0; round < 60; ++round) {
        R::Shuffle(objects, slots);
        std::vector<float> xs;
        for (auto* o : objects) {
            float x = o->GetTransform().Position().x;
            EXPECT_TRUE(x == 0 || x == 10 || x == 20) << x;
            xs.push_back(x);
        }
        // Never two objects on one slot (a child would miss the one underneath).
        EXPECT_EQ(std::set<float>(xs.begin(), xs.end()).size(), 3u) << "round " << round;
        orders.insert(xs);
    }
    // Three objects have 3! = 6 orders. With fair shuffles, the chance that 60 rounds miss one of
    // them is about 1 in 10,000.
    EXPECT_EQ(orders.size(), 6u);  // every order of the three comes up
    // One slot: the one object stays on it.
    std::vector<Marker*> one = {objects[0]};
    std::vector<engine::GameObject*> oneSlot = {slots[2]};
    R::Shuffle(one, oneSlot);
    EXPECT_EQ(objects[0]->GetTransform().Position().x, 20);
}

TEST(BaseControllerTest, TimerNeverCallsBackInsideTheStartAndStopsWithTheRoutines) {
    engine::Runtime rt;
    auto* c = engine::GameObject::Create("C")->AddComponent<CountingController>();
    int calls = 0;
    // Even a timer of zero seconds waits for the next tick, so a caller can finish its own work
    // before the callback runs.
    c->StartRoutine(c->Timer(0, [&] { ++calls; }));
    EXPECT_EQ(calls, 0);
    rt.Tick(1 / 60.f);
    EXPECT_EQ(calls, 1);
    c->StartRoutine(c->Timer(1, [&] { ++calls; }));
    c->StopAllRoutines();
    // 120 ticks are two seconds, twice the length of the stopped timer, so a callback that had
    // survived would show.
    for (int i = 0; i < 120; ++i) rt.Tick(1 / 60.f);
    EXPECT_EQ(calls, 1);
}
