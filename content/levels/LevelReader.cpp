/*
 * Reads a level file into LevelData and checks each value on the way. ReadLevelFile loads the
 * text, ReadLevelText parses it as JSON, and Reader walks the document section by section.
 * Problems are recorded in the shared JsonFields and do not throw, so reading continues with
 * whatever values are at hand. The result holds a level only if nothing was recorded by the end;
 * otherwise it holds the message.
 */
#include "content/levels/LevelReader.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>

#include "content/levels/JsonFields.h"

namespace content {

namespace {

using Field = JsonFields::Field;

// Bounds angles in both directions, so a full turn either way is accepted.
constexpr float kMaxAngle = 360.0f;
// The rider needs this much tube past the finish to slow down and dance.
constexpr float kRunOut = 40.0f;

// Serves one document. Besides the level it fills, it keeps the palettes and the tube's length,
// which later sections are checked against. It holds only a reference to the JsonFields, which
// must outlive it.
class Reader {
  public:
    explicit Reader(JsonFields& fields) : f_(fields) {}

    // The order matters: palettes before the tube that names them, the tube before everything
    // measured against its length, and the finish before the spawn that must lie ahead of it. The
    // order of keys in the file plays no part, as members are looked up by name.
    LevelData Read(const Field& root) {
        LevelData level;
        f_.Object(root, "a level",
                  {"$schema", "title", "handEdited", "palettes", "tube", "spawn", "finish", "finishCamera",
                   "finishPlayer", "obstacles", "walls", "coins", "reactions", "neons", "decorations"});
        // Optional, and read only to be checked; the value is not kept.
        if (const Field schema = JsonFields::Member(root, "$schema"); schema.value) f_.Text(schema, 200);
        level.title = f_.Text(JsonFields::Member(root, "title"), 60);
        level.handEdited = f_.Boolean(JsonFields::Member(root, "handEdited"), false);
        ReadPalettes(JsonFields::Member(root, "palettes"));
        ReadTube(JsonFields::Member(root, "tube"), level);
        // Until this line the length is 0, and a depth read against it would have an empty range.
        // Sections that use Depth or ReadPose must come after it.
        length_ = level.TubeLength();
        level.finish = ReadFinish(JsonFields::Member(root, "finish"));
        level.spawn = ReadSpawn(JsonFields::Member(root, "spawn"), level.finish);
        level.finishCamera =
            ReadPose(JsonFields::Member(root, "finishCamera"), "the camera pose after a win");
        level.finishPlayer =
            ReadPose(JsonFields::Member(root, "finishPlayer"), "the rider's place after a win");
        for (const Field& item : f_.Array(JsonFields::Member(root, "obstacles"), "obstacles", 0, 1000))
            level.obstacles.push_back(ReadObstacle(item));
        for (const Field& item : f_.Array(JsonFields::Member(root, "walls"), "walls", 0, 1000))
            level.walls.push_back(ReadWall(item));
        for (const Field& item : f_.Array(JsonFields::Member(root, "coins"), "coin groups", 0, 1000))
            level.coins.push_back(ReadCoins(item));
        for (const Field& item :
             f_.Array(JsonFields::Member(root, "reactions"), "reaction triggers", 0, 1000))
            level.reactions.push_back(ReadReaction(item));
        for (const Field& item : f_.Array(JsonFields::Member(root, "neons"), "neon strips", 0, 1000))
            level.neons.push_back(ReadNeon(item));
        for (const Field& item : f_.Array(JsonFields::Member(root, "decorations"), "decorations", 0, 1000))
            level.decorations.push_back(ReadDecoration(item));
        return level;
    }

  private:
    static Field M(const Field& object, std::string_view key) { return JsonFields::Member(object, key); }

    float Depth(const Field& object, float min, float max) { return f_.Number(M(object, "depth"), min, max); }
    // Objects may sit anywhere from the tube's start to its end, both included.
    float Depth(const Field& object) { return Depth(object, 0.0f, length_); }
    float Angle(const Field& object, std::string_view key = "angle") {
        return f_.Number(M(object, key), -kMaxAngle, kMaxAngle, 0.0f);
    }
    // A row of `count` things `spacing` apart from `depth` must end inside the tube.
    void CheckRowEnd(const Field& object, float depth, float spacing, int count) {
        // The last item is count - 1 steps on: 5 coins 4 apart from depth 10 end at 26, not 30.
        const float end = depth + spacing * static_cast<float>(count - 1);
        // After an earlier failure the numbers may be mere defaults, so the end computed from them
        // means nothing and is not reported.
        if (!f_.failed() && end > length_)
            f_.Fail(M(object, "count"), "a row that ends inside the tube (it would end at depth " +
                                            JsonFields::NumberText(end) + ", the tube is " +
                                            JsonFields::NumberText(length_) + " long)");
    }

    void ReadPalettes(const Field& field) {
        // Palette names are free, so the object's own keys are passed as the allowed ones; the
        // call then only checks that this is an object.
        if (!f_.Object(field, "palettes by name", NamesOf(field))) return;
        if (field.value->empty()) f_.Fail(field, "an object with at least one palette");
        for (const auto& [name, value] : field.value->items()) {
            std::vector<engine::Color>& colours = palettes_[name];
            for (const Field& colour : f_.Array(M(field, name), "colours", 1, 16))
                colours.push_back(f_.Colour(colour));
        }
    }
    // The views point at keys stored in the JSON document, so they are valid only while it lives.
    // A missing field or one that is not an object gives an empty list and leaves the complaint to
    // the caller's check.
    static std::vector<std::string_view> NamesOf(const Field& field) {
        std::vector<std::string_view> names;
        if (field.value && field.value->is_object()) {
            for (const auto& [name, value] : field.value->items()) names.push_back(name);
        }
        return names;
    }

    // Segments join end to end in file order. Lengths 40 and 60 give depths 0 and 40 and a tube
    // 100 long.
    void ReadTube(const Field& field, LevelData& level) {
        float depth = 0.0f;
        for (const Field& item : f_.Array(field, "tube segments", 1, 64)) {
            TubeSegmentData segment;
            f_.Object(item, "a tube segment",
                      {"length", "radius", "palette", "defaultColor", "fullColored", "materialIndex"});
            segment.length = f_.Number(M(item, "length"), 1.0f, 5000.0f);
            // The smallest radius, 5.5, keeps the wall outside kRideRadius (5.0), where the
            // rider's board runs.
            segment.radius = f_.Number(M(item, "radius"), 5.5f, 10.0f, 6.0f);
            const Field palette = M(item, "palette");
            segment.paletteName = f_.Text(palette, 40);
            // The lookup waits for a clean state, since after a failure the name may not be what
            // the file says and a second complaint would mislead.
            if (!f_.failed()) {
                const auto found = palettes_.find(segment.paletteName);
                if (found == palettes_.end()) {
                    std::string names;
                    // Lists the known palettes in the message, so that a misspelt name is easy to
                    // correct.
                    for (const auto& [name, colours] : palettes_) names += (names.empty() ? "" : ", ") + name;
                    f_.Fail(palette, "the name of a palette of \"/palettes\" (" + names + ")");
                } else {
                    // The segment gets its own copy because the palettes go away with the Reader.
                    segment.palette = found->second;
                }
            }
            segment.defaultColor = f_.Colour(M(item, "defaultColor"), segment.defaultColor);
            segment.fullColored = f_.Boolean(M(item, "fullColored"), true);
            segment.materialIndex = f_.Integer(M(item, "materialIndex"), 0, kTubeMaterialCount - 1, 0);
            // Stored before the length is added, so it is this segment's start and not its end.
            segment.depth = depth;
            depth += segment.length;
            level.tube.push_back(segment);
        }
    }

    FinishData ReadFinish(const Field& field) {
        FinishData finish;
        if (!f_.Object(field, "the finish trigger", {"depth", "length"})) return finish;
        // Read before the depth, whose upper limit depends on it.
        finish.length = f_.Number(M(field, "length"), 1.0f, 20.0f, finish.length);
        // The limit leaves the run-out after the trigger's far end: a tube of 200 with a trigger 4
        // long allows depths up to 156. The outer max stops the upper limit from dropping below
        // the lower one.
        finish.depth = Depth(field, 10.0f, std::max(10.0f, length_ - kRunOut - finish.length));
        return finish;
    }

    SpawnData ReadSpawn(const Field& field, const FinishData& finish) {
        SpawnData spawn;
        if (!f_.Object(field, "the rider's spawn point", {"depth", "angle"})) return spawn;
        // The rider starts at least 10 ahead of the finish: a finish at 156 allows a spawn from 0
        // to 146. If the finish could not be read its depth is 0, and the max keeps the range
        // valid.
        spawn.depth = Depth(field, 0.0f, std::max(0.0f, finish.depth - 10.0f));
        spawn.angle = Angle(field);
        return spawn;
    }

    PoseData ReadPose(const Field& field, std::string_view what) {
        PoseData pose;
        if (!f_.Object(field, what, {"position", "angles"})) return pose;
        // One range serves all three components. It is set by z, which runs from 0 down to minus
        // the tube's length, with 100 to spare at both ends: a tube of 200 gives -300 to 100.
        pose.position = f_.Vector(M(field, "position"), -(length_ + 100.0f), 100.0f);
        pose.angles = f_.Vector(M(field, "angles"), -kMaxAngle, kMaxAngle, engine::Vector3{0.0f});
        return pose;
    }

    ObstacleData ReadObstacle(const Field& item) {
        ObstacleData o;
        if (!f_.Object(item, "a turning obstacle",
                       {"shape", "depth", "angle", "speedRotate", "customDirection", "direction", "thickness",
                        "count", "length", "gap"}))
            return o;
        // The choice's index is cast straight to the enum, so these words must stay in the order
        // of ObstacleShape.
        o.shape = static_cast<ObstacleShape>(f_.Choice(M(item, "shape"), {"bar", "cross", "blades", "ring"}));
        o.depth = Depth(item);
        o.angle = Angle(item);
        o.speedRotate = f_.Number(M(item, "speedRotate"), -10.0f, 10.0f, o.speedRotate);
        o.customDirection = f_.Boolean(M(item, "customDirection"), false);
        o.direction = f_.Vector(M(item, "direction"), -1.0f, 1.0f, o.direction);
        o.thickness = f_.Number(M(item, "thickness"), 0.1f, 3.0f, o.thickness);
        const bool blades = o.shape == ObstacleShape::Blades;
        const bool ring = o.shape == ObstacleShape::Ring;
        // These three calls reject keys that the shape does not use. The reads after them still
        // run for every shape, and an absent key leaves the default in place.
        OnlyFor(item, "count", blades, "blades");
        OnlyFor(item, "length", blades || ring, "blades and rings");
        OnlyFor(item, "gap", ring, "rings");
        o.count = f_.Integer(M(item, "count"), 1, 8, o.count);
        o.length = f_.Number(M(item, "length"), 0.5f, 5.0f, o.length);
        o.gap = f_.Number(M(item, "gap"), 20.0f, 300.0f, o.gap);
        return o;
    }
    // A key that only some shapes or kinds have.
    void OnlyFor(const Field& item, std::string_view key, bool allowed, std::string_view owners) {
        const Field field = M(item, key);
        if (field.value && !allowed)
            f_.Fail(field.pointer,
                    "no \"" + std::string(key) + "\" here (only " + std::string(owners) + " have one)",
                    "one");
    }

    WallData ReadWall(const Field& item) {
        WallData w;
        if (!f_.Object(item, "a smashable wall", {"depth", "angle", "width", "height"})) return w;
        w.depth = Depth(item);
        w.angle = Angle(item);
        w.width = f_.Number(M(item, "width"), 0.5f, 12.0f, w.width);
        w.height = f_.Number(M(item, "height"), 0.5f, 5.0f, w.height);
        return w;
    }

    CoinGroupData ReadCoins(const Field& item) {
        CoinGroupData c;
        if (!f_.Object(item, "a coin group", {"kind", "depth", "angle", "count", "spacing", "toAngle"}))
            return c;
        // The words follow the order of CoinKind, as the index is cast to it.
        c.kind = static_cast<CoinKind>(f_.Choice(M(item, "kind"), {"single", "line", "arc"}));
        c.depth = Depth(item);
        c.angle = Angle(item);
        const bool row = c.kind != CoinKind::Single;
        OnlyFor(item, "count", row, "lines and arcs");
        OnlyFor(item, "spacing", row, "lines and arcs");
        OnlyFor(item, "toAngle", c.kind == CoinKind::Arc, "arcs");
        // A row must state its count, and at least 2; a single coin keeps the default of 1.
        if (row) c.count = f_.Integer(M(item, "count"), 2, 100);
        // An arc may have spacing 0, since its coins differ in angle. Coins of a line share one
        // angle and would coincide, so they need at least 0.5.
        c.spacing = f_.Number(M(item, "spacing"), c.kind == CoinKind::Arc ? 0.0f : 0.5f, 50.0f, c.spacing);
        // The sweep follows the sign of the difference: 90 to -90 passes through 0, the bottom of
        // the tube.
        if (c.kind == CoinKind::Arc) c.toAngle = Angle(item, "toAngle");
        if (!row) c.spacing = 0.0f;
        // Comes last because it needs the final count and spacing.
        CheckRowEnd(item, c.depth, c.spacing, c.count);
        return c;
    }

    ReactionData ReadReaction(const Field& item) {
        ReactionData r;
        if (!f_.Object(item, "a reaction trigger", {"depth"})) return r;
        r.depth = Depth(item);
        return r;
    }

    NeonStripData ReadNeon(const Field& item) {
        NeonStripData n;
        if (!f_.Object(item, "a neon strip",
                       {"depth", "angle", "lamps", "spacing", "durationEnable", "durationDisable",
                        "colorDisable", "colorEnable"}))
            return n;
        n.depth = Depth(item);
        n.angle = Angle(item);
        n.lamps = f_.Integer(M(item, "lamps"), 1, 64, n.lamps);
        n.spacing = f_.Number(M(item, "spacing"), 0.2f, 20.0f, n.spacing);
        n.durationEnable = f_.Number(M(item, "durationEnable"), 0.0f, 10.0f, n.durationEnable);
        n.durationDisable = f_.Number(M(item, "durationDisable"), 0.0f, 10.0f, n.durationDisable);
        n.colorDisable = f_.Colour(M(item, "colorDisable"), n.colorDisable);
        n.colorEnable = f_.Colour(M(item, "colorEnable"), n.colorEnable);
        // The same rule as for coin rows: 8 lamps 1.2 apart from depth 95 end at 103.4, too far
        // for a tube of 100. The message gives the number of lamps instead of the end depth.
        if (!f_.failed() && n.depth + n.spacing * static_cast<float>(n.lamps - 1) > length_)
            f_.Fail(M(item, "lamps").pointer, "a strip that ends inside the tube",
                    std::to_string(n.lamps) + " lamps");
        return n;
    }

    DecorationData ReadDecoration(const Field& item) {
        DecorationData d;
        if (!f_.Object(item, "a decoration", {"kind", "depth", "angle", "length", "radius", "color"}))
            return d;
        // The words follow the order of DecorationKind, as the index is cast to it.
        d.kind = static_cast<DecorationKind>(f_.Choice(M(item, "kind"), {"pipe", "ring"}));
        d.depth = Depth(item);
        d.angle = Angle(item);
        OnlyFor(item, "length", d.kind == DecorationKind::Pipe, "pipes");
        d.length = f_.Number(M(item, "length"), 0.5f, 50.0f, d.length);
        d.radius = f_.Number(M(item, "radius"), 0.05f, 1.0f, d.radius);
        d.color = f_.Colour(M(item, "color"), d.color);
        return d;
    }

    JsonFields& f_;
    // The transparent comparator allows lookups by string view without building a string.
    std::map<std::string, std::vector<engine::Color>, std::less<>> palettes_;
    float length_ = 0.0f;
};

// "line 3, column 7" of a byte offset, counting from 1.
std::string Position(std::string_view text, std::size_t byte) {
    std::size_t line = 1, column = 1;
    for (std::size_t i = 0; i < byte && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

}  // namespace

// Here `file` only labels the messages; nothing is opened. The size is checked before parsing, so
// an oversized text never reaches the parser.
LevelReadResult ReadLevelText(std::string_view text, const std::string& file) {
    JsonFields fields(file);
    if (text.size() > kMaxLevelFileBytes) {
        fields.Fail("", "a file of at most " + std::to_string(kMaxLevelFileBytes) + " bytes",
                    std::to_string(text.size()) + " bytes");
        return {std::nullopt, fields.error()};
    }
    JsonFields::Json document;
    // The parse error type derives from the library's general exception, so its handler has to
    // come first or it would never run.
    try {
        document = JsonFields::Json::parse(text);
    } catch (const JsonFields::Json::parse_error& e) {
        // The parser counts bytes from 1 and Position takes an offset from 0. The test for 0 keeps
        // the unsigned subtraction from wrapping round.
        fields.Fail("", "valid JSON", "a syntax error at " + Position(text, e.byte == 0 ? 0 : e.byte - 1));
        return {std::nullopt, fields.error()};
    } catch (const JsonFields::Json::exception& e) {
        // Such as a number too large for a double; the library's own "[json.exception...] " tag is dropped.
        const std::string what = e.what();
        const std::size_t tag = what.find("] ");
        fields.Fail("", "valid JSON", tag == std::string::npos ? what : what.substr(tag + 2));
        return {std::nullopt, fields.error()};
    }
    LevelData level = Reader(fields).Read(JsonFields::Root(document));
    // A level read with any failure may hold defaults or half-filled lists, so it is dropped here
    // and only the message goes out.
    if (fields.failed()) return {std::nullopt, fields.error()};
    return {std::move(level), {}};
}

LevelReadResult ReadLevelFile(const std::string& path) {
    // Binary mode keeps line endings untouched, so the size check and error positions refer to the
    // file's real bytes.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        JsonFields fields(path);
        fields.Fail("", "a readable file", std::strerror(errno));
        return {std::nullopt, fields.error()};
    }
    std::ostringstream text;
    // An empty file gives an empty text, which the parser then refuses as a syntax error.
    text << in.rdbuf();
    return ReadLevelText(text.str(), path);
}

}  // namespace content
