// Numeric patterns come from content files: any pattern with any number formats without failing.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "engine/text/NumberFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < sizeof(std::int64_t)) return 0;
    std::int64_t integer = 0;
    std::memcpy(&integer, data, sizeof integer);
    double real = 0;
    std::memcpy(&real, data, sizeof real);
    const std::string_view pattern(reinterpret_cast<const char*>(data) + sizeof integer,
                                   size - sizeof integer);
    (void)engine::NumberFormat::Format(integer, pattern);
    (void)engine::NumberFormat::Format(real, pattern);
    return 0;
}
