// The animation clip reader takes any text: it either refuses it, naming why, or gives a clip whose samples
// are finite unit rotations and finite positions everywhere on its timeline.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/anim/AnimationClip.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    const auto clip =
        engine::AnimationClip::FromJson(std::string_view(reinterpret_cast<const char*>(data), size), &error);
    if (!clip) {
        if (error.empty()) __builtin_trap();
        return 0;
    }
    if (!std::isfinite(clip->length()) || clip->length() < 0.0f) __builtin_trap();
    for (const float at : {0.0f, 0.37f * clip->length(), clip->length()}) {
        for (const engine::AnimationClip::Track& track : clip->tracks()) {
            if (!track.rotations.empty()) {
                const float length = glm::length(engine::AnimationClip::Sample(track.rotations, at));
                if (!std::isfinite(length) || std::abs(length - 1.0f) > 1e-3f) __builtin_trap();
            }
            if (!track.positions.empty()) {
                const engine::Vector3 p = engine::AnimationClip::Sample(track.positions, at);
                if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) __builtin_trap();
            }
        }
    }
    return 0;
}
