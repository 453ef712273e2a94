#pragma once
// Easing curves: progress t in [0, 1] to eased progress, 0 at 0 and 1 at 1. Back and Elastic overshoot
// outside [0, 1] in between. A tween created without SetEase uses kDefaultEase.

#include <cstdint>

namespace engine {

enum class Ease : std::uint8_t {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

inline constexpr Ease kDefaultEase = Ease::OutQuad;

// The eased progress; t outside [0, 1] is clamped.
float ApplyEase(Ease ease, float t);

}  // namespace engine
