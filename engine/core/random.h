#pragma once

#include <cstdint>
#include <random>

namespace engine {

// Seedable random numbers with the game's bounds: integers include the lower
// and exclude the upper bound (Range(9, 15) gives 9..14; Range(a, a) gives a);
// floats include both bounds.
class Random {
  public:
    static void InitState(uint64_t seed) { Engine().seed(seed); }
    static int Range(int minInclusive, int maxExclusive);
    static float Range(float minInclusive, float maxInclusive);
    // A float in [0, 1].
    static float Value() { return Range(0.0f, 1.0f); }

  private:
    static std::mt19937_64& Engine();
};

}  // namespace engine
