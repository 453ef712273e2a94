// The WAV reader takes any bytes: it either refuses them or gives a clip whose samples it encodes back to
// the same clip.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/audio/WavFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    const auto clip =
        engine::WavFile::Decode(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz", error);
    if (!clip) {
        if (error.empty()) __builtin_trap();
        return 0;
    }
    const std::vector<char> encoded = engine::WavFile::Encode(*clip);
    const auto again =
        engine::WavFile::Decode(std::string_view(encoded.data(), encoded.size()), "again", error);
    if (!again || again->samples() != clip->samples() || again->sampleRate() != clip->sampleRate())
        __builtin_trap();
    return 0;
}
