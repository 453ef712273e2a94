/*
 * Reads the generator's JSON file into GeneratorParameters, going from worlds to their looks and
 * levels, with small converters for colours, ranges and shapes. The converters throw plain
 * messages that know nothing of their place in the file; ReadGeneratorParameters keeps track of
 * the world and level being read and adds it, with the path, to whatever was thrown. A bad file
 * therefore gives an exception and no partly filled result.
 */
#include "tools/levelgen/GeneratorParameters.h"

#include <fstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace levelgen {

namespace {

using Json = nlohmann::ordered_json;

// The file gives no alpha; a list of four numbers is refused and every colour is opaque.
engine::Color ColourOf(const Json& value) {
    const auto c = value.get<std::vector<float>>();
    if (c.size() != 3) throw std::runtime_error("a colour is [r, g, b]");
    return {c[0], c[1], c[2], 1.0f};
}

std::vector<engine::Color> ColoursOf(const Json& value) {
    std::vector<engine::Color> colours;
    for (const Json& c : value) colours.push_back(ColourOf(c));
    return colours;
}

// Equal ends are accepted and give a fixed value: [2, 2] passes, [3, 2] throws.
Range RangeOf(const Json& value) {
    const auto r = value.get<std::vector<float>>();
    if (r.size() != 2 || r[0] > r[1]) throw std::runtime_error("a range is [min, max]");
    return {r[0], r[1]};
}

content::ObstacleShape ShapeOf(const std::string& name) {
    if (name == "bar") return content::ObstacleShape::Bar;
    if (name == "cross") return content::ObstacleShape::Cross;
    if (name == "blades") return content::ObstacleShape::Blades;
    if (name == "ring") return content::ObstacleShape::Ring;
    throw std::runtime_error("unknown shape " + name);
}

// Fields are read with at(), which throws on a missing key, so the defaults in LevelParameters
// never stand in for one left out of the file.
LevelParameters LevelOf(const Json& j) {
    LevelParameters p;
    p.title = j.at("title").get<std::string>();
    p.seed = j.at("seed").get<std::uint64_t>();
    p.seconds = j.at("seconds").get<float>();
    p.gap = RangeOf(j.at("gap"));
    for (const Json& s : j.at("shapes")) p.shapes.push_back(ShapeOf(s.get<std::string>()));
    // The generator draws each gate's shape from this list by index, so it must hold something.
    if (p.shapes.empty()) throw std::runtime_error("a level needs at least one shape");
    p.turn = RangeOf(j.at("turn"));
    p.safeAngle = j.at("safeAngle").get<float>();
    p.doubles = j.at("doubles").get<float>();
    p.coins = j.at("coins").get<float>();
    p.lure = j.at("lure").get<float>();
    p.lureAngle = j.at("lureAngle").get<float>();
    p.walls = j.at("walls").get<int>();
    p.wallOffset = j.at("wallOffset").get<float>();
    return p;
}

WorldLook LookOf(const Json& j) {
    WorldLook look;
    for (const auto& [name, colours] : j.at("palettes").items()) look.palettes[name] = ColoursOf(colours);
    look.segmentPalettes = j.at("segmentPalettes").get<std::vector<std::string>>();
    // The palettes have to be read before this check. The generator looks them up by name with
    // at(), so an unknown name is caught here, where the error can still tell the world.
    for (const std::string& name : look.segmentPalettes)
        if (!look.palettes.count(name)) throw std::runtime_error("no palette " + name);
    look.defaultColor = ColourOf(j.at("defaultColor"));
    look.fullColored = j.at("fullColored").get<bool>();
    look.materialIndex = j.at("materialIndex").get<int>();
    look.neonColor = ColourOf(j.at("neonColor"));
    look.pipeColors = ColoursOf(j.at("pipeColors"));
    if (look.pipeColors.empty()) throw std::runtime_error("no pipe colours");
    return look;
}

}  // namespace

GeneratorParameters ReadGeneratorParameters(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error(path + ": cannot be read");
    GeneratorParameters parameters;
    std::string where = "/";
    try {
        const Json root = Json::parse(in);
        // Other unknown keys are ignored, but this one is refused: cruiseSpeed is a compile-time
        // constant, and a value in the file would have no effect.
        if (root.contains("cruiseSpeed"))
            throw std::runtime_error(
                "cruiseSpeed: the cruising speed is the rider's, in content/rider/RiderTuning.h");
        parameters.levelSeconds = root.at("levelSeconds").get<float>();
        for (const Json& w : root.at("worlds")) {
            WorldParameters world;
            world.name = w.at("name").get<std::string>();
            where = "world " + world.name;
            world.look = LookOf(w.at("look"));
            for (const Json& l : w.at("levels")) {
                where = "world " + world.name + " level " + std::to_string(world.levels.size() + 1);
                // The level joins the list only once it is read, so size() + 1 above is its number
                // counted from one: with two levels read, an error names level 3.
                world.levels.push_back(LevelOf(l));
            }
            parameters.worlds.push_back(std::move(world));
        }
    } catch (const std::exception& e) {
        // JSON errors derive from std::exception too, so parse failures, missing keys and wrong
        // types all leave here as std::runtime_error.
        throw std::runtime_error(path + " (" + where + "): " + e.what());
    }
    return parameters;
}

}  // namespace levelgen
