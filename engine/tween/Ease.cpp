/*
 * Turns a tween's linear progress into eased progress. ApplyEase clamps its input, then picks one
 * closed formula per curve; the power and bounce families share small helpers, and the rest are
 * written out in the switch. The curves run from 0 to 1, but the back and elastic ones leave that
 * range on the way. Nothing is stored between calls, so the result depends on the arguments alone.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

namespace {

// The usual closed forms (Penner's), written for t in [0, 1]. Integer powers by multiplication: std::pow is
// the most expensive part of a tween's update otherwise.
float Power(float t, int power) {
    float result = 1.0f;
    for (int i = 0; i < power; ++i) result *= t;
    return result;
}
float InPower(float t, int power) {
    return Power(t, power);
}
float OutPower(float t, int power) {
    return 1.0f - Power(1.0f - t, power);
}
// The factor 2^(power - 1) makes the halves meet in the middle: for a cubic, 4 * 0.5^3 = 0.5, and
// the second half also gives 1 - 1/2 there.
float InOutPower(float t, int power) {
    return t < 0.5f ? Power(2.0f, power - 1) * Power(t, power) : 1.0f - Power(-2.0f * t + 2.0f, power) / 2.0f;
}

// Four parabolas of equal steepness, each shifted to its own lowest point. As n = d * d, the first
// reaches exactly 1 at t = 1/d. For t = 0.5 the second applies: t becomes about -0.04545, and the
// result is 0.015625 + 0.75 = 0.765625.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// Sets how far the back curves overshoot: InBack at t = 0.5 gives about 0.3377 - 0.4254 = -0.0877,
// below the start.
constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;
constexpr float kElastic = 2.0f * Mathf::PI / 3.0f;
constexpr float kElasticInOut = 2.0f * Mathf::PI / 4.5f;

}  // namespace

float ApplyEase(Ease ease, float t) {
    // Progress outside the range holds at the end values; this also keeps the square roots of the
    // circular curves from going negative.
    t = std::clamp(t, 0.0f, 1.0f);
    using std::cos, std::pow, std::sin, std::sqrt;
    constexpr float pi = Mathf::PI;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.0f - cos(t * pi / 2.0f);
        case Ease::OutSine:
            return sin(t * pi / 2.0f);
        case Ease::InOutSine:
            return -(cos(pi * t) - 1.0f) / 2.0f;
        case Ease::InQuad:
            return InPower(t, 2);
        case Ease::OutQuad:
            return OutPower(t, 2);
        case Ease::InOutQuad:
            return InOutPower(t, 2);
        case Ease::InCubic:
            return InPower(t, 3);
        case Ease::OutCubic:
            return OutPower(t, 3);
        case Ease::InOutCubic:
            return InOutPower(t, 3);
        case Ease::InQuart:
            return InPower(t, 4);
        case Ease::OutQuart:
            return OutPower(t, 4);
        case Ease::InOutQuart:
            return InOutPower(t, 4);
        case Ease::InQuint:
            return InPower(t, 5);
        case Ease::OutQuint:
            return OutPower(t, 5);
        case Ease::InOutQuint:
            return InOutPower(t, 5);
        case Ease::InExpo:
            // The formula gives 2^-10, about 0.001, at t = 0, so the start is returned exactly to
            // avoid a small jump.
            return t == 0.0f ? 0.0f : pow(2.0f, 10.0f * t - 10.0f);
        case Ease::OutExpo:
            return t == 1.0f ? 1.0f : 1.0f - pow(2.0f, -10.0f * t);
        case Ease::InOutExpo:
            if (t == 0.0f || t == 1.0f) return t;
            return t < 0.5f ? pow(2.0f, 20.0f * t - 10.0f) / 2.0f
                            : (2.0f - pow(2.0f, -20.0f * t + 10.0f)) / 2.0f;
        case Ease::InCirc:
            return 1.0f - sqrt(1.0f - t * t);
        case Ease::OutCirc:
            return sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
        case Ease::InOutCirc:
            return t < 0.5f ? (1.0f - sqrt(1.0f - 4.0f * t * t)) / 2.0f
                            : (sqrt(1.0f - pow(-2.0f * t + 2.0f, 2.0f)) + 1.0f) / 2.0f;
        case Ease::InBack:
            return (kBack + 1.0f) * t * t * t - kBack * t * t;
        case Ease::OutBack: {
            const float u = t - 1.0f;
            return 1.0f + (kBack + 1.0f) * u * u * u + kBack * u * u;
        }
        case Ease::InOutBack: {
            // Both halves reach 0.5 at u = 1, whatever the overshoot constant, because it cancels
            // out there.
            const float u = 2.0f * t;
            return t < 0.5f
                       ? (u * u * ((kBackInOut + 1.0f) * u - kBackInOut)) / 2.0f
                       : ((u - 2.0f) * (u - 2.0f) * ((kBackInOut + 1.0f) * (u - 2.0f) + kBackInOut) + 2.0f) /
                             2.0f;
        }
        case Ease::InElastic:
            if (t == 0.0f || t == 1.0f) return t;
            return -pow(2.0f, 10.0f * t - 10.0f) * sin((t * 10.0f - 10.75f) * kElastic);
        case Ease::OutElastic:
            if (t == 0.0f || t == 1.0f) return t;
            return pow(2.0f, -10.0f * t) * sin((t * 10.0f - 0.75f) * kElastic) + 1.0f;
        case Ease::InOutElastic:
            // The formula only comes close to 0 and 1 at the ends, so those are returned as they
            // are.
            if (t == 0.0f || t == 1.0f) return t;
            return t < 0.5f
                       ? -(pow(2.0f, 20.0f * t - 10.0f) * sin((20.0f * t - 11.125f) * kElasticInOut)) / 2.0f
                       : (pow(2.0f, -20.0f * t + 10.0f) * sin((20.0f * t - 11.125f) * kElasticInOut)) / 2.0f +
                             1.0f;
        case Ease::InBounce:
            return 1.0f - OutBounce(1.0f - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            // Each half runs the whole bounce at double speed and half height: t = 0.25 gives (1 -
            // OutBounce(0.5)) / 2 = 0.1171875.
            return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) / 2.0f
                            : (1.0f + OutBounce(2.0f * t - 1.0f)) / 2.0f;
    }
    // Reached only for a value that matches no case; it then behaves as linear.
    return t;
}

}  // namespace engine
