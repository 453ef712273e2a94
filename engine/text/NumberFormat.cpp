/*
 * Both overloads build a temporary NumberPattern per call, which writes the number into a fresh
 * string.
 */
#include "engine/text/NumberFormat.h"

#include "engine/text/NumberPattern.h"

namespace engine {

std::string NumberFormat::Format(double value, std::string_view pattern) {
    std::string out;
    NumberPattern(pattern).Format(value, out);
    return out;
}

std::string NumberFormat::Format(std::int64_t value, std::string_view pattern) {
    std::string out;
    // Keep the value an integer here: as a double, 9007199254740993 would become 9007199254740992.
    NumberPattern(pattern).Format(value, out);
    return out;
}

}  // namespace engine
