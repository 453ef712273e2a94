#pragma once
// A level as its file describes it: plain values in the level's own frame, before anything is built. The
// tube's axis is the z axis; the rider starts near z = 0 and rides toward -z, so a `depth` d is the point
// z = -d. An `angle` (degrees) says where around the tube an object sits: the roll of the rider (about z) at
// which it meets the object, 0 at the bottom of the tube. Read by LevelReader, built by BuildLevel.

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace content {

// One stretch of the tube, following the previous one. Its renderer has two materials: 0 the wall, 1 the
// glowing trim; the tube's colour is drawn from `palette` onto all of them (`fullColored`) or onto
// `materialIndex` only, the others keeping `defaultColor`.
struct TubeSegmentData {
    float length = 0.0f;
    float radius = 6.0f;
    std::string paletteName;
    std::vector<engine::Color> palette;  // never empty
    engine::Color defaultColor{0.2f, 0.16f, 0.35f, 1.0f};
    bool fullColored = true;
    int materialIndex = 0;
    // Where the segment starts along the tube (the sum of the lengths before it).
    float depth = 0.0f;
};
inline constexpr int kTubeMaterialCount = 2;

struct SpawnData {
    float depth = 0.0f;
    float angle = 0.0f;
};

// The finish trigger spans the whole tube from `depth` to `depth + length`.
struct FinishData {
    float depth = 0.0f;
    float length = 4.0f;
};

// A pose in the level's frame: position and Euler angles in degrees.
struct PoseData {
    engine::Vector3 position{0.0f};
    engine::Vector3 angles{0.0f};
};

// Shapes of the turning obstacles. Each turns about the tube's axis (or about `direction`).
//   Bar     one bar across the whole tube through the axis: blocks `angle` and `angle` + 180.
//   Cross   two bars across the tube at right angles: blocks four angles 90 apart from `angle`.
//   Blades  `count` blades reaching `length` in from the wall, evenly spread from `angle`.
//   Ring    a ring on the wall, `length` deep, with one gap of `gap` degrees centred on `angle`.
enum class ObstacleShape { Bar, Cross, Blades, Ring };

struct ObstacleData {
    ObstacleShape shape = ObstacleShape::Bar;
    float depth = 0.0f;
    float angle = 0.0f;
    // Degrees turned per physics step.
    float speedRotate = 1.0f;
    // Turn about `direction` (Euler-angle weights) instead of the obstacle's forward axis.
    bool customDirection = false;
    engine::Vector3 direction{0.0f};
    // Bar width across the tube's wall and along it.
    float thickness = 0.5f;
    int count = 3;        // Blades
    float length = 3.0f;  // Blades and Ring: how far in from the wall
    float gap = 90.0f;    // Ring
};

// A smashable wall: a panel on the tube's wall, `height` in from it, `width` across.
struct WallData {
    float depth = 0.0f;
    float angle = 0.0f;
    float width = 6.0f;
    float height = 3.0f;
};

// Coins on the rider's path: one coin; a line of `count` coins `spacing` apart along the tube; or an arc of
// `count` coins from `angle` to `toAngle`, stepping `spacing` along the tube between coins (0: one ring).
enum class CoinKind { Single, Line, Arc };

struct CoinGroupData {
    CoinKind kind = CoinKind::Single;
    float depth = 0.0f;
    float angle = 0.0f;
    int count = 1;
    float spacing = 4.0f;
    float toAngle = 0.0f;
};

// Where one coin goes, after a group is spread out.
struct CoinPlacement {
    float depth = 0.0f;
    float angle = 0.0f;
};

// A trigger across the whole tube that pops a reaction on the in-game display while riding through it.
struct ReactionData {
    float depth = 0.0f;
};

// A row of `lamps` lamps along the wall, `spacing` apart toward -z from `depth`, lit one after another.
struct NeonStripData {
    float depth = 0.0f;
    float angle = 0.0f;
    int lamps = 8;
    float spacing = 1.2f;
    float durationEnable = 0.3f;
    float durationDisable = 0.3f;
    engine::Color colorDisable{0.05f, 0.08f, 0.12f, 1.0f};
    engine::Color colorEnable{0.2f, 1.0f, 1.0f, 1.0f};
};

// Decorations do not collide. A pipe lies on the wall along the tube; a ring runs around the wall.
enum class DecorationKind { Pipe, Ring };

struct DecorationData {
    DecorationKind kind = DecorationKind::Pipe;
    float depth = 0.0f;
    float angle = 0.0f;
    float length = 4.0f;
    float radius = 0.3f;
    engine::Color color{0.5f, 0.5f, 0.6f, 1.0f};
};

struct LevelData {
    // "First/01": the world's folder and the file's number.
    std::string name;
    std::string title;
    // Tuned by hand after the level generator wrote it: the generator's check leaves it alone.
    bool handEdited = false;
    std::vector<TubeSegmentData> tube;
    SpawnData spawn;
    FinishData finish;
    PoseData finishCamera;
    PoseData finishPlayer;
    std::vector<ObstacleData> obstacles;
    std::vector<WallData> walls;
    std::vector<CoinGroupData> coins;
    std::vector<ReactionData> reactions;
    std::vector<NeonStripData> neons;
    std::vector<DecorationData> decorations;

    float TubeLength() const { return tube.empty() ? 0.0f : tube.back().depth + tube.back().length; }
    // The tube's radius at a depth (the last segment's beyond the end).
    float RadiusAt(float depth) const;
    // Every coin of every group, in file order.
    std::vector<CoinPlacement> CoinPlacements() const;
};

}  // namespace content
