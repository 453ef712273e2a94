#pragma once
// A 2D texture that the 3D renderer and the UI both draw from: pixels kept on the CPU, top row first, that
// the render device uploads on first use and again whenever MarkChanged() is called. Its GPU copy is freed
// when the last owner lets go (textures are held by shared_ptr: materials, sprite atlases, fonts, sprites).
// Meshes see the image's top row at v = 1 (uv (0, 0) is the bottom-left corner); the UI's sprite and glyph
// coordinates count v from the top row, and the UI renderer turns them over.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/GpuResource.h"
#include "engine/render/PixelImage.h"

namespace engine {

class Texture final : public GpuResource {
  public:
    enum class Format {
        Rgba8,      // straight (not premultiplied) alpha, 4 bytes per pixel
        Distance8,  // one byte per pixel, a signed distance field (0.5 = a glyph's edge)
    };

    explicit Texture(PixelImage image, std::string name = {});
    // Transparent (or zero-distance) pixels of that size, to fill in through pixels().
    Texture(int width, int height, Format format, std::string name = {});

    const std::string& name() const { return name_; }
    int width() const { return width_; }
    int height() const { return height_; }
    Format format() const { return format_; }
    int bytesPerPixel() const { return format_ == Format::Rgba8 ? 4 : 1; }
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }
    // For filling in the pixels; call MarkChanged() after editing a texture that may have been drawn.
    std::vector<std::uint8_t>& pixels() { return pixels_; }
    // Replaces the pixels (and the size) with an RGBA image; the device uploads them before the next draw.
    void SetImage(PixelImage image);

    bool repeat = false;
    bool linearFilter = true;

  private:
    int width_, height_;
    Format format_;
    std::vector<std::uint8_t> pixels_;
    std::string name_;
};

}  // namespace engine
