// The level reader: what a good file reads as, and a table of bad files, each refused with one message that
// names the file, the JSON pointer of the field and what was expected there.

#include "content/levels/LevelReader.h"

#include "content/levels/LevelCatalogue.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

namespace {

using content::LevelData;
using Json = nlohmann::ordered_json;

// A small level with one of everything; tube 200 long.
const char* const kGoodLevel = R"({
  "$schema": "../level.schema.json",
  "title": "Test",
  "palettes": {"dusk": [[0.5, 0.2, 1.0], [0.2, 0.9, 1.0, 0.5]], "a/b": [[1, 1, 1]]},
  "tube": [
    {"length": 120, "palette": "dusk"},
    {"length": 80, "radius": 7, "palette": "a/b", "defaultColor": [0, 0, 0], "fullColored": false, "materialIndex": 1}
  ],
  "spawn": {"depth": 2},
  "finish": {"depth": 150},
  "finishCamera": {"position": [0, -2, -180], "angles": [10, 180, 0]},
  "finishPlayer": {"position": [0, -5, -175]},
  "obstacles": [
    {"shape": "bar", "depth": 30, "angle": 90},
    {"shape": "blades", "depth": 60, "angle": -45, "count": 4, "length": 2, "speedRotate": -2,
     "customDirection": true, "direction": [0, 0, 1]},
    {"shape": "ring", "depth": 90, "gap": 80, "thickness": 1}
  ],
  "walls": [{"depth": 40, "angle": 10, "width": 5}],
  "coins": [
    {"kind": "single", "depth": 10, "angle": 5},
    {"kind": "line", "depth": 20, "angle": 0, "count": 3, "spacing": 2},
    {"kind": "arc", "depth": 50, "angle": -30, "toAngle": 30, "count": 3, "spacing": 0}
  ],
  "reactions": [{"depth": 100}],
  "neons": [{"depth": 12, "angle": 120, "lamps": 4, "colorEnable": [1, 0, 1]}],
  "decorations": [{"kind": "pipe", "depth": 5, "angle": 150, "color": [0.2, 0.3, 0.4]}, {"kind": "ring", "depth": 160}]
})";

// Fields the good level leaves out must come back with the reader's defaults, and those it sets
// must come back as written. Values worked out from several fields are checked too: where a
// segment starts, the tube's whole length, the radius at a depth, and the single coins a row
// expands to.
TEST(LevelReaderTest, AGoodFileReadsWithItsValuesAndDefaults) {
    const content::LevelReadResult read = content::ReadLevelText(kGoodLevel, "good.json");
    // ASSERT ends the test on a refusal, because the lines below dereference level; the reader's
    // own message is printed with the failure.
    ASSERT_TRUE(read.level) << read.error;
    EXPECT_TRUE(read.error.empty());
    const LevelData& level = *read.level;
    EXPECT_EQ(level.title, "Test");
    ASSERT_EQ(level.tube.size(), 2u);
    // The first segment sets neither radius nor fullColored, so 6 and true are defaults. Its
    // palette's second colour has a fourth number, which is read as alpha.
    EXPECT_FLOAT_EQ(level.tube[0].radius, 6.0f);
    EXPECT_TRUE(level.tube[0].fullColored);
    EXPECT_EQ(level.tube[0].palette.size(), 2u);
    EXPECT_FLOAT_EQ(level.tube[0].palette[1].a, 0.5f);
    // A segment starts where the one before it ends. The first is 120 long, so the second starts
    // at 120 and the tube ends at 120 + 80 = 200; RadiusAt therefore goes from 6 to 7 between
    // depths 119 and 121.
    EXPECT_FLOAT_EQ(level.tube[1].depth, 120.0f);
    EXPECT_FALSE(level.tube[1].fullColored);
    EXPECT_EQ(level.tube[1].materialIndex, 1);
    EXPECT_FLOAT_EQ(level.TubeLength(), 200.0f);
    EXPECT_FLOAT_EQ(level.RadiusAt(119.0f), 6.0f);
    EXPECT_FLOAT_EQ(level.RadiusAt(121.0f), 7.0f);
    EXPECT_FLOAT_EQ(level.spawn.depth, 2.0f);
    // The finish gives only a depth and finishPlayer only a position, so this length and the zero
    // angles below are defaults.
    EXPECT_FLOAT_EQ(level.finish.length, 4.0f);
    EXPECT_EQ(level.finishCamera.angles, engine::Vector3(10, 180, 0));
    EXPECT_EQ(level.finishPlayer.angles, engine::Vector3(0));

    ASSERT_EQ(level.obstacles.size(), 3u);
    EXPECT_EQ(level.obstacles[0].shape, content::ObstacleShape::Bar);
    EXPECT_FLOAT_EQ(level.obstacles[0].speedRotate, 1.0f) << "the default turn per step";
    EXPECT_FALSE(level.obstacles[0].customDirection);
    EXPECT_EQ(level.obstacles[1].count, 4);
    EXPECT_TRUE(level.obstacles[1].customDirection);
    EXPECT_EQ(level.obstacles[1].direction, engine::Vector3(0, 0, 1));
    EXPECT_FLOAT_EQ(level.obstacles[1].speedRotate, -2.0f);
    EXPECT_FLOAT_EQ(level.obstacles[2].gap, 80.0f);

    // The rows expand in file order: the single coin is index 0, the line of three takes 1 to 3
    // and the arc of three takes 4 to 6. The line's last coin lies at 20 + 2 * 2 = 24. The arc
    // spans 60 degrees in two steps of 30, giving -30, 0 and 30, and its spacing of 0 leaves the
    // last coin at depth 50.
    const std::vector<content::CoinPlacement> coins = level.CoinPlacements();
    ASSERT_EQ(coins.size(), 7u);
    EXPECT_FLOAT_EQ(coins[0].depth, 10.0f);
    EXPECT_FLOAT_EQ(coins[3].depth, 24.0f) << "a line steps along the tube";
    EXPECT_FLOAT_EQ(coins[4].angle, -30.0f);
    EXPECT_FLOAT_EQ(coins[5].angle, 0.0f) << "an arc spreads its coins from angle to toAngle";
    EXPECT_FLOAT_EQ(coins[6].angle, 30.0f);
    EXPECT_FLOAT_EQ(coins[6].depth, 50.0f);
    EXPECT_EQ(level.neons[0].lamps, 4);
    EXPECT_FLOAT_EQ(level.neons[0].durationEnable, 0.3f);
    EXPECT_EQ(level.decorations[1].kind, content::DecorationKind::Ring);
}

// Ties the documented example to the reader: a format change that the README does not follow fails
// here. If the README cannot be opened, the text stays empty and the search for the heading fails
// the test.
TEST(LevelReaderTest, TheReadmesExampleLevelReads) {
    std::ifstream in(content::LevelDirectory() + "/../../README.md");
    const std::string readme(std::istreambuf_iterator<char>(in), {});
    const std::size_t section = readme.find("## Levels");
    ASSERT_NE(section, std::string::npos);
    // Searching from the heading passes over any JSON block earlier in the README. The 8
    // characters skipped below are the opening fence with its newline, so the search for the
    // closing fence cannot match the opening one and the text handed to the reader begins with the
    // JSON itself.
    const std::size_t start = readme.find("```json\n", section);
    ASSERT_NE(start, std::string::npos);
    const std::size_t end = readme.find("```", start + 8);
    const content::LevelReadResult read =
        content::ReadLevelText(readme.substr(start + 8, end - start - 8), "README.md");
    ASSERT_TRUE(read.level) << read.error;
    EXPECT_EQ(read.level->obstacles.size(), 2u);
}

// The good level changed by `edit` (a JSON pointer and the value to put there; a null value removes it).
std::string Edited(const std::string& pointer, const Json& value) {
    // Parsed afresh on each call, so one case's edit does not carry over into the next.
    Json level = Json::parse(kGoodLevel);
    // In a JSON pointer "~1" stands for a slash inside a key, so "/walls/0/a~1b" addresses the key
    // "a/b" of the first wall.
    const Json::json_pointer at(pointer);
    if (value.is_null()) {
        // A member has to be erased through its parent. back() gives the last part as a key
        // string, so the parent must be an object, as it is for "/title", "/finish" and
        // "/coins/1/count".
        level[at.parent_pointer()].erase(at.back());
    } else {
        // Assigning through a pointer creates a member that is missing, which is how the
        // unknown-key cases add theirs.
        level[at] = value;
    }
    return level.dump();
}

// Apart from the few texts written out whole, a case is the good level with a single field
// changed, so the refusal can be traced to that field.
TEST(LevelReaderTest, BadFilesAreRefusedWithOneMessageNamingFileFieldAndExpectation) {
    // The pointer has to match the quoted part of the message exactly, with "" meaning the whole
    // document. The expected text may be just a piece of the message, and shows labels the case in
    // failure output.
    struct Case {
        const char* shows;
        std::string text;
        const char* pointer;
        const char* expected;
    };
    const Json none;  // removes the field
    // Several limits come from the good level's own numbers, so editing kGoodLevel can break cases
    // here. Its tube of 200 bounds a wall's depth, and 100 coins from depth 20 at spacing 2 would
    // end at 20 + 99 * 2 = 218. In the syntax error, two spaces, the key and "[1," fill columns 1
    // to 13 of the second line, so the stray brace stands in column 14.
    const Case cases[] = {
        {"invalid JSON", R"({"title": "x",
  "tube": [1,})",
         "", "expected valid JSON, found a syntax error at line 2, column 14"},
        {"not an object", "[1, 2]", "", "expected an object (a level), found an array of 2"},
        {"missing key", Edited("/title", none), "/title",
         "expected a text of 1 to 60 characters, found nothing"},
        {"a level without a finish", Edited("/finish", none), "/finish",
         "expected an object (the finish trigger), found nothing"},
        {"unknown key", Edited("/speed", 3), "/speed",
         "expected one of the keys $schema, title, handEdited, palettes"},
        {"unknown nested key", Edited("/obstacles/1/rotation", 3), "/obstacles/1/rotation",
         "found an unknown key"},
        {"a key with a slash is escaped in the pointer", Edited("/walls/0/a~1b", 1), "/walls/0/a~1b",
         "found an unknown key"},
        {"wrong type", Edited("/finish/depth", "far"), "/finish/depth",
         "expected a number from 10 to 156, found \"far\""},
        {"out of range", Edited("/obstacles/0/angle", 400), "/obstacles/0/angle",
         "expected a number from -360 to 360, found 400"},
        {"finish too close to the tube's end", Edited("/finish/depth", 157), "/finish/depth",
         "expected a number from 10 to 156, found 157"},
        {"spawn after the finish", Edited("/spawn/depth", 145), "/spawn/depth",
         "expected a number from 0 to 140, found 145"},
        {"depth beyond the tube", Edited("/walls/0/depth", 201), "/walls/0/depth",
         "expected a number from 0 to 200, found 201"},
        {"no tube", Edited("/tube", Json::array()), "/tube", "expected an array of 1 to 64 tube segments"},
        {"unknown palette", Edited("/tube/0/palette", "noon"), "/tube/0/palette",
         "expected the name of a palette of \"/palettes\" (a/b, dusk), found \"noon\""},
        {"empty palette", Edited("/palettes/dusk", Json::array()), "/palettes/dusk",
         "expected an array of 1 to 16 colours"},
        {"bad material index of a partly coloured tube", Edited("/tube/1/materialIndex", 2),
         "/tube/1/materialIndex", "expected a whole number from 0 to 1, found 2"},
        {"colour channel out of range", Edited("/palettes/dusk/0/1", 2), "/palettes/dusk/0/1",
         "expected a number from 0 to 1, found 2"},
        {"colour of two channels", Edited("/neons/0/colorEnable", Json::array({1, 0})),
         "/neons/0/colorEnable", "expected a colour [r, g, b] or [r, g, b, a]"},
        {"fractional count", Edited("/neons/0/lamps", 2.5), "/neons/0/lamps",
         "expected a whole number from 1 to 64, found 2.5"},
        {"unknown shape", Edited("/obstacles/0/shape", "saw"), "/obstacles/0/shape",
         "expected one of \"bar\" \"cross\" \"blades\" \"ring\", found \"saw\""},
        {"a key of another shape", Edited("/obstacles/0/count", 2), "/obstacles/0/count",
         "expected no \"count\" here (only blades have one)"},
        {"a line without its count", Edited("/coins/1/count", none), "/coins/1/count",
         "expected a whole number from 2 to 100, found nothing"},
        {"a coin line running out of the tube", Edited("/coins/1/count", 100), "/coins/1/count",
         "expected a row that ends inside the tube (it would end at depth 218, the tube is 200 long)"},
        {"a direction of two numbers", Edited("/obstacles/1/direction", Json::array({0, 1})),
         "/obstacles/1/direction", "expected an array of 3 numbers [x, y, z]"},
        {"boolean as text", Edited("/obstacles/1/customDirection", "yes"), "/obstacles/1/customDirection",
         "expected true or false, found \"yes\""},
        {"a number too large", R"({"title": 1e999})", "",
         "expected valid JSON, found number overflow parsing '1e999'"},
    };
    for (const Case& c : cases) {
        const content::LevelReadResult read = content::ReadLevelText(c.text, "levels/bad.json");
        EXPECT_FALSE(read.level) << c.shows;
        // The prefix runs on through "expected ", so the cases that look only for "found an
        // unknown key" still need a message that states an expectation.
        const std::string prefix = std::string("levels/bad.json at \"") + c.pointer + "\": expected ";
        // rfind with position 0 can match only at the very start, which makes this a test that the
        // error begins with the prefix.
        EXPECT_EQ(read.error.rfind(prefix, 0), 0u) << c.shows << ": " << read.error;
        EXPECT_NE(read.error.find(c.expected), std::string::npos) << c.shows << ": " << read.error;
        // The first case has a newline in its input, which must not be carried into the message.
        EXPECT_EQ(read.error.find('\n'), std::string::npos) << c.shows << ": one line";
    }
}

TEST(LevelReaderTest, UnreadableAndOversizedFilesAreRefused) {
    const content::LevelReadResult missing = content::ReadLevelFile("/nonexistent/First/01.json");
    EXPECT_FALSE(missing.level);
    // The whole message is compared, including the system's wording for a missing file.
    EXPECT_EQ(
        missing.error,
        "/nonexistent/First/01.json at \"\": expected a readable file, found No such file or directory");

    // One byte over the limit. Spaces alone are not valid JSON either, so getting the size message
    // shows that the length takes precedence over a syntax error.
    const std::string huge(content::kMaxLevelFileBytes + 1, ' ');
    const content::LevelReadResult big = content::ReadLevelText(huge, "big.json");
    EXPECT_FALSE(big.level);
    EXPECT_EQ(big.error, "big.json at \"\": expected a file of at most 1048576 bytes, found 1048577 bytes");

    // Nesting as deep as a file of the largest size allows is read and dropped without running out of stack.
    const std::size_t depth = content::kMaxLevelFileBytes / 2;
    // Half the limit in opening brackets and half in closing ones makes 1048576 characters, the
    // largest text the size check lets through. The outermost array holds a single element, hence
    // "an array of 1" however deep the nesting goes.
    const content::LevelReadResult deep =
        content::ReadLevelText(std::string(depth, '[') + std::string(depth, ']'), "deep.json");
    EXPECT_EQ(deep.error, "deep.json at \"\": expected an object (a level), found an array of 1");
}

}  // namespace
