#include "engine/text/NumberFormat.h"

#include "engine/text/ShortestDigits.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

namespace {

// A non-negative decimal number: the value is 0.digits × 10^point (digits has no leading zero; empty is 0).
struct Decimal {
    std::string digits;
    int point = 0;
};

Decimal FromInteger(std::uint64_t magnitude) {
    Decimal d;
    if (magnitude == 0) return d;
    d.digits = std::to_string(magnitude);
    d.point = static_cast<int>(d.digits.size());
    return d;
}

// The shortest digits that read back as the same double.
Decimal FromDouble(double magnitude) {
    Decimal d;
    if (magnitude == 0) return d;
    ShortestDecimal shortest = ShortestDigits(magnitude);
    d.digits = std::move(shortest.digits);
    d.point = shortest.exponent + 1;
    return d;
}

// Rounds half away from zero to `decimals` places.
void Round(Decimal& d, int decimals) {
    const long keep = static_cast<long>(d.point) + decimals;
    if (keep >= static_cast<long>(d.digits.size())) return;
    if (keep < 0) {
        d = Decimal{};
        return;
    }
    const bool up = d.digits[static_cast<std::size_t>(keep)] >= '5';
    d.digits.resize(static_cast<std::size_t>(keep));
    if (up) {
        std::size_t i = d.digits.size();
        while (i > 0 && d.digits[i - 1] == '9') d.digits[--i] = '0';
        if (i == 0) {
            d.digits.insert(d.digits.begin(), '1');
            ++d.point;
        } else {
            ++d.digits[i - 1];
        }
    }
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    if (d.digits.empty()) d.point = 0;
}

// The pattern taken apart: literal runs and digit places, split at the decimal point.
struct Token {
    bool place;  // a digit place ('0' or '#'), else literal text
    bool zero;   // a '0' place
    std::string text;
};

struct Pattern {
    std::vector<Token> whole;
    std::vector<Token> fraction;
    bool hasPoint = false;
    bool grouping = false;
    int minWholeDigits = 0;  // places from the leftmost '0' of the whole part to the point
    int minDecimals = 0;     // places up to the last '0' of the fraction
    int maxDecimals = 0;
};

void AddLiteral(std::vector<Token>& tokens, std::string_view text) {
    if (!tokens.empty() && !tokens.back().place) {
        tokens.back().text += text;
    } else {
        tokens.push_back({false, false, std::string(text)});
    }
}

Pattern Parse(std::string_view text) {
    Pattern p;
    bool commaPending = false;  // a comma after a whole-part place, waiting for a following place
    for (std::size_t i = 0; i < text.size(); ++i) {
        std::vector<Token>& tokens = p.hasPoint ? p.fraction : p.whole;
        const char c = text[i];
        if (commaPending && c != '0' && c != '#' && c != ',') {
            // Not between two places after all: an ordinary character.
            AddLiteral(p.whole, ",");
            commaPending = false;
        }
        if (c == '0' || c == '#') {
            if (commaPending) p.grouping = true;
            commaPending = false;
            tokens.push_back({true, c == '0', {}});
        } else if (c == '.' && !p.hasPoint) {
            p.hasPoint = true;
        } else if (c == ',' && !p.hasPoint && !p.whole.empty() && p.whole.back().place) {
            commaPending = true;
        } else if (c == '\'' || c == '"') {
            const std::size_t end = text.find(c, i + 1);
            const std::size_t stop = end == std::string_view::npos ? text.size() : end;
            AddLiteral(tokens, text.substr(i + 1, stop - i - 1));
            i = stop;
        } else if (c == '\\' && i + 1 < text.size()) {
            AddLiteral(tokens, text.substr(++i, 1));
        } else {
            AddLiteral(tokens, text.substr(i, 1));
        }
    }
    if (commaPending) AddLiteral(p.whole, ",");
    int places = 0;
    for (auto it = p.whole.rbegin(); it != p.whole.rend(); ++it) {
        if (!it->place) continue;
        ++places;
        if (it->zero) p.minWholeDigits = places;
    }
    for (const Token& t : p.fraction) {
        if (!t.place) continue;
        ++p.maxDecimals;
        if (t.zero) p.minDecimals = p.maxDecimals;
    }
    return p;
}

std::string Render(const Decimal& d, bool negative, const Pattern& p) {
    // Whole digits, at least minWholeDigits of them; fraction digits between the minimum and maximum.
    std::string whole = d.point > 0 ? d.digits.substr(0, static_cast<std::size_t>(d.point)) : "";
    if (static_cast<int>(whole.size()) < d.point)
        whole.append(static_cast<std::size_t>(d.point) - whole.size(), '0');
    if (static_cast<int>(whole.size()) < p.minWholeDigits) {
        whole.insert(0, static_cast<std::size_t>(p.minWholeDigits) - whole.size(), '0');
    }
    std::string fraction;
    if (d.point < 0) fraction.assign(static_cast<std::size_t>(-d.point), '0');
    if (d.point < static_cast<int>(d.digits.size()))
        fraction += d.digits.substr(static_cast<std::size_t>(std::max(d.point, 0)));
    if (static_cast<int>(fraction.size()) < p.minDecimals)
        fraction.append(static_cast<std::size_t>(p.minDecimals) - fraction.size(), '0');

    std::string out = negative && !d.digits.empty() ? "-" : "";
    int placesLeft = 0;
    for (const Token& t : p.whole) placesLeft += t.place ? 1 : 0;
    const int wholeCount = static_cast<int>(whole.size());
    int next = 0;  // index in `whole` of the next digit to write
    auto emit = [&](int upTo) {
        for (; next < upTo; ++next) {
            out += whole[static_cast<std::size_t>(next)];
            const int fromRight = wholeCount - 1 - next;
            if (p.grouping && fromRight > 0 && fromRight % 3 == 0) out += ',';
        }
    };
    for (const Token& t : p.whole) {
        if (!t.place) {
            out += t.text;
            continue;
        }
        // The leftmost place takes every digit beyond the places; each later place takes one.
        emit(wholeCount - placesLeft + 1);
        --placesLeft;
    }
    if (p.hasPoint && !fraction.empty()) out += '.';
    std::size_t f = 0;
    for (const Token& t : p.fraction) {
        if (!t.place) {
            out += t.text;
        } else if (f < fraction.size()) {
            out += fraction[f++];
        }
    }
    return out;
}

}  // namespace

std::string NumberFormat::Format(double value, std::string_view pattern) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    const Pattern p = Parse(pattern);
    Decimal d = FromDouble(std::fabs(value));
    Round(d, p.maxDecimals);
    return Render(d, value < 0, p);
}

std::string NumberFormat::Format(std::int64_t value, std::string_view pattern) {
    const Pattern p = Parse(pattern);
    const std::uint64_t magnitude =
        value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    Decimal d = FromInteger(magnitude);
    Round(d, p.maxDecimals);
    return Render(d, value < 0, p);
}

}  // namespace engine
