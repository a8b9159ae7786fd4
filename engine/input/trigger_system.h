#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/object.h"

namespace engine {

class Collider2D;
class ColliderRegistry;

// Finds, once a frame, which world colliders overlap where at least one of the
// two is a trigger, and tells both objects' ITriggerHandlers when a pair starts
// or stops overlapping. A collider that goes away ends its pairs at once, while
// both sides can still be told.
class TriggerSystem {
  public:
    void Step(const ColliderRegistry& registry);
    void OnColliderRemoved(Collider2D& collider);
    size_t PairCount() const { return _active.size(); }

  private:
    struct Pair {
        uint64_t KeyA, KeyB;  // serials, KeyA < KeyB
        Ref<Collider2D> A, B;
        bool Entered = false;
    };

    void FindOverlaps(const ColliderRegistry& registry);
    void Diff();
    void DeliverEnters(const ColliderRegistry& registry);
    Pair* FindActive(uint64_t a, uint64_t b);
    static void Send(Collider2D& self, Collider2D& other, bool enter);
    static void SendBoth(Collider2D& a, Collider2D& b, bool enter);

    std::vector<Pair> _active;  // sorted by keys
    std::vector<Pair> _next;
    std::vector<Pair> _exits;
    std::vector<Pair> _enters;
    std::vector<Collider2D*> _world;
};

}  // namespace engine
