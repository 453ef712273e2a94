#pragma once
// Custom numeric patterns, as UI labels use them: "$#,0" for the coin counter, "0<color=orange>m</color>" for
// a distance.
//
//   0      a digit place that always shows a digit (a zero when the number has none there)
//   #      a digit place that shows a digit only when the number has one there
//   .      the decimal point (the first one; later ones are copied as text); it shows only when a decimal
//   follows ,      between digit places of the whole part: a comma between every group of three digits 'x'
//   "x" quoted text, copied as written;  \c  the character c, copied other  copied as written (letters,
//   rich-text markup, spaces, symbols)
//
// The number is rounded half away from zero to the pattern's decimal places (decimals are taken from the
// shortest text that reads back as the same double, so 2.675 with "0.00" gives "2.68"). Digits beyond the
// whole part's places all appear at its leftmost place. A negative number that does not round to zero gets a
// leading minus sign. NaN and infinities read "NaN", "Infinity" and "-Infinity".

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class NumberFormat {
  public:
    static std::string Format(double value, std::string_view pattern);
    // Exact for every 64-bit integer (a double would round those above 2^53).
    static std::string Format(std::int64_t value, std::string_view pattern);
    static std::string Format(int value, std::string_view pattern) {
        return Format(static_cast<std::int64_t>(value), pattern);
    }

    NumberFormat() = delete;
};

}  // namespace engine
