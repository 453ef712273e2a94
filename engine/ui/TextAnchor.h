#pragma once
// Where content sits inside a rectangle: text alignment and layout groups' child alignment.

namespace engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// 0 left, 0.5 centre, 1 right.
inline float HorizontalFraction(TextAnchor a) {
    return static_cast<float>(static_cast<int>(a) % 3) * 0.5f;
}
// 0 top, 0.5 middle, 1 bottom (measured downwards, as text lines are laid out).
inline float VerticalFractionFromTop(TextAnchor a) {
    const int row = static_cast<int>(a) / 3;  // whole rows: top, middle, bottom
    return static_cast<float>(row) * 0.5f;
}

}  // namespace engine
