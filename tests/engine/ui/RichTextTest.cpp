/*
 * Parses small markup strings against one base style and compares the resulting runs with the
 * expected text, colour, boldness and size. Well-formed tags restyle the text they enclose, while
 * malformed ones come back as literal characters. Colour names and hex codes are also checked
 * directly, through a lookup whose result is optional. The last test fills the same vector twice,
 * to show that a second parse leaves nothing of the first.
 */
#include <gtest/gtest.h>

#include "engine/ui/RichText.h"

using engine::Color;
using engine::RichText;
using engine::TextRun;
using engine::TextStyle;

namespace {

const Color kRed{1, 0, 0, 1};
const Color kOrange = Color::FromRgba32(0xFFA500FF);
const TextStyle kBase{Color::White(), false, 20.0f};

// The defaults repeat the boldness and size of kBase, so a row names only what its markup changes.
// Keep the two in step: a new size in kBase alone would break the rows that rely on 20.
TextStyle With(Color c, bool bold = false, float size = 20.0f) {
    return {c, bold, size};
}

}  // namespace

TEST(RichText, ParsesMarkupIntoStyledRuns) {
    struct Case {
        const char* input;
        std::vector<TextRun> runs;
    };
    const Color white = Color::White();
    // A nested tag changes one property and inherits the others: in the a, b, c, d row, "c" is
    // bold, red and 30 high at once. Literal text joins its neighbours of equal style, so
    // "<b>never closed" is one run, not two.
    const std::vector<Case> cases = {
        {"plain", {{"plain", kBase}}},
        {"37<color=orange>m</color>", {{"37", kBase}, {"m", With(kOrange)}}},
        {"<color=#FF0000>R</color>", {{"R", With(kRed)}}},
        {"<color=#00ff0080>G</color>", {{"G", With({0, 1, 0, 128.0f / 255.0f})}}},
        {"<b>bold</b> text", {{"bold", With(white, true)}, {" text", kBase}}},
        {"<size=40>big</size>", {{"big", With(white, false, 40)}}},
        {"<b>a<color=red>b<size=30>c</size></color></b>d",
         {{"a", With(white, true)}, {"b", With(kRed, true)}, {"c", With(kRed, true, 30)}, {"d", kBase}}},
        {"<color=red>a<color=orange>b</color>c</color>",
         {{"a", With(kRed)}, {"b", With(kOrange)}, {"c", With(kRed)}}},
        {"<color=\"red\">q</color>", {{"q", With(kRed)}}},
        {"<COLOR=red>x</COLOR>", {{"<COLOR=red>x</COLOR>", kBase}}},  // tag names are lower case
        {"<color=Orange>o</color>", {{"o", With(kOrange)}}},          // colour names are not
        // Malformed markup is shown as typed.
        {"<color=nocolor>x</color>", {{"<color=nocolor>x</color>", kBase}}},
        {"<color=#12345>x</color>", {{"<color=#12345>x</color>", kBase}}},
        {"<color=#GG0000>x</color>", {{"<color=#GG0000>x</color>", kBase}}},
        {"<b>never closed", {{"<b>never closed", kBase}}},
        {"closed only</b>", {{"closed only</b>", kBase}}},
        {"<size=0>x</size>", {{"<size=0>x</size>", kBase}}},
        {"<size=abc>x</size>", {{"<size=abc>x</size>", kBase}}},
        {"a < b > c", {{"a < b > c", kBase}}},
        {"<b", {{"<b", kBase}}},
        {"<i>x</i>", {{"<i>x</i>", kBase}}},
        {"<<b>x</b>", {{"<", kBase}, {"x", With(white, true)}}},
        // A closing tag closes its own kind; the unclosed inner tag stays literal.
        {"<b>a<color=red>b</b>", {{"a<color=red>b", With(white, true)}}},
        {"<b><color=red>x</b></color>", {{"<color=red>x", With(white, true)}, {"</color>", kBase}}},
        {"", {}},
    };
    for (const Case& c : cases) {
        // The input is printed on failure because the table has no other label for a row.
        EXPECT_EQ(RichText::Parse(c.input, kBase), c.runs) << c.input;
    }
}

TEST(RichText, NamedColoursIncludeTheUsualOnes) {
    EXPECT_EQ(RichText::ParseColor("orange"), kOrange);
    EXPECT_EQ(RichText::ParseColor("red"), kRed);
    EXPECT_EQ(RichText::ParseColor("lime"), (Color{0, 1, 0, 1}));
    EXPECT_EQ(RichText::ParseColor("yellow"), (Color{1, 1, 0, 1}));
    EXPECT_EQ(RichText::ParseColor("grey"), RichText::ParseColor("gray"));
    EXPECT_FALSE(RichText::ParseColor("").has_value());
    EXPECT_FALSE(RichText::ParseColor("#").has_value());
}

TEST(RichText, ReparsingReusesTheRunsInPlace) {
    std::vector<TextRun> runs;
    RichText::Parse("<b>a</b>b<b>c</b>", kBase, runs);
    ASSERT_EQ(runs.size(), 3u);
    // One run replaces three, so a parse that appended would leave four, and one that only
    // overwrote the front would leave three.
    RichText::Parse("x", kBase, runs);
    EXPECT_EQ(runs, (std::vector<TextRun>{{"x", kBase}}));
}
