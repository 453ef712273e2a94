#pragma once
// A numeric pattern (see NumberFormat.h) taken apart once, for a label that shows a new number often, such as
// the distance while riding: formatting into a kept string allocates nothing once that string has grown to
// the longest text and the number's digits fit a short string.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class NumberPattern {
  public:
    explicit NumberPattern(std::string_view pattern);

    // Replaces what `out` holds with the number as the pattern shows it.
    void Format(double value, std::string& out) const;
    // Exact for every 64-bit integer (a double would round those above 2^53).
    void Format(std::int64_t value, std::string& out) const;

  private:
    // Literal runs and digit places, split at the decimal point.
    struct Token {
        bool place;  // a digit place ('0' or '#'), else literal text
        bool zero;   // a '0' place
        std::string text;
    };

    static void AddLiteral(std::vector<Token>& tokens, std::string_view text);
    // The number 0.digits × 10^point, already rounded to the pattern's decimals.
    void Write(const std::string& digits, int point, bool negative, std::string& out) const;

    std::vector<Token> whole_;
    std::vector<Token> fraction_;
    bool hasPoint_ = false;
    bool grouping_ = false;
    int minWholeDigits_ = 0;  // places from the leftmost '0' of the whole part to the point
    int minDecimals_ = 0;     // places up to the last '0' of the fraction
    int maxDecimals_ = 0;
    int wholePlaces_ = 0;  // digit places of the whole part
};

}  // namespace engine
