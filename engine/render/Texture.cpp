/*
 * Fills a texture's CPU pixels from an image or with zero bytes, and flags a later replacement for
 * upload.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <utility>

namespace engine {

Texture::Texture(PixelImage image, std::string name)
    : width_(image.width),
      height_(image.height),
      format_(Format::Rgba8),
      pixels_(std::move(image.rgba)),
      name_(std::move(name)) {}

// A negative size becomes 0 and leaves no pixels. The byte count reads width_ and height_, so
// these must stay declared before pixels_: 4 by 2 in Rgba8 gives 32 bytes.
Texture::Texture(int width, int height, Format format, std::string name)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      format_(format),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) *
                  (format == Format::Rgba8 ? 4u : 1u),
              0),
      name_(std::move(name)) {}

void Texture::SetImage(PixelImage image) {
    width_ = image.width;
    height_ = image.height;
    format_ = Format::Rgba8;
    pixels_ = std::move(image.rgba);
    MarkChanged();
}

}  // namespace engine
