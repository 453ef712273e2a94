/*
 * Formats a float by hand from its shortest digits and decimal exponent, after settling NaN,
 * infinities and zero.
 */
#include "game/analytics/PriceText.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/text/ShortestDigits.h"

namespace game {

std::string PriceText(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // The sign is taken from the sign bit, so negative zero gives "-0"; the digits then come from
    // the absolute value.
    std::string out = std::signbit(value) ? "-" : "";
    if (value == 0.0f) return out + "0";

    const auto [digits, exponent] = engine::ShortestDigits(std::fabs(value));
    const int count = static_cast<int>(digits.size());
    const int scale = exponent + 1;  // digits before the decimal point
    const int maxDigits = count > 7 ? count : 7;

    if (scale > maxDigits || scale < -3) {
        out += digits[0];
        if (count > 1) out.append(".").append(digits, 1);
        char tail[16];
        std::snprintf(tail, sizeof tail, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
        return out.append(tail);
    }
    // For 0.05 the digits "5" and scale -1 give "0." + "0" + "5". For 250, "25" and scale 3 add
    // one zero. For 12.5, "125" and scale 2 split into "12.5".
    const auto point = static_cast<std::size_t>(scale > 0 ? scale : 0);
    if (scale <= 0) return out.append("0.").append(static_cast<std::size_t>(-scale), '0').append(digits);
    if (scale >= count) return out.append(digits).append(point - digits.size(), '0');
    return out.append(digits, 0, point).append(".").append(digits, point);
}

}  // namespace game
