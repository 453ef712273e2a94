/*
 * Gathers the level as an ordered list of keys and JSON values, then prints it by hand to get one
 * line per object, a layout the library's own dump does not offer. A helper for each kind of data
 * decides which fields to write, Entry picks the layout of a top-level value and Inline prints
 * what goes on one line. Floats pass through Number and keys keep their insertion order, so the
 * same level gives the same text, which the tool's check mode compares whole.
 */
#include "tools/levelgen/LevelWriter.h"

#include <cmath>
#include <sstream>
#include <vector>

#include <nlohmann/json.hpp>

namespace levelgen {

namespace {

using Json = nlohmann::ordered_json;

// A float as the shortest number that reads back to it: to a thousandth, whole numbers without a point.
Json Number(float value) {
    // Rounded as a double because a widened float shows its error: 0.1f would print as
    // 0.10000000149011612, while 100 / 1000 in double prints as 0.1.
    const double rounded = std::round(static_cast<double>(value) * 1000.0) / 1000.0;
    // The library prints a whole double as 12.0, so whole values go out as integers; the bound
    // keeps the cast well within range. A tiny negative such as -0.0004 rounds to minus zero and
    // comes out as 0.
    if (rounded == std::floor(rounded) && std::fabs(rounded) < 1e9) return static_cast<long long>(rounded);
    return rounded;
}

Json Colour(const engine::Color& c) {
    Json j = Json::array({Number(c.r), Number(c.g), Number(c.b)});
    // An opaque colour takes three numbers; a fourth appears when alpha differs from 1.
    if (c.a != 1.0f) j.push_back(Number(c.a));
    return j;
}

Json Vector(const engine::Vector3& v) {
    return Json::array({Number(v.x), Number(v.y), Number(v.z)});
}

// One line of JSON with a space after every comma and colon.
std::string Inline(const Json& j) {
    // Calls itself for nested values, so a spawn point comes out as {"depth": 0, "angle": 90} and
    // an empty object or array as its bare brackets.
    if (j.is_object()) {
        std::string out = "{";
        bool first = true;
        for (const auto& [key, value] : j.items()) {
            // Dumping the key as JSON gives it quotes and escapes.
            out += (first ? "" : ", ") + Json(key).dump() + ": " + Inline(value);
            first = false;
        }
        return out + "}";
    }
    if (j.is_array()) {
        std::string out = "[";
        for (std::size_t i = 0; i < j.size(); ++i) out += (i ? ", " : "") + Inline(j[i]);
        return out + "]";
    }
    return j.dump();
}

Json Obstacle(const content::ObstacleData& o) {
    // Compared with a default-built obstacle, so the struct's own defaults decide which fields are
    // left out. A reader must fill a missing field with the same default, or the level changes on
    // its way through the file.
    const content::ObstacleData defaults;
    Json j{{"shape", ShapeName(o.shape)},
           {"depth", Number(o.depth)},
           {"angle", Number(o.angle)},
           {"speedRotate", Number(o.speedRotate)}};
    // The direction goes out together with its flag; without the flag it is dropped, whatever it
    // holds.
    if (o.customDirection) {
        j["customDirection"] = true;
        j["direction"] = Vector(o.direction);
    }
    if (o.thickness != defaults.thickness) j["thickness"] = Number(o.thickness);
    // Count for blades and gap for a ring are written even at their defaults, unlike thickness and
    // length.
    if (o.shape == content::ObstacleShape::Blades) j["count"] = o.count;
    const bool reaches = o.shape == content::ObstacleShape::Blades || o.shape == content::ObstacleShape::Ring;
    if (reaches && o.length != defaults.length) j["length"] = Number(o.length);
    if (o.shape == content::ObstacleShape::Ring) j["gap"] = Number(o.gap);
    return j;
}

Json Wall(const content::WallData& w) {
    const content::WallData defaults;
    Json j{{"depth", Number(w.depth)}, {"angle", Number(w.angle)}};
    if (w.width != defaults.width) j["width"] = Number(w.width);
    if (w.height != defaults.height) j["height"] = Number(w.height);
    return j;
}

Json Coins(const content::CoinGroupData& c) {
    // Indexed by the enum's value, so the names must stay in the order of CoinKind, and a new kind
    // needs a name here.
    static constexpr const char* kKinds[] = {"single", "line", "arc"};
    Json j{
        {"kind", kKinds[static_cast<int>(c.kind)]}, {"depth", Number(c.depth)}, {"angle", Number(c.angle)}};
    // A single coin ends here: count, spacing and end angle describe groups.
    if (c.kind == content::CoinKind::Single) return j;
    if (c.kind == content::CoinKind::Arc) j["toAngle"] = Number(c.toAngle);
    j["count"] = c.count;
    j["spacing"] = Number(c.spacing);
    return j;
}

Json Neon(const content::NeonStripData& n) {
    // Braces whose items are all pairs starting with a string become a JSON object rather than an
    // array of arrays.
    return {{"depth", Number(n.depth)},
            {"angle", Number(n.angle)},
            {"lamps", n.lamps},
            {"spacing", Number(n.spacing)},
            {"durationEnable", Number(n.durationEnable)},
            {"durationDisable", Number(n.durationDisable)},
            {"colorDisable", Colour(n.colorDisable)},
            {"colorEnable", Colour(n.colorEnable)}};
}

Json Decoration(const content::DecorationData& d) {
    // Whatever is not a pipe is written as a ring, without angle or length.
    const bool pipe = d.kind == content::DecorationKind::Pipe;
    Json j{{"kind", pipe ? "pipe" : "ring"}, {"depth", Number(d.depth)}};
    if (pipe) {
        j["angle"] = Number(d.angle);
        j["length"] = Number(d.length);
    }
    j["radius"] = Number(d.radius);
    j["color"] = Colour(d.color);
    return j;
}

Json Pose(const content::PoseData& p) {
    return {{"position", Vector(p.position)}, {"angles", Vector(p.angles)}};
}

// "  "key": [\n    item,\n    item\n  ]" for a list of objects; "  "key": value" otherwise.
void Entry(std::ostringstream& out, const std::string& key, const Json& value, bool last) {
    out << "  " << Json(key).dump() << ": ";
    // The first item stands for the whole list. An empty list has no first item and falls through
    // to the last branch, which prints it as [].
    if (value.is_array() && !value.empty() && value.front().is_object()) {
        out << "[\n";
        for (std::size_t i = 0; i < value.size(); ++i)
            out << "    " << Inline(value[i]) << (i + 1 < value.size() ? ",\n" : "\n");
        out << "  ]";
    } else if (value.is_object() && key == "palettes") {
        // Palettes get a line for each name; other objects, such as spawn or finish, stay on one
        // line.
        out << "{\n";
        // Iterating the items gives no position, so it is counted by hand to leave the comma off
        // the last: with two palettes, i is 1 after the first and 2 after the second.
        std::size_t i = 0;
        for (const auto& [name, colours] : value.items())
            out << "    " << Json(name).dump() << ": " << Inline(colours)
                << (++i < value.size() ? ",\n" : "\n");
        out << "  }";
    } else {
        out << Inline(value);
    }
    out << (last ? "\n" : ",\n");
}

template <typename T, typename F>
Json List(const std::vector<T>& items, F each) {
    // Starts as an array because a plain Json is null, which is what an empty list would otherwise
    // print as.
    Json j = Json::array();
    for (const T& item : items) j.push_back(each(item));
    return j;
}

}  // namespace

const char* ShapeName(content::ObstacleShape shape) {
    switch (shape) {
        case content::ObstacleShape::Bar:
            return "bar";
        case content::ObstacleShape::Cross:
            return "cross";
        case content::ObstacleShape::Blades:
            return "blades";
        case content::ObstacleShape::Ring:
            return "ring";
    }
    // Reached only by a value outside the four shapes.
    return "bar";
}

std::string WriteLevel(const content::LevelData& level) {
    std::vector<std::pair<std::string, Json>> entries;
    entries.emplace_back("$schema", "../level.schema.json");
    entries.emplace_back("title", level.title);
    if (level.handEdited) entries.emplace_back("handEdited", true);
    // Segments name their palette, and its colours are stored once, in order of first use:
    // segments using A, B, A give the entries A and B. The first segment with a name supplies the
    // colours, so segments sharing a name must share the palette too.
    Json palettes = Json::object();
    for (const content::TubeSegmentData& s : level.tube)
        if (!palettes.contains(s.paletteName)) palettes[s.paletteName] = List(s.palette, Colour);
    entries.emplace_back("palettes", palettes);
    entries.emplace_back("tube", List(level.tube, [](const content::TubeSegmentData& s) {
                             Json j{{"length", Number(s.length)}};
                             if (s.radius != content::TubeSegmentData{}.radius)
                                 j["radius"] = Number(s.radius);
                             j["palette"] = s.paletteName;
                             j["defaultColor"] = Colour(s.defaultColor);
                             j["fullColored"] = s.fullColored;
                             j["materialIndex"] = s.materialIndex;
                             return j;
                         }));
    entries.emplace_back("spawn",
                         Json{{"depth", Number(level.spawn.depth)}, {"angle", Number(level.spawn.angle)}});
    entries.emplace_back(
        "finish", Json{{"depth", Number(level.finish.depth)}, {"length", Number(level.finish.length)}});
    entries.emplace_back("finishCamera", Pose(level.finishCamera));
    entries.emplace_back("finishPlayer", Pose(level.finishPlayer));
    entries.emplace_back("obstacles", List(level.obstacles, Obstacle));
    entries.emplace_back("walls", List(level.walls, Wall));
    entries.emplace_back("coins", List(level.coins, Coins));
    entries.emplace_back("reactions", List(level.reactions, [](const content::ReactionData& r) {
                             return Json{{"depth", Number(r.depth)}};
                         }));
    entries.emplace_back("neons", List(level.neons, Neon));
    entries.emplace_back("decorations", List(level.decorations, Decoration));
    std::ostringstream out;
    out << "{\n";
    // The order of the entries above is the order in the file; the last one is told so, since JSON
    // allows no trailing comma.
    for (std::size_t i = 0; i < entries.size(); ++i)
        Entry(out, entries[i].first, entries[i].second, i + 1 == entries.size());
    out << "}\n";
    return out.str();
}

}  // namespace levelgen
