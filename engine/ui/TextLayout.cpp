/*
 * Turns styled runs into glyph quads in three passes, each reading what the one before left in the
 * members. Decode flattens the runs into one list of characters with scaled advances, BreakLines
 * cuts that list into index ranges, and Layout adds up the line heights and then walks the ranges
 * to place quads. A character stores only the index of its run, so the same runs must be passed to
 * all three. The member vectors are cleared, not replaced, on every call.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>

namespace engine {

namespace {

// Next code point of UTF-8 text; a broken sequence reads as U+FFFD and skips one byte.
char32_t NextCodepoint(const std::string& s, std::size_t& i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = byte(i);
    // The lead byte's high bits give the number of bytes that follow; -1 marks a byte that cannot
    // start a sequence, such as a stray continuation byte.
    const int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
    if (extra == 0) {
        ++i;
        return c;
    }
    // The last byte of the sequence must still lie inside the string, or the loop below would read
    // past its end.
    if (extra < 0 || i + static_cast<std::size_t>(extra) >= s.size()) {
        ++i;
        return U'\uFFFD';
    }
    // The mask keeps the lead byte's payload: 0x1F, 0x0F or 0x07 for one, two or three following
    // bytes. For C3 A9, 0xC3 gives 3, and (3 << 6) | 0x29 is U+00E9.
    char32_t cp = c & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        const unsigned char n = byte(i + static_cast<std::size_t>(k));
        if ((n & 0xC0) != 0x80) {
            ++i;
            return U'\uFFFD';
        }
        cp = (cp << 6) | (n & 0x3F);
    }
    i += static_cast<std::size_t>(extra) + 1;
    return cp;
}

}  // namespace

// The previous character is carried across run boundaries, so a change of colour inside a word
// does not lose the kerning; a change of weight does.
void TextLayout::Decode(const Font& font, const std::vector<TextRun>& runs) {
    chars_.clear();
    char32_t previous = 0;
    bool previousBold = false;
    for (std::size_t r = 0; r < runs.size(); ++r) {
        const TextStyle& style = runs[r].style;
        const float scale = style.size / Font::kBaseSize;
        for (std::size_t i = 0; i < runs[r].text.size();) {
            const char32_t cp = NextCodepoint(runs[r].text, i);
            float advance = cp == U'\n' ? 0.0f : font.GetGlyph(cp, style.bold).advance * scale;
            if (previous && previous != U'\n' && previousBold == style.bold)
                advance += font.Kerning(previous, cp, style.bold, style.size);
            chars_.push_back({cp, static_cast<std::uint16_t>(r), advance});
            previous = cp;
            previousBold = style.bold;
        }
    }
}

// Yields at least one line even for empty text, which then has the first run's height. Text "a\n"
// gives two lines, [0, 1) and the empty [2, 2).
void TextLayout::BreakLines(const std::vector<TextRun>& runs, const TextLayoutSettings& settings) {
    lines_.clear();
    const float limit = settings.rect.width;
    std::size_t begin = 0;
    const std::size_t n = chars_.size();
    const float baseSize = runs.empty() ? 0.0f : runs.front().style.size;
    auto close = [&](std::size_t lineBegin, std::size_t lineEnd) {
        std::size_t end = lineEnd;
        while (end > lineBegin && chars_[end - 1].codepoint == U' ') --end;
        Line line{lineBegin, end, 0.0f, 0.0f};
        for (std::size_t k = lineBegin; k < end; ++k) {
            line.width += chars_[k].advance;
            line.size = std::max(line.size, runs[chars_[k].run].style.size);
        }
        // An empty line between two '\n' takes its height from the style of its own '\n'; past the
        // end of the text the first run's size stands in.
        if (line.size == 0.0f) line.size = lineBegin < n ? runs[chars_[lineBegin].run].style.size : baseSize;
        lines_.push_back(line);
    };
    while (begin <= n) {
        float x = 0.0f;
        std::size_t i = begin, lastBreak = begin;  // lastBreak: first character after a space
        bool broke = false;
        for (; i < n; ++i) {
            const Char& c = chars_[i];
            if (c.codepoint == U'\n') break;
            if (c.codepoint == U' ') {
                x += c.advance;
                lastBreak = i + 1;
                continue;
            }
            // Spaces never start a wrap, as they are trimmed at the line's end. The test i > begin
            // lets a character wider than the limit have its own line; without it the loop would
            // never advance. With advances of 10 and a limit of 35, "ab cd" overflows at 'c' (40),
            // breaks at index 3 and leaves "ab", 20 wide.
            if (settings.wrap && x + c.advance > limit && i > begin) {
                const std::size_t at = lastBreak > begin ? lastBreak : i;
                close(begin, at);
                begin = at;
                broke = true;
                break;
            }
            x += c.advance;
        }
        if (broke) {
            while (begin < n && chars_[begin].codepoint == U' ') ++begin;  // a wrapped line starts at a word
            continue;
        }
        close(begin, i);
        if (i >= n) break;
        begin = i + 1;  // past the '\n'
        if (begin == n) {
            close(begin, begin);  // a text ending in '\n' has an empty last line
            break;
        }
    }
}

void TextLayout::Layout(const Font& font, const std::vector<TextRun>& runs,
                        const TextLayoutSettings& settings) {
    glyphs_.clear();
    Decode(font, runs);
    BreakLines(runs, settings);
    width_ = 0.0f;
    height_ = 0.0f;
    // The total height has to be known before any glyph is placed, because vertical alignment
    // shifts the first line by it.
    for (const Line& line : lines_) {
        width_ = std::max(width_, line.width);
        height_ += font.lineHeight(line.size) * settings.lineSpacing;
    }
    const Rect& r = settings.rect;
    // Y grows upwards, so lines start at yMax and step down. With yMax 100, height 100 and 40 of
    // text, middle alignment starts at 100 - 60 * 0.5 = 70. Text taller than the rectangle makes
    // the difference negative and sticks out evenly above and below when centred.
    float top = r.yMax() - (r.height - height_) * VerticalFractionFromTop(settings.alignment);
    const float alignX = HorizontalFraction(settings.alignment);
    for (const Line& line : lines_) {
        // The largest size on the line sets the baseline, so smaller runs sit on it too.
        const float baseline = top - font.ascent(line.size);
        float x = r.x + (r.width - line.width) * alignX;
        for (std::size_t k = line.begin; k < line.end; ++k) {
            const Char& c = chars_[k];
            const TextStyle& style = runs[c.run].style;
            x += c.advance;
            if (c.codepoint == U' ') continue;
            const Glyph& g = font.GetGlyph(c.codepoint, style.bold);
            const float s = style.size / Font::kBaseSize;
            // The advance was added first so that kerning applies before the glyph; step back to its pen.
            const float pen = x - g.advance * s;
            glyphs_.push_back({{pen + g.box.x * s, baseline + g.box.y * s, g.box.width * s, g.box.height * s},
                               g.uv,
                               style.color,
                               style.size});
        }
        top -= font.lineHeight(line.size) * settings.lineSpacing;
    }
}

}  // namespace engine
