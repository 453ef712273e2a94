/*
 * Checks glyph lookup, line breaking, alignment and size markup on the default font, and then font
 * loading from memory. The layout tests go through Lay, which parses the markup and lays it out in
 * a rectangle; they then look at line counts, extents and glyph quads. The loading test builds
 * small fonts with chosen glyph sizes and expects those that cannot fit the atlas, or are cut
 * short, to give null.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/ui/Font.h"
#include "engine/ui/TextLayout.h"
#include "tests/support/TinyFont.h"

using engine::Font;
using engine::Rect;
using engine::RichText;
using engine::TextAnchor;
using engine::TextLayout;
using engine::TextStyle;

namespace {

class TextLayoutTest : public ::testing::Test {
  protected:
    void SetUp() override {
        font = Font::Default();
        ASSERT_NE(font, nullptr) << "fonts-dejavu-core is not installed";
    }
    TextLayout Lay(const char* text, Rect rect, TextAnchor alignment = TextAnchor::UpperLeft,
                   bool wrap = true) {
        TextLayout layout;
        // Text starts white, not bold and at size 40, so the widths and heights expected by the
        // tests hold for that size unless markup changes it.
        layout.Layout(*font, RichText::Parse(text, TextStyle{engine::Color::White(), false, 40.0f}),
                      {rect, alignment, wrap, 1.0f});
        return layout;
    }
    const Font* font = nullptr;
};

}  // namespace

TEST_F(TextLayoutTest, TheAtlasIsADistanceFieldWithEveryPrintableCharacter) {
    EXPECT_EQ(font->atlas().format(), engine::Texture::Format::Distance8);
    const engine::Glyph& a = font->GetGlyph(U'A', false);
    const engine::Glyph& boldA = font->GetGlyph(U'A', true);
    EXPECT_GT(boldA.advance, a.advance);
    EXPECT_NE(a.uv, boldA.uv);
    // Outside the set: the question mark stands in.
    EXPECT_EQ(font->GetGlyph(U'\u4E00', false).uv, font->GetGlyph(U'?', false).uv);
    // The centre of an 'l' stem is inside (above 0.5); the cell's corner is outside.
    const engine::Glyph& l = font->GetGlyph(U'l', false);
    // A distance field has one byte per pixel, so the index is row * w + column with no factor of
    // four. The outline lies near 128, half of 255.
    const auto& px = font->atlas().pixels();
    const int w = font->atlas().width(), h = font->atlas().height();
    const int cx = static_cast<int>((l.uv.x + l.uv.width * 0.5f) * w);
    const int cy = static_cast<int>((l.uv.y + l.uv.height * 0.5f) * h);
    EXPECT_GT(px[static_cast<std::size_t>(cy * w + cx)], 128);
    // The row is cut to a whole number before it is multiplied by w; a leftover half row would
    // otherwise shift the index by half a line.
    EXPECT_LT(px[static_cast<std::size_t>(static_cast<int>(l.uv.y * h) * w + static_cast<int>(l.uv.x * w))],
              20);
}

TEST_F(TextLayoutTest, WrapsAtWordsAndKeepsEveryLineInsideTheWidth) {
    const Rect rect{0, 0, 300, 400};
    const TextLayout layout = Lay("the quick brown fox jumps over the lazy dog", rect);
    EXPECT_GT(layout.lineCount(), 2);
    EXPECT_LE(layout.width(), 300.0f);
    for (const auto& g : layout.glyphs()) EXPECT_LE(g.quad.xMax(), 300.0f + 4.0f);  // glyph ink may overhang
    // Unwrapped it is one line, wider than the rectangle.
    const TextLayout single =
        Lay("the quick brown fox jumps over the lazy dog", rect, TextAnchor::UpperLeft, false);
    EXPECT_EQ(single.lineCount(), 1);
    EXPECT_GT(single.width(), 300.0f);
    // Spaces make no quads.
    EXPECT_EQ(single.glyphs().size(), 35u);
}

TEST_F(TextLayoutTest, BreaksAWordLongerThanTheLineAndHonoursNewlines) {
    // With no space to break at, the lines can only come from splitting the word itself.
    EXPECT_GE(Lay("WWWWWWWWWWWW", {0, 0, 100, 400}).lineCount(), 3);
    // The blank line between the two newlines counts, giving "a", "b", an empty line and "c".
    EXPECT_EQ(Lay("a\nb\n\nc", {0, 0, 500, 400}).lineCount(), 4);
    // A newline at the end opens a second, empty line.
    EXPECT_EQ(Lay("a\n", {0, 0, 500, 400}).lineCount(), 2);
    EXPECT_EQ(Lay("", {0, 0, 500, 400}).glyphs().size(), 0u);
}

TEST_F(TextLayoutTest, AlignsLinesInsideTheRectangle) {
    // Centred on the origin with y pointing up, so upper text has positive y, lower text negative,
    // and centred text lies around 0.
    const Rect rect{-200, -100, 400, 200};
    // Joins the quads into one box, starting from the first, so the layout must hold at least one
    // glyph.
    auto bounds = [](const TextLayout& l) {
        Rect b = l.glyphs().front().quad;
        for (const auto& g : l.glyphs()) {
            b = Rect::MinMax(glm::min(b.min(), g.quad.min()), glm::max(b.max(), g.quad.max()));
        }
        return b;
    };
    const Rect left = bounds(Lay("Hi", rect, TextAnchor::UpperLeft));
    const Rect centre = bounds(Lay("Hi", rect, TextAnchor::MiddleCenter));
    const Rect right = bounds(Lay("Hi", rect, TextAnchor::LowerRight));
    EXPECT_NEAR(left.x, -200.0f, 6.0f);
    EXPECT_NEAR(centre.center().x, 0.0f, 4.0f);
    EXPECT_NEAR(right.xMax(), 200.0f, 6.0f);
    EXPECT_GT(left.yMax(), 60.0f);
    EXPECT_NEAR(centre.center().y, 0.0f, 12.0f);
    EXPECT_LT(right.y, -60.0f);
}

TEST_F(TextLayoutTest, SizeMarkupScalesGlyphsAndTheLine) {
    const TextLayout small = Lay("x", {0, 0, 500, 400});
    const TextLayout big = Lay("<size=80>x</size>", {0, 0, 500, 400});
    // Size 80 against the default 40 gives the factor of two, for the quad here and for the line
    // height below.
    EXPECT_NEAR(big.glyphs()[0].quad.width, 2.0f * small.glyphs()[0].quad.width, 0.01f);
    EXPECT_NEAR(big.height(), 2.0f * small.height(), 0.01f);
}

TEST(FontLoading, AGlyphLargerThanTheAtlasIsRefusedAndAnOrdinaryOneIsTaken) {
    const std::vector<unsigned char> ordinary = testing_support::TinyFont(500, 700);
    const auto font = Font::FromMemory(ordinary, ordinary, "ordinary", "ordinary-bold");
    ASSERT_NE(font, nullptr);
    const engine::Glyph& mark = font->GetGlyph(U'?', false);
    EXPECT_NEAR(mark.advance, 24.0f, 0.01f);  // 500 units at 48 pixels per 1,000
    // The box is wider than the advance because the distance field needs kSpread pixels of margin
    // on both sides; the tolerance leaves room for whole-pixel rounding.
    EXPECT_NEAR(mark.box.width, 24.0f + 2 * Font::kSpread, 2.0f);
    // Compares addresses: the fallback hands out the very same glyph, not an equal copy.
    EXPECT_EQ(&font->GetGlyph(U'x', true), &font->GetGlyph(U'?', true)) << "characters it lacks fall back";

    // 30,000 units are 1,440 pixels: wider than the 1,024-pixel atlas.
    const std::vector<unsigned char> wide = testing_support::TinyFont(30000, 500);
    engine::LogCapture log;
    EXPECT_EQ(Font::FromMemory(wide, ordinary, "wide", "ordinary-bold"), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "'wide' has a glyph for U+003F of"))
        << log.lines().size();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "larger than the 1024 × 4096 atlas"));

    // 30,000 units at 16 units per em are 90,000 pixels a side: refused before FreeType would make a field
    // of gigapixels.
    const std::vector<unsigned char> huge = testing_support::TinyFont(30000, 30000, 16);
    EXPECT_EQ(Font::FromMemory(huge, ordinary, "huge", "ordinary-bold"), nullptr);
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "'huge' has a glyph for U+003F of 90012 × 90012 pixels"));

    // The first 100 bytes of a good font, so the data starts correctly but breaks off.
    std::vector<unsigned char> cut(ordinary.begin(), ordinary.begin() + 100);
    EXPECT_EQ(Font::FromMemory(cut, ordinary, "cut", "ordinary-bold"), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "'cut' is not a font this game can draw"));
    EXPECT_EQ(Font::FromMemory({}, ordinary, "empty", "ordinary-bold"), nullptr);
}
