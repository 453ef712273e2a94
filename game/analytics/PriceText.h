#pragma once
// A price as analytics text: the general numeric format of a 32-bit float — the shortest digits that read
// back as the same float, in exponent form when the decimal exponent is -5 or less, or when the digits before
// the point would outnumber max(7, digit count): 0.99 → "0.99", 2 → "2", 1.5e-05 → "1.5E-05", 1e+08 →
// "1E+08".

#include <string>

namespace game {

std::string PriceText(float value);

}  // namespace game
