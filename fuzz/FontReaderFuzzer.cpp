// The font reader takes any bytes as either face: it either refuses them or gives a font whose every glyph
// lies inside its atlas.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Log.h"
#include "engine/ui/Font.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::LogCapture quiet;
    const std::vector<unsigned char> face(data, data + size);
    const auto font = engine::Font::FromMemory(face, face, "fuzz", "fuzz-bold");
    if (!font) return 0;
    for (const char32_t c : {U'?', U'A', U' ', U'€'}) {
        for (const bool bold : {false, true}) {
            const engine::Rect& uv = font->GetGlyph(c, bold).uv;
            if (uv.x < 0.0f || uv.y < 0.0f || uv.x + uv.width > 1.0f || uv.y + uv.height > 1.0f)
                __builtin_trap();
        }
    }
    return 0;
}
