/*
 * Takes a numeric pattern apart into tokens once, then formats numbers through them. A number
 * becomes a digit string with a decimal point position, is rounded in that decimal form, and its
 * digits are then dealt out to the pattern's places with the literal text between them. Both
 * integers and doubles take this path and differ only in how their digits are made. The sign
 * travels apart from the digits, so rounding works on magnitudes alone.
 */
#include "engine/text/NumberPattern.h"

#include <algorithm>
#include <cmath>

#include "engine/text/ShortestDigits.h"

namespace engine {

namespace {

// A non-negative decimal number: the value is 0.digits × 10^point (digits has no leading zero; empty is 0).
struct Decimal {
    // 12.5 is "125" with point 2, and 0.05 is "5" with point -1.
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
    // The exponent belongs to the form d.ddd, one place off from 0.ddd: 12.5 is 1.25 × 10^1, so
    // point is 2.
    d.point = shortest.exponent + 1;
    return d;
}

// Rounds half away from zero to `decimals` places.
void Round(Decimal& d, int decimals) {
    const long keep = static_cast<long>(d.point) + decimals;
    if (keep >= static_cast<long>(d.digits.size())) return;
    // The value is below a tenth of the last kept place, so it rounds to zero.
    if (keep < 0) {
        d = Decimal{};
        return;
    }
    // The first dropped digit decides alone. With keep at 0 a carry can still make a digit: 0.05
    // to one decimal becomes 0.1.
    const bool up = d.digits[static_cast<std::size_t>(keep)] >= '5';
    d.digits.resize(static_cast<std::size_t>(keep));
    if (up) {
        std::size_t i = d.digits.size();
        while (i > 0 && d.digits[i - 1] == '9') d.digits[--i] = '0';
        // Every kept digit was a 9: 9.96 to one decimal turns "99" into "100" and moves point to
        // 2, which is 10.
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

}  // namespace

void NumberPattern::AddLiteral(std::vector<Token>& tokens, std::string_view text) {
    if (!tokens.empty() && !tokens.back().place) {
        tokens.back().text += text;
    } else {
        tokens.push_back({false, false, std::string(text)});
    }
}

NumberPattern::NumberPattern(std::string_view text) {
    bool commaPending = false;  // a comma after a whole-part place, waiting for a following place
    for (std::size_t i = 0; i < text.size(); ++i) {
        std::vector<Token>& tokens = hasPoint_ ? fraction_ : whole_;
        const char c = text[i];
        if (commaPending && c != '0' && c != '#' && c != ',') {
            // Not between two places after all: an ordinary character.
            AddLiteral(whole_, ",");
            commaPending = false;
        }
        if (c == '0' || c == '#') {
            // Grouping needs a place on both sides of the comma: "#,##0" groups, while "0,x"
            // prints the comma.
            if (commaPending) grouping_ = true;
            commaPending = false;
            tokens.push_back({true, c == '0', {}});
        } else if (c == '.' && !hasPoint_) {
            hasPoint_ = true;
        } else if (c == ',' && !hasPoint_ && !whole_.empty() && whole_.back().place) {
            commaPending = true;
        } else if (c == '\'' || c == '"') {
            const std::size_t end = text.find(c, i + 1);
            const std::size_t stop = end == std::string_view::npos ? text.size() : end;
            AddLiteral(tokens, text.substr(i + 1, stop - i - 1));
            // Resumes after the closing quote; without one the literal runs to the end and the
            // loop stops.
            i = stop;
        } else if (c == '\\' && i + 1 < text.size()) {
            AddLiteral(tokens, text.substr(++i, 1));
        } else {
            AddLiteral(tokens, text.substr(i, 1));
        }
    }
    if (commaPending) AddLiteral(whole_, ",");
    // Counting leftwards from the point makes the last '0' met the leftmost one: "#,#00" has 4
    // places and shows at least 2 digits.
    for (auto it = whole_.rbegin(); it != whole_.rend(); ++it) {
        if (!it->place) continue;
        ++wholePlaces_;
        if (it->zero) minWholeDigits_ = wholePlaces_;
    }
    for (const Token& t : fraction_) {
        if (!t.place) continue;
        ++maxDecimals_;
        if (t.zero) minDecimals_ = maxDecimals_;
    }
}

void NumberPattern::Write(const std::string& digits, int point, bool negative, std::string& out) const {
    // Whole digits, at least minWholeDigits of them; fraction digits between the minimum and maximum.
    std::string whole = point > 0 ? digits.substr(0, static_cast<std::size_t>(point)) : "";
    // Rounding strips trailing zeros, so "1" with point 2 gets one back here to read 10.
    if (static_cast<int>(whole.size()) < point)
        whole.append(static_cast<std::size_t>(point) - whole.size(), '0');
    if (static_cast<int>(whole.size()) < minWholeDigits_) {
        whole.insert(0, static_cast<std::size_t>(minWholeDigits_) - whole.size(), '0');
    }
    std::string fraction;
    // Zeros between the point and the first digit: "5" with point -1 gives the fraction "05".
    if (point < 0) fraction.assign(static_cast<std::size_t>(-point), '0');
    if (point < static_cast<int>(digits.size()))
        fraction.append(digits, static_cast<std::size_t>(std::max(point, 0)));
    if (static_cast<int>(fraction.size()) < minDecimals_)
        fraction.append(static_cast<std::size_t>(minDecimals_) - fraction.size(), '0');

    out.clear();
    // A negative number that rounded to zero has no digits left and gets no minus sign.
    if (negative && !digits.empty()) out += '-';
    // For 5 digits and 3 places the places write up to index 3, 4 and 5. For 1 digit and 3 places
    // the bounds are -1, 0 and 1, so only the last place writes.
    int placesLeft = wholePlaces_;
    const int wholeCount = static_cast<int>(whole.size());
    int next = 0;  // index in `whole` of the next digit to write
    auto emit = [&](int upTo) {
        for (; next < upTo; ++next) {
            out += whole[static_cast<std::size_t>(next)];
            const int fromRight = wholeCount - 1 - next;
            if (grouping_ && fromRight > 0 && fromRight % 3 == 0) out += ',';
        }
    };
    for (const Token& t : whole_) {
        if (!t.place) {
            out += t.text;
            continue;
        }
        // The leftmost place takes every digit beyond the places; each later place takes one.
        emit(wholeCount - placesLeft + 1);
        --placesLeft;
    }
    // The point goes when no fraction digit follows it: "0.#" shows 5 as "5".
    if (hasPoint_ && !fraction.empty()) out += '.';
    std::size_t f = 0;
    for (const Token& t : fraction_) {
        if (!t.place) {
            out += t.text;
        } else if (f < fraction.size()) {
            out += fraction[f++];
        }
    }
}

void NumberPattern::Format(double value, std::string& out) const {
    if (std::isnan(value)) {
        out = "NaN";
        return;
    }
    if (std::isinf(value)) {
        out = value < 0 ? "-Infinity" : "Infinity";
        return;
    }
    Decimal d = FromDouble(std::fabs(value));
    Round(d, maxDecimals_);
    Write(d.digits, d.point, value < 0, out);
}

void NumberPattern::Format(std::int64_t value, std::string& out) const {
    // Negating as unsigned keeps the lowest value right: its magnitude, 2^63, does not fit
    // std::int64_t.
    const std::uint64_t magnitude =
        value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    Decimal d = FromInteger(magnitude);
    Round(d, maxDecimals_);
    Write(d.digits, d.point, value < 0, out);
}

}  // namespace engine
