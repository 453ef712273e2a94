// The rich-text parser takes any text (labels are filled from translations and from the profile): it never
// fails, and the runs it gives hold no more characters than the text.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/ui/RichText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::vector<engine::TextRun> runs = engine::RichText::Parse(text, engine::TextStyle{});
    std::size_t characters = 0;
    for (const engine::TextRun& run : runs) characters += run.text.size();
    if (characters > size) __builtin_trap();
    return 0;
}
