#pragma once
// Lanes: four floats in one SIMD register, as a compiler vector type (GCC and Clang on every target; where a
// target has no SIMD the compiler splits the operations). Each lane does exactly the scalar arithmetic, so
// code written with lanes gives the same numbers as the same operations on glm's vectors in the same order.
// For the few loops hot enough to want it (world matrices, culling); everything else stays with glm.

#include <cstring>

#include "engine/math/Vector.h"

namespace engine {

using Lanes = float __attribute__((vector_size(16)));

inline Lanes LanesOf(const Vector4& v) {
    Lanes lanes;
    std::memcpy(&lanes, &v, sizeof lanes);
    return lanes;
}

inline Vector4 Vector4Of(const Lanes& lanes) {
    Vector4 v;
    std::memcpy(&v, &lanes, sizeof v);
    return v;
}

// Whether any lane of `a` is below the same lane of `b`.
inline bool AnyBelow(const Lanes& a, const Lanes& b) {
    const auto below = a < b;
    return (below[0] | below[1] | below[2] | below[3]) != 0;
}

}  // namespace engine
