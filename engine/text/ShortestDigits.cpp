/*
 * Finds the shortest decimal form of a floating-point value by trial, printing one more digit each
 * time until the text parses back equal, then splits it into digits and exponent.
 */
#include "engine/text/ShortestDigits.h"

#include <cstdio>
#include <cstdlib>
#include <type_traits>

namespace engine {

namespace {

// Prints "%.*e" at rising precision until the text reads back as `value`, then takes it apart.
template <typename T>
ShortestDecimal Search(T value, int maxDigits) {
    char text[64];
    // 0.1 already matches at one digit as "1e-01", which gives digits "1" and exponent -1.
    for (int precision = 1; precision <= maxDigits; ++precision) {
        std::snprintf(text, sizeof text, "%.*e", precision - 1, static_cast<double>(value));
        if constexpr (std::is_same_v<T, float>) {
            // Parsed as a float, "1e-01" equals 0.1f; parsed as a double it would not, and the
            // search would run on.
            if (std::strtof(text, nullptr) == value) break;
        } else {
            if (std::strtod(text, nullptr) == value) break;
        }
    }
    ShortestDecimal d;
    const char* c = text;
    for (; *c && *c != 'e'; ++c) {
        if (*c >= '0' && *c <= '9') d.digits += *c;
    }
    d.exponent = *c ? std::atoi(c + 1) : 0;
    while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
    return d;
}

}  // namespace

ShortestDecimal ShortestDigits(double value) {
    return Search(value, 17);
}
ShortestDecimal ShortestDigits(float value) {
    return Search(value, 9);
}

}  // namespace engine
