#pragma once
// The one seedable random generator of the game. Same seed, same sequence, on every platform (no
// implementation-defined standard distributions).

#include <cstdint>

namespace engine {

class Random {
  public:
    static void InitState(std::uint64_t seed);

    // Uniform integer in [min, maxExclusive); min when the range is empty.
    static int Range(int min, int maxExclusive);
    // Uniform float in [min, max], both ends included.
    static float Range(float min, float max);
    // Uniform float in [0, 1].
    static float value();

    // Next raw 32 random bits.
    static std::uint32_t NextUInt();
};

}  // namespace engine
