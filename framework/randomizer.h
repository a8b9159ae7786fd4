#pragma once

#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"

// Random placement and index draws used by the games.
template <class T, class T1>
class Randomizer {
  public:
    // Moves the objects of `from` between the slot positions of `to` at random.
    // Each step swaps the slots two objects are given, so every object ends on
    // a slot of its own: placing them where each step found them instead can
    // stack two objects on one slot and leave another empty, which a child
    // sees as a missing object.
    template <class T2, class Slot>
    static void Shuffle(const std::vector<T2*>& from, const std::vector<Slot>& to) {
        const int n = static_cast<int>(to.size());
        if (static_cast<int>(from.size()) < n) {
            engine::Log::Error("[Randomizer.Shuffle] fewer objects than slots");
            return;
        }
        std::vector<int> slotOf(n);
        for (int i = 0; i < n; ++i) slotOf[i] = i;
        for (int i = 0; i < n; ++i) {
            int j = engine::Random::Range(0, n);
            if (!from[i]) continue;
            if (!from[j] || !to[i] || !to[j]) {
                engine::Log::Error("[Randomizer.Shuffle] missing object or slot");
                return;
            }
            std::swap(slotOf[i], slotOf[j]);
        }
        for (int k = 0; k < n; ++k)
            if (from[k]) from[k]->GetTransform().SetPosition(to[slotOf[k]]->GetTransform().Position());
    }

    // modelCount independent draws in [0, variantCount).
    static std::vector<int> InitIteratorsForPlace(int modelCount, int variantCount) {
        std::vector<int> out;
        for (int i = 0; i < modelCount; ++i) out.push_back(engine::Random::Range(0, variantCount));
        return out;
    }

    // A uniformly random permutation of 0 .. arrayCount - 1.
    static std::vector<int> InitUniqueIterators(int arrayCount) {
        std::vector<int> out;
        for (int i = 0; i < arrayCount; ++i) out.push_back(i);
        for (int k = arrayCount; k >= 2; --k) std::swap(out[engine::Random::Range(0, k)], out[k - 1]);
        return out;
    }
};
