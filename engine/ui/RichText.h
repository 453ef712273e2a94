#pragma once
// RichText: the markup of labels. Understood tags, nestable:
//   <color=name> … </color>   a named colour (red, orange, lime, …) or #RRGGBB / #RRGGBBAA
//   <b> … </b>                the bold face
//   <size=N> … </size>        font size N (a positive number, at most 500)
// A tag counts only when it is well formed and closed in order; everything else (an unknown or broken tag,
// a closing tag with no opening, an opening tag never closed) is shown literally, as typed. A closing tag
// that skips unclosed inner tags closes its own tag; the skipped ones are shown literally.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

struct TextStyle {
    Color color = Color::White();
    bool bold = false;
    float size = 14.0f;
    bool operator==(const TextStyle&) const = default;
};

struct TextRun {
    std::string text;
    TextStyle style;
    bool operator==(const TextRun&) const = default;
};

class RichText {
  public:
    // Runs of text in one style each, in order; neighbours always differ in style. Reuses `out`'s storage.
    static void Parse(std::string_view text, const TextStyle& base, std::vector<TextRun>& out);
    static std::vector<TextRun> Parse(std::string_view text, const TextStyle& base);
    // One run of the whole text in the base style (labels with markup switched off).
    static void Plain(std::string_view text, const TextStyle& base, std::vector<TextRun>& out);
    // A colour name (case-insensitive) or #RRGGBB / #RRGGBBAA; empty when it is neither.
    static std::optional<Color> ParseColor(std::string_view value);
};

}  // namespace engine
