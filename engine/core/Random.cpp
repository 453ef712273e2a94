/*
 * Draws every random number from one shared generator, created on first use with a fixed state, so
 * runs without InitState repeat the same sequence. Both ranges go through NextUInt, so each draw
 * shifts what later callers get. An empty integer range draws nothing, while others may draw more
 * than once.
 */
#include "engine/core/Random.h"

namespace engine {

namespace {

// PCG32 (O'Neill): small state, good statistics, fully specified.
struct Pcg32 {
    std::uint64_t state = 0x853c49e6748fea9bULL;
    std::uint64_t increment = 0xda3e39cb94b95bdbULL;

    std::uint32_t Next() {
        const std::uint64_t old = state;
        state = old * 6364136223846793005ULL + increment;
        const auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
        const auto rot = static_cast<std::uint32_t>(old >> 59u);
        // The mask turns a shift by 32, undefined when rot is 0, into a shift by 0.
        return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
    }
};

Pcg32& Generator() {
    static Pcg32 generator;
    return generator;
}

}  // namespace

void Random::InitState(std::uint64_t seed) {
    Pcg32& g = Generator();
    g.state = 0;
    // The increment must be odd for the generator to reach its full period.
    g.increment = (seed << 1u) | 1u;
    g.Next();
    g.state += seed;
    g.Next();
}

std::uint32_t Random::NextUInt() {
    return Generator().Next();
}

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - min);
    // Lemire's multiply-shift with rejection: unbiased for every span.
    std::uint64_t product = static_cast<std::uint64_t>(NextUInt()) * span;
    auto low = static_cast<std::uint32_t>(product);
    if (low < span) {
        // This is 2^32 mod span, 6 for a span of 10; being below span, it is needed only when low
        // is too.
        const auto threshold = static_cast<std::uint32_t>((0x100000000ULL - span) % span);
        while (low < threshold) {
            product = static_cast<std::uint64_t>(NextUInt()) * span;
            low = static_cast<std::uint32_t>(product);
        }
    }
    return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(product >> 32u));
}

float Random::value() {
    return static_cast<float>(NextUInt() >> 8u) / static_cast<float>((1u << 24u) - 1u);
}

float Random::Range(float min, float max) {
    return min + (max - min) * value();
}

}  // namespace engine
