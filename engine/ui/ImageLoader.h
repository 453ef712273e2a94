#pragma once
// ImageLoader: PNG files into a UiTexture, and a sprite covering it. Other formats, images without pixels and
// images larger than kMaxSide on a side are refused before they are decoded.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/ui/Sprite.h"
#include "engine/ui/UiTexture.h"

namespace engine {

class ImageLoader {
  public:
    static constexpr std::uint32_t kMaxSide = 8192;

    // Null (with an error in the log naming the file and the reason) when the file cannot be read or decoded.
    static std::unique_ptr<UiTexture> LoadFile(const std::string& path);
    static std::unique_ptr<UiTexture> LoadMemory(const unsigned char* data, std::size_t size,
                                                 const std::string& name);
    // A sprite showing the whole texture at its pixel size.
    static Sprite WholeSprite(const UiTexture& texture, std::string name);
};

}  // namespace engine
