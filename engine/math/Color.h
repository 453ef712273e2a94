/*
 * Holds a colour as four floats, unpacks it from a 32-bit value, compares it and blends two
 * colours channel by channel.
 */
#pragma once
// RGBA colour with float channels in [0, 1] (linear values as authored; no colour management).

#include <cstdint>

namespace engine {

struct Color {
    float r = 0.0f, g = 0.0f, b = 0.0f, a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

    // From 0xRRGGBBAA.
    static constexpr Color FromRgba32(std::uint32_t rgba) {
        // Each byte is shifted down, masked and divided by 255, so 0xFF8000FF gives r 1, g 0.502,
        // b 0 and a 1.
        return {static_cast<float>((rgba >> 24) & 0xFF) / 255.0f,
                static_cast<float>((rgba >> 16) & 0xFF) / 255.0f,
                static_cast<float>((rgba >> 8) & 0xFF) / 255.0f, static_cast<float>(rgba & 0xFF) / 255.0f};
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr bool operator==(const Color&) const = default;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

// t is not clamped: between 0 and 1, a t of 1.5 gives 1.5, outside the channel range.
constexpr Color Lerp(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace engine
