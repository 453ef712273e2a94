#include "engine/ui/ImageLoader.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include <stb_image.h>

#include "engine/core/Log.h"

namespace engine {

std::unique_ptr<UiTexture> ImageLoader::LoadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error("ImageLoader: cannot open '{0}'", path);
        return nullptr;
    }
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)),
                                           std::istreambuf_iterator<char>());
    return LoadMemory(bytes.data(), bytes.size(), path);
}

std::unique_ptr<UiTexture> ImageLoader::LoadMemory(const unsigned char* data, std::size_t size,
                                                   const std::string& name) {
    int w = 0, h = 0, channels = 0;
    if (size == 0 || size > static_cast<std::size_t>(INT32_MAX)) {
        Log::Error("ImageLoader: '{0}' is empty or too large", name);
        return nullptr;
    }
    unsigned char* pixels = stbi_load_from_memory(data, static_cast<int>(size), &w, &h, &channels, 4);
    if (!pixels) {
        Log::Error("ImageLoader: cannot decode '{0}': {1}", name, std::string(stbi_failure_reason()));
        return nullptr;
    }
    auto texture = std::make_unique<UiTexture>(w, h, UiTexture::Format::Rgba8);
    std::memcpy(texture->pixels().data(), pixels,
                static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    stbi_image_free(pixels);
    return texture;
}

Sprite ImageLoader::WholeSprite(const UiTexture& texture, std::string name) {
    Sprite s;
    s.name = std::move(name);
    s.texture = &texture;
    s.size = {static_cast<float>(texture.width()), static_cast<float>(texture.height())};
    return s;
}

}  // namespace engine
