#pragma once
// ImageLoader: PNG files into a texture, and a sprite covering it. Other formats, images without pixels and
// images larger than kMaxSide on a side are refused before they are decoded.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/render/Texture.h"
#include "engine/ui/Sprite.h"

namespace engine {

class ImageLoader {
  public:
    static constexpr std::uint32_t kMaxSide = 8192;

    // Null (with an error in the log naming the file and the reason) when the file cannot be read or decoded.
    static std::shared_ptr<Texture> LoadFile(const std::string& path);
    static std::shared_ptr<Texture> LoadMemory(const unsigned char* data, std::size_t size,
                                               const std::string& name);
    // A sprite showing the whole texture at its pixel size (one of the texture's owners).
    static Sprite WholeSprite(std::shared_ptr<const Texture> texture, std::string name);
};

}  // namespace engine
