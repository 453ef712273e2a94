#include "engine/ui/ImageLoader.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include <stb_image.h>

#include "engine/core/Log.h"

namespace engine {

std::shared_ptr<Texture> ImageLoader::LoadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error("ImageLoader: cannot open '{0}'", path);
        return nullptr;
    }
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)),
                                           std::istreambuf_iterator<char>());
    return LoadMemory(bytes.data(), bytes.size(), path);
}

namespace {

constexpr unsigned char kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
// 8 bytes of signature, then 4 of length, 4 of type, 13 of data and 4 of checksum.
constexpr std::size_t kPngHeaderEnd = 33;  // the signature and the IHDR chunk, which must come first

// Widened before shifting, since a high byte of 0x80 or more would not fit an int. The bytes 0, 0,
// 1, 0 give 256.
std::uint32_t BigEndian(const unsigned char* at) {
    return (std::uint32_t{at[0]} << 24) | (std::uint32_t{at[1]} << 16) | (std::uint32_t{at[2]} << 8) | at[3];
}

}  // namespace

std::shared_ptr<Texture> ImageLoader::LoadMemory(const unsigned char* data, std::size_t size,
                                                 const std::string& name) {
    // The image library knows many formats; only PNG is taken, and its size is judged from the header
    // before anything is decoded or allocated.
    if (size < kPngHeaderEnd || size > static_cast<std::size_t>(INT32_MAX) ||
        std::memcmp(data, kPngSignature, sizeof kPngSignature) != 0 ||
        std::memcmp(data + 12, "IHDR", 4) != 0) {
        Log::Error("ImageLoader: '{0}' is not a PNG file", name);
        return nullptr;
    }
    const std::uint32_t width = BigEndian(data + 16), height = BigEndian(data + 20);
    if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide) {
        Log::Error("ImageLoader: '{0}' is {1} × {2} pixels; an image must be 1 to {3} pixels on each side",
                   name, width, height, kMaxSide);
        return nullptr;
    }
    // The image library makes room for a chunk's claimed length before it reads the chunk: every chunk must
    // end within the file.
    for (std::size_t at = sizeof kPngSignature; at + 8 <= size;) {
        const std::uint32_t length = BigEndian(data + at);
        if (size - at < 12 || length > size - at - 12) {  // its length, type and CRC, and its data
            Log::Error("ImageLoader: cannot decode '{0}': a chunk claims more bytes than the file holds",
                       name);
            return nullptr;
        }
        at += 12 + static_cast<std::size_t>(length);
    }
    int w = 0, h = 0, channels = 0;
    unsigned char* pixels = stbi_load_from_memory(data, static_cast<int>(size), &w, &h, &channels, 4);
    if (!pixels) {
        Log::Error("ImageLoader: cannot decode '{0}': {1}", name, std::string(stbi_failure_reason()));
        return nullptr;
    }
    if (static_cast<std::uint32_t>(w) != width || static_cast<std::uint32_t>(h) != height) {
        stbi_image_free(pixels);
        Log::Error("ImageLoader: cannot decode '{0}': its pixels do not match its header", name);
        return nullptr;
    }
    auto texture = std::make_shared<Texture>(w, h, Texture::Format::Rgba8, name);
    std::memcpy(texture->pixels().data(), pixels,
                static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    stbi_image_free(pixels);
    return texture;
}

Sprite ImageLoader::WholeSprite(std::shared_ptr<const Texture> texture, std::string name) {
    Sprite s;
    s.name = std::move(name);
    s.size = texture ? Vector2{static_cast<float>(texture->width()), static_cast<float>(texture->height())}
                     : Vector2{0.0f, 0.0f};
    s.texture = std::move(texture);
    return s;
}

}  // namespace engine
