/*
 * Renders a font from two TTF files, saves it as a picture and a JSON description, and checks what
 * comes back when the pair is loaded. The fixture renders and saves before each test, so a test
 * starts from intact files and may overwrite them. One test compares the loaded font with the
 * rendered one value by value; the other damages the files in turn and expects a null font with an
 * error text that gives the cause.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/ui/Font.h"
#include "tests/support/TempDirectory.h"

using engine::Font;

namespace {

// Debian's fonts-dejavu-core, which the build bakes the game's atlas from.
constexpr const char* kRegular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

class FontFilesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        rendered = Font::Load(kRegular, kBold);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can
        // dereference rendered without a check of their own.
        ASSERT_NE(rendered, nullptr) << "fonts-dejavu-core is not installed";
        std::string error;
        ASSERT_TRUE(rendered->Save(png(), json(), error)) << error;
    }
    std::string png() const { return (dir / "font.png").string(); }
    std::string json() const { return (dir / "font.json").string(); }
    nlohmann::json ReadJson() const {
        std::ifstream in(json());
        return nlohmann::json::parse(in);
    }
    // The temporary stream closes at the end of the statement, which flushes the text before a
    // following LoadBaked opens the file.
    void WriteJson(const nlohmann::json& doc) const { std::ofstream(json(), std::ios::trunc) << doc.dump(); }

    testing_support::TempDirectory dir;
    std::unique_ptr<Font> rendered;
};

}  // namespace

TEST_F(FontFilesTest, TheBakedAtlasDrawsExactlyAsTheRenderedOne) {
    std::string error;
    const auto baked = Font::LoadBaked(png(), json(), error);
    ASSERT_NE(baked, nullptr) << error;
    EXPECT_EQ(baked->atlas().format(), engine::Texture::Format::Distance8);
    EXPECT_EQ(baked->atlas().width(), rendered->atlas().width());
    EXPECT_EQ(baked->atlas().height(), rendered->atlas().height());
    EXPECT_EQ(baked->atlas().pixels(), rendered->atlas().pixels());
    EXPECT_EQ(baked->ascent(40), rendered->ascent(40));
    EXPECT_EQ(baked->descent(40), rendered->descent(40));
    EXPECT_EQ(baked->lineHeight(40), rendered->lineHeight(40));
    for (const bool bold : {false, true}) {
        for (const char32_t c : {U'A', U'g', U' ', U'é', U'€', U'✓', U'?'}) {
            const engine::Glyph& a = rendered->GetGlyph(c, bold);
            const engine::Glyph& b = baked->GetGlyph(c, bold);
            // Exact comparisons: a number rounded on its way through the JSON would fail. The
            // label is the code point, so é prints as 233.
            EXPECT_EQ(a.advance, b.advance) << static_cast<int>(c);
            EXPECT_EQ(a.box, b.box) << static_cast<int>(c);
            EXPECT_EQ(a.uv, b.uv) << static_cast<int>(c);
        }
        // Outside the set: the question mark, in both.
        EXPECT_EQ(baked->GetGlyph(U'Ж', bold).uv, rendered->GetGlyph(U'?', bold).uv);
        // DejaVu kerns "AV" and "To"; "xx" is not kerned.
        EXPECT_LT(rendered->Kerning(U'A', U'V', bold, 40), 0.0f);
        // The check above proves that this pair is kerned, so equality cannot come from two zeros.
        EXPECT_EQ(baked->Kerning(U'A', U'V', bold, 40), rendered->Kerning(U'A', U'V', bold, 40));
        EXPECT_EQ(baked->Kerning(U'T', U'o', bold, 40), rendered->Kerning(U'T', U'o', bold, 40));
        EXPECT_EQ(baked->Kerning(U'x', U'x', bold, 40), 0.0f);
    }
}

TEST_F(FontFilesTest, DamagedFilesAreRefusedWithTheReason) {
    const nlohmann::json good = ReadJson();
    // Works on a copy of the good description, so a case carries just the one change made to it.
    const auto with = [&good](const std::function<void(nlohmann::json&)>& change) {
        nlohmann::json doc = good;
        change(doc);
        return doc;
    };
    struct Case {
        const char* what;
        nlohmann::json doc;
        const char* reason;
    };
    const Case cases[] = {
        {"not an object", nlohmann::json::array(), "is not a font atlas description"},
        {"no glyphs", with([](auto& d) { d.erase("glyphs"); }), "is not a font atlas description"},
        {"another spread", with([](auto& d) { d["spread"] = 4; }), "another size or spread"},
        {"another size", with([](auto& d) { d["baseSize"] = 32; }), "another size or spread"},
        {"a short glyph", with([](auto& d) { d["glyphs"][0].erase(10); }),
         "has a glyph that is not 11 numbers"},
        {"a glyph off the texture", with([](auto& d) { d["glyphs"][0][7] = 1.5; }),
         "lies outside the texture"},
        {"a text kerning", with([](auto& d) { d["kerning"][0][3] = "x"; }),
         "kerning pair that is not 4 numbers"},
        {"no question mark", with([](auto& d) {
             // Entries whose first number is 63, the code of '?', are left out, so none remains
             // for either weight.
             nlohmann::json kept = nlohmann::json::array();
             for (const auto& g : d["glyphs"])
                 if (g[0] != static_cast<int>('?')) kept.push_back(g);
             d["glyphs"] = kept;
         }),
         "has no question mark"},
    };
    for (const Case& c : cases) {
        WriteJson(c.doc);
        engine::LogCapture log;  // the missing question mark is also logged
        // A new string per case keeps an earlier message from satisfying the checks below.
        std::string error;
        EXPECT_EQ(Font::LoadBaked(png(), json(), error), nullptr) << c.what;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
        EXPECT_NE(error.find(json()), std::string::npos) << c.what << ": " << error;
    }

    // The good description goes back first, so that the picture is the one thing wrong in the next
    // load.
    WriteJson(good);
    std::ofstream(png(), std::ios::trunc) << "not a picture";
    std::string error;
    EXPECT_EQ(Font::LoadBaked(png(), json(), error), nullptr);
    EXPECT_NE(error.find("cannot decode '" + png() + "'"), std::string::npos) << error;
    // The picture is still damaged and error still holds the decode message, so finding "cannot
    // read" shows that this call reported the missing description.
    EXPECT_EQ(Font::LoadBaked(png(), (dir / "missing.json").string(), error), nullptr);
    EXPECT_NE(error.find("cannot read"), std::string::npos) << error;
}
