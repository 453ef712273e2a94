#pragma once
// A 2D texture: RGBA8 pixels the device uploads, sampled with linear filtering and clamped (or repeated)
// at the edges. Sprites and UI atlases are textures. The image's top row is at v = 1: uv (0, 0) is the
// bottom-left corner, as on the meshes.

#include <string>

#include "engine/render/GpuResource.h"
#include "engine/render/PixelImage.h"

namespace engine {

class Texture final : public GpuResource {
  public:
    explicit Texture(PixelImage image, std::string name = {})
        : image_(std::move(image)), name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    int width() const { return image_.width; }
    int height() const { return image_.height; }
    const PixelImage& image() const { return image_; }
    // Replaces the pixels; the device uploads them before the next draw.
    void SetImage(PixelImage image) {
        image_ = std::move(image);
        MarkChanged();
    }

    bool repeat = false;
    bool linearFilter = true;

  private:
    PixelImage image_;
    std::string name_;
};

}  // namespace engine
