#pragma once
// The level generator's parameters, all in one file (tools/levelgen/parameters.json): for each world its
// looks and one entry per level saying how hard that level is. Difficulty is in the numbers: gates closer
// together (`gap`), obstacles turning faster (`turn`), less guaranteed room between them (`safeAngle`), more
// gates of two obstacles (`doubles`), and coins and walls set off the safe line
// (`lure`, `lureAngle`, `wallOffset`).

#include <array>
#include <map>
#include <string>
#include <vector>

#include "content/levels/LevelData.h"
#include "content/rider/RiderTuning.h"

namespace levelgen {

struct Range {
    float min = 0.0f;
    float max = 0.0f;
};

struct LevelParameters {
    std::string title;
    std::uint64_t seed = 1;
    // Seconds of riding from the start to the finish at the cruising speed (the start boost makes the ride
    // a little shorter).
    float seconds = 30.0f;
    // Seconds between one gate and the next.
    Range gap;
    std::vector<content::ObstacleShape> shapes;
    // |speedRotate|, degrees per physics step; the direction is drawn.
    Range turn;
    // Degrees of free arc every gate keeps whatever the phases.
    float safeAngle = 90.0f;
    // Share of gates made of two obstacles.
    float doubles = 0.0f;
    // Share of gaps between gates holding coins; of those, the share set `lureAngle` off the line.
    float coins = 0.8f;
    float lure = 0.0f;
    float lureAngle = 0.0f;
    int walls = 0;
    // Walls sit up to this many degrees off the safe line.
    float wallOffset = 0.0f;
};

struct WorldLook {
    std::map<std::string, std::vector<engine::Color>> palettes;
    // The segments take the palettes in this order, round and round.
    std::vector<std::string> segmentPalettes;
    engine::Color defaultColor;
    bool fullColored = true;
    int materialIndex = 0;
    engine::Color neonColor;
    std::vector<engine::Color> pipeColors;
};

struct WorldParameters {
    std::string name;
    WorldLook look;
    std::vector<LevelParameters> levels;
};

struct GeneratorParameters {
    // The rider's cruising speed in units per second: the rider's own tuning, so that the levels are timed
    // for the pace the game rides at.
    static constexpr float cruiseSpeed = content::tuning::kCruiseSpeed;
    // Seconds from a level being built to the rider beginning to move, for the safe line the coins follow
    // (the bot's start, pressing Play at once).
    float levelSeconds = 0.0f;
    std::vector<WorldParameters> worlds;
};

// Throws std::runtime_error naming the file and the field on a bad file.
GeneratorParameters ReadGeneratorParameters(const std::string& path);

}  // namespace levelgen
