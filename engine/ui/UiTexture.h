#pragma once
// UiTexture: pixels the UI draws from, kept on the CPU; a renderer uploads them by id. Id 0 is reserved for
// "no texture": a renderer samples it as opaque white, so an Image without a sprite is a plain colour.

#include <cstdint>
#include <vector>

namespace engine {

class UiTexture {
  public:
    enum class Format {
        Rgba8,  // straight (not premultiplied) alpha, 4 bytes per pixel
        Sdf8,   // one byte per pixel, a signed distance field (0.5 = the glyph's edge)
    };

    UiTexture(int width, int height, Format format);
    UiTexture(const UiTexture&) = delete;
    UiTexture& operator=(const UiTexture&) = delete;
    UiTexture(UiTexture&&) = default;
    UiTexture& operator=(UiTexture&&) = default;

    std::uint32_t id() const { return id_; }
    int width() const { return width_; }
    int height() const { return height_; }
    Format format() const { return format_; }
    int bytesPerPixel() const { return format_ == Format::Rgba8 ? 4 : 1; }
    std::vector<std::uint8_t>& pixels() { return pixels_; }
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }

  private:
    std::uint32_t id_;
    int width_;
    int height_;
    Format format_;
    std::vector<std::uint8_t> pixels_;
};

}  // namespace engine
