#include "game/analytics/PriceText.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace game {

namespace {

// Shortest significant digits (no dot, no trailing zeros) and the decimal exponent of the first digit.
void ShortestDigits(float value, std::string& digits, int& exponent) {
    char buffer[64];
    for (int precision = 1; precision <= 9; ++precision) {
        std::snprintf(buffer, sizeof buffer, "%.*e", precision - 1, static_cast<double>(value));
        if (std::strtof(buffer, nullptr) == value) break;
    }
    // buffer is "d.ddde±XX"
    const char* e = buffer;
    while (*e && *e != 'e') ++e;
    exponent = std::atoi(e + 1);
    digits.clear();
    for (const char* c = buffer; c < e; ++c) {
        if (*c >= '0' && *c <= '9') digits += *c;
    }
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
}

}  // namespace

std::string PriceText(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    std::string out = std::signbit(value) ? "-" : "";
    if (value == 0.0f) return out + "0";

    std::string digits;
    int exponent = 0;
    ShortestDigits(std::fabs(value), digits, exponent);
    const int count = static_cast<int>(digits.size());
    const int scale = exponent + 1;  // digits before the decimal point
    const int maxDigits = count > 7 ? count : 7;

    if (scale > maxDigits || scale < -3) {
        out += digits[0];
        if (count > 1) out += "." + digits.substr(1);
        char tail[16];
        std::snprintf(tail, sizeof tail, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
        return out + tail;
    }
    if (scale <= 0) return out + "0." + std::string(static_cast<std::size_t>(-scale), '0') + digits;
    if (scale >= count) return out + digits + std::string(static_cast<std::size_t>(scale - count), '0');
    return out + digits.substr(0, static_cast<std::size_t>(scale)) + "." +
           digits.substr(static_cast<std::size_t>(scale));
}

}  // namespace game
