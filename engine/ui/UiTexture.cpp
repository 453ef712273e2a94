/*
 * Numbers textures from an atomic counter, so concurrent constructions get distinct ids, and
 * zero-fills the pixels: 4x2 Rgba8 takes 32 bytes.
 */
#include "engine/ui/UiTexture.h"

#include <atomic>

namespace engine {

namespace {
std::atomic<std::uint32_t> nextTextureId{1};
}

UiTexture::UiTexture(int width, int height, Format format)
    : id_(nextTextureId++),
      width_(width),
      height_(height),
      format_(format),
      pixels_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) *
                  (format == Format::Rgba8 ? 4u : 1u),
              0) {}

}  // namespace engine
