/*
 * Checks that listeners are held per owner: each Add is a separate registration, and Remove undoes
 * one of them. The bus tests show the same by message name, on state shared through static calls.
 */
#include "engine/core/event.h"

#include <gtest/gtest.h>

#include "engine/core/message_bus.h"

using namespace engine;

TEST(EventTest, RaiseCallsListenersAndRemoveTakesBackOneAddition) {
    Event<int> ev;
    int a = 0, b = 0;
    int ownerA, ownerB;
    ev.Raise(1);  // nobody listens: nothing happens
    ev.Add(&ownerA, [&](int v) { a += v; });
    ev.Add(&ownerB, [&](int v) { b += v; });
    ev.Add(&ownerA, [&](int v) { a += 10 * v; });
    ev.Raise(1);
    EXPECT_EQ(a, 11);
    EXPECT_EQ(b, 1);
    // Takes back ownerA's latest addition, the one worth 10 * v. The first stays, so the next
    // Raise(1) moves a from 11 to 12.
    ev.Remove(&ownerA);
    ev.Raise(1);
    EXPECT_EQ(a, 12);
    ev.Remove(&ownerA);
    ev.Remove(&ownerB);
    EXPECT_FALSE(ev.HasListeners());
}

TEST(EventTest, ListenerMayRemoveItselfDuringRaise) {
    Event<> ev;
    int calls = 0, owner;
    ev.Add(&owner, [&] {
        ++calls;
        ev.Remove(&owner);
    });
    ev.Raise();
    ev.Raise();
    EXPECT_EQ(calls, 1);
}

TEST(MessageBusTest, BroadcastReachesListenersOfThatNameOnly) {
    // The bus outlives a test, so it is emptied before and after.
    MessageBus::Clear();
    int shown = 0, hidden = 0, owner;
    MessageBus::AddListener("showBlock", &owner, [&] { ++shown; });
    MessageBus::AddListener("hideBlock", &owner, [&] { ++hidden; });
    MessageBus::Broadcast("showBlock");
    MessageBus::RemoveListener("showBlock", &owner);
    MessageBus::Broadcast("showBlock");
    MessageBus::Broadcast("nobody");
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(hidden, 0);
    MessageBus::Clear();
}
