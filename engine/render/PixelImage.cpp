/*
 * Reads and writes single pixels as float colours over the RGBA bytes, ignoring writes outside the
 * image.
 */
#include "engine/render/PixelImage.h"

#include <algorithm>
#include <cmath>

namespace engine {

Color PixelImage::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return Color::Clear();
    // Widened before multiplying, so large images don't overflow int. At width 4, pixel (1, 2)
    // starts at byte 36.
    const std::size_t i =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
    return {rgba[i] / 255.0f, rgba[i + 1] / 255.0f, rgba[i + 2] / 255.0f, rgba[i + 3] / 255.0f};
}

void PixelImage::SetPixel(int x, int y, const Color& color) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    const std::size_t i =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
    // Clamping comes first, as an out-of-range value would wrap in the byte; 0.5 rounds to 128.
    const auto byte = [](float v) {
        return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    rgba[i] = byte(color.r);
    rgba[i + 1] = byte(color.g);
    rgba[i + 2] = byte(color.b);
    rgba[i + 3] = byte(color.a);
}

}  // namespace engine
