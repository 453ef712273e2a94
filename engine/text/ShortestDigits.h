#pragma once
// The shortest decimal digits that read back as the same floating-point value, for number formats that print
// what a value is rather than a fixed precision.

#include <string>

namespace engine {

// value = d.ddd… × 10^exponent, with `digits` the d's (no trailing zeros, never empty).
struct ShortestDecimal {
    std::string digits;
    int exponent = 0;
};

// For a positive finite value; searched as a double (up to 17 digits) or as a float (up to 9).
ShortestDecimal ShortestDigits(double value);
ShortestDecimal ShortestDigits(float value);

}  // namespace engine
