#pragma once
// TextLayout: places the glyphs of styled runs inside a rectangle: UTF-8 decoding, kerning, greedy word
// wrapping (a word longer than the line is broken between characters), '\n' line breaks, line heights from
// the largest size on each line, horizontal and vertical alignment. Pure: a Font and numbers in, quads out.

#include <vector>

#include "engine/ui/Font.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

struct PlacedGlyph {
    Rect quad;  // local space of the rectangle the text was laid out in
    Rect uv;
    Color color;
    float size = 0.0f;
};

struct TextLayoutSettings {
    Rect rect;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    float lineSpacing = 1.0f;
};

class TextLayout {
  public:
    // Lays out `runs` into `glyphs` (reusing its storage). Spaces produce no quad.
    void Layout(const Font& font, const std::vector<TextRun>& runs, const TextLayoutSettings& settings);

    const std::vector<PlacedGlyph>& glyphs() const { return glyphs_; }
    int lineCount() const { return static_cast<int>(lines_.size()); }
    // Width of the widest line and the height of all lines (what the text needs).
    float width() const { return width_; }
    float height() const { return height_; }

  private:
    struct Char {
        char32_t codepoint;
        std::uint16_t run;
        float advance;  // including the kerning with the previous character
    };
    struct Line {
        std::size_t begin, end;  // characters [begin, end), trailing spaces excluded
        float width;
        float size;  // the largest size on the line
    };
    void Decode(const Font& font, const std::vector<TextRun>& runs);
    void BreakLines(const std::vector<TextRun>& runs, const TextLayoutSettings& settings);

    std::vector<Char> chars_;
    std::vector<Line> lines_;
    std::vector<PlacedGlyph> glyphs_;
    float width_ = 0.0f, height_ = 0.0f;
};

}  // namespace engine
