#pragma once
// RGBA8 pixels, top row first (the order PNG files and textures here use).

#include <cstdint>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

struct PixelImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    PixelImage() = default;
    PixelImage(int w, int h)
        : width(w), height(h), rgba(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4) {}

    // Pixel (x, y) with y counted from the top; black transparent outside the image.
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, const Color& color);
};

}  // namespace engine
