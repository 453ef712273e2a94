#pragma once
// PNG files of images (screenshots, test captures), written with stb_image_write.

#include <string>

#include "engine/render/PixelImage.h"

namespace engine {

class Screenshot {
  public:
    // False (and a log line) when the image is empty or the file cannot be written.
    static bool SavePng(const PixelImage& image, const std::string& path);
};

}  // namespace engine
