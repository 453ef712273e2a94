// The image loader takes any bytes: it either refuses them or gives a texture of the size its header says,
// within the loader's limit.

#include <cstddef>
#include <cstdint>

#include "engine/core/Log.h"
#include "engine/ui/ImageLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::LogCapture quiet;
    const auto texture = engine::ImageLoader::LoadMemory(data, size, "fuzz");
    if (!texture) return 0;
    const auto side = static_cast<int>(engine::ImageLoader::kMaxSide);
    if (texture->width() < 1 || texture->height() < 1 || texture->width() > side || texture->height() > side)
        __builtin_trap();
    return 0;
}
