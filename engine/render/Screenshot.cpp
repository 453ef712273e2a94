/*
 * Checks an image and writes it as a PNG, logging failures.
 */
#include "engine/render/Screenshot.h"

#include <stb_image_write.h>

#include "engine/core/Log.h"

namespace engine {

bool Screenshot::SavePng(const PixelImage& image, const std::string& path) {
    // The writer reads width * height * 4 bytes from the bare pointer, so a shorter buffer would
    // be read past its end.
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() !=
            static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4) {
        Log::Error("screenshot {0}: empty image", path);
        return false;
    }
    if (stbi_write_png(path.c_str(), image.width, image.height, 4, image.rgba.data(), image.width * 4) == 0) {
        Log::Error("screenshot {0}: cannot write the file", path);
        return false;
    }
    return true;
}

}  // namespace engine
