#include "tools/levelgen/LevelGenerator.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <stdexcept>

#include "content/rider/RiderBody.h"
#include "tools/levelgen/Gates.h"
#include "tools/levelgen/ObstacleArcs.h"
#include "tools/levelgen/RideTimeline.h"
#include "tools/levelgen/SafeLine.h"

namespace levelgen {

namespace {

using content::ObstacleShape;

// The level's frame around the ride.
constexpr float kFinishLength = 4.0f;
// After a win the body stands past the finish where the rider comes to rest, and the camera further down
// the tube looks back up it (yaw 0, towards +z) at the dancer's face: the body is turned so that the
// character, standing at its stance angle on the body, faces down the tube (yaw 180).
constexpr float kFinishPlayerAfter = 40.0f;
constexpr float kFinishCameraAfter = 52.0f;
constexpr float kFinishPlayerYaw = 180.0f - content::kRiderStanceYaw - 360.0f;
constexpr float kTubeAfterFinish = 70.0f;
constexpr float kSegmentLength = 210.0f;
// The first gate comes this many seconds into the ride (plus up to half a second).
constexpr float kFirstGate = 2.5f;
// No gate starts closer than this to the finish.
constexpr float kLastGateBeforeFinish = 20.0f;
// A gate's second obstacle follows the first by this many units.
constexpr Range kDoubleSpacing{5.0f, 8.0f};
constexpr int kMaxBlades = 6;
constexpr float kMaxRingGap = 300.0f;
// Coins: how far apart along the tube, how many at most in one group.
constexpr float kCoinSpacing = 4.0f;
constexpr int kMaxCoins = 8;
// Decorations and lamps: every so many units along the tube.
constexpr float kNeonEvery = 100.0f;
constexpr float kPipeEvery = 48.0f;
constexpr int kNeonLamps = 8;
constexpr float kNeonSpacing = 1.2f;

float Round(float value, float unit) {
    return std::round(value / unit) * unit;
}
float R1(float value) {
    return Round(value, 0.1f);
}
// An angle into (-180, 180], to a tenth of a degree.
float Angle(float angle) {
    float a = std::fmod(angle, 360.0f);
    if (a > 180.0f) a -= 360.0f;
    if (a <= -180.0f) a += 360.0f;
    return R1(a);
}

// Uniform numbers from the seed, the same on every standard library.
class Random {
  public:
    explicit Random(std::uint64_t seed) : engine_(seed) {}
    float Uniform(float min, float max) {
        const double unit = static_cast<double>(engine_() >> 11) * 0x1.0p-53;
        return static_cast<float>(min + (max - min) * unit);
    }
    float In(Range r) { return Uniform(r.min, r.max); }
    bool Chance(float p) { return Uniform(0.0f, 1.0f) < p; }
    int Index(std::size_t size) {
        return std::min(static_cast<int>(Uniform(0.0f, static_cast<float>(size))),
                        static_cast<int>(size) - 1);
    }
    float Sign() { return Chance(0.5f) ? -1.0f : 1.0f; }

  private:
    std::mt19937_64 engine_;
};

class Generator {
  public:
    Generator(const GeneratorParameters& g, const WorldParameters& w, const LevelParameters& p)
        : g_(g), w_(w), p_(p), random_(p.seed), timeline_(g.cruiseSpeed) {}

    content::LevelData Make() {
        level_.title = p_.title;
        const float finish = R1(p_.seconds * g_.cruiseSpeed);
        Frame(finish);
        PlaceGates(finish);
        const SafeLine line(level_, timeline_, g_.levelSeconds);
        Pickups(line);
        Decorations(finish);
        return level_;
    }

  private:
    void Frame(float finish) {
        const float total = std::ceil(finish + kTubeAfterFinish);
        const int segments = static_cast<int>(std::ceil(total / kSegmentLength));
        const float length = std::floor(total / static_cast<float>(segments));
        float depth = 0.0f;
        for (int i = 0; i < segments; ++i) {
            content::TubeSegmentData s;
            s.length = i + 1 < segments ? length : total - depth;
            s.paletteName =
                w_.look.segmentPalettes[static_cast<std::size_t>(i) % w_.look.segmentPalettes.size()];
            s.palette = w_.look.palettes.at(s.paletteName);
            s.defaultColor = w_.look.defaultColor;
            s.fullColored = w_.look.fullColored;
            s.materialIndex = w_.look.materialIndex;
            s.depth = depth;
            depth += s.length;
            level_.tube.push_back(s);
        }
        level_.spawn = {0.0f, 0.0f};
        level_.finish = {finish, kFinishLength};
        level_.finishCamera = {{0.0f, -2.5f, -(finish + kFinishCameraAfter)}, {8.0f, 0.0f, 0.0f}};
        level_.finishPlayer = {{0.0f, -5.0f, -(finish + kFinishPlayerAfter)}, {0.0f, kFinishPlayerYaw, 0.0f}};
    }

    // The guaranteed free width of the gate made of the obstacles from `first` on.
    float FreeWidth(std::size_t first) const {
        Gate gate{level_.obstacles[first].depth, level_.obstacles.back().depth, {}};
        for (std::size_t i = first; i < level_.obstacles.size(); ++i)
            gate.obstacles.push_back(&level_.obstacles[i]);
        return GuaranteedFreeWidth(GateArcs(gate, level_, timeline_));
    }

    // Adds an obstacle of `shape` at `depth` shaped so the gate from `first` keeps `room` degrees free; false
    // (and nothing added) when the shape cannot.
    bool AddObstacle(ObstacleShape shape, float depth, float turnSign, std::size_t first, float room) {
        content::ObstacleData o;
        o.shape = shape;
        o.depth = depth;
        o.speedRotate = Round(random_.In(p_.turn), 0.01f) * turnSign;
        // Turned so that, on the safe line's pace, it stands across the way the line comes from: riding
        // on without steering meets it.
        const float arrival = g_.levelSeconds + timeline_.SecondsTo(depth - level_.spawn.depth);
        const float across = shape == ObstacleShape::Ring ? 180.0f : 0.0f;
        o.angle = Angle(lineAngle_ + across + random_.Uniform(-12.0f, 12.0f) - TurnIn(o, arrival));
        level_.obstacles.push_back(o);
        content::ObstacleData& added = level_.obstacles.back();
        switch (shape) {
            case ObstacleShape::Bar:
            case ObstacleShape::Cross:
                if (FreeWidth(first) >= room) return true;
                break;
            case ObstacleShape::Blades:
                // As many blades as the room allows, sometimes one fewer.
                for (int count = kMaxBlades; count >= 2; --count) {
                    added.count = count;
                    if (FreeWidth(first) < room) continue;
                    if (count > 2 && random_.Chance(0.3f)) added.count = count - 1;
                    return true;
                }
                break;
            case ObstacleShape::Ring: {
                // The narrowest gap that keeps the room, widened a little at random.
                const float extra = random_.Uniform(0.0f, 15.0f);
                for (float gap = 20.0f; gap <= kMaxRingGap; gap += 1.0f) {
                    added.gap = gap;
                    if (FreeWidth(first) >= room + extra) return true;
                }
                break;
            }
        }
        level_.obstacles.pop_back();
        return false;
    }

    // One obstacle, or two a few units apart; the first of two leaves room for the second, taking no more
    // than twice the level's safe angle.
    void AddGate(float depth) {
        lineAngle_ = SafeLine(level_, timeline_, g_.levelSeconds).Points().back().angle;
        const std::size_t first = level_.obstacles.size();
        const float sign = random_.Sign();
        const bool pair = random_.Chance(p_.doubles);
        const float room = pair ? std::min(2.0f * p_.safeAngle, 150.0f) : p_.safeAngle;
        if (!AddObstacle(Shape(), depth, sign, first, room) &&
            !AddObstacle(ObstacleShape::Bar, depth, sign, first, p_.safeAngle))
            throw std::runtime_error(p_.title + ": no obstacle keeps " + std::to_string(p_.safeAngle) +
                                     " degrees free at depth " + std::to_string(depth));
        if (!pair) return;
        const float second = R1(depth + random_.In(kDoubleSpacing));
        if (!AddObstacle(Shape(), second, -sign, first, p_.safeAngle))
            AddObstacle(ObstacleShape::Bar, second, -sign, first, p_.safeAngle);
    }

    ObstacleShape Shape() { return p_.shapes[static_cast<std::size_t>(random_.Index(p_.shapes.size()))]; }

    void PlaceGates(float finish) {
        float seconds = kFirstGate + random_.Uniform(0.0f, 0.5f);
        for (;;) {
            const float depth = R1(timeline_.DepthAfter(seconds));
            if (depth > finish - kLastGateBeforeFinish) break;
            AddGate(depth);
            seconds = timeline_.SecondsTo(level_.obstacles.back().depth) + random_.In(p_.gap);
        }
    }

    void CoinRow(float from, float to, float fromAngle, float toAngle) {
        const int count = std::min(kMaxCoins, static_cast<int>((to - from) / kCoinSpacing) + 1);
        if (count < 2) return;
        content::CoinGroupData coins;
        coins.depth = R1(from);
        coins.count = count;
        coins.spacing = kCoinSpacing;
        coins.angle = Angle(fromAngle);
        const float turn = R1(toAngle - fromAngle);
        if (std::fabs(turn) >= 1.0f) {
            coins.kind = content::CoinKind::Arc;
            coins.toAngle =
                R1(coins.angle + turn * static_cast<float>(count - 1) * kCoinSpacing / (to - from));
        } else {
            coins.kind = content::CoinKind::Line;
        }
        level_.coins.push_back(coins);
    }

    // Coins and walls in the gaps between gates: on the line where it turns toward the next gate, lures and
    // walls where it holds the angle it left the last gate at.
    void Pickups(const SafeLine& line) {
        const auto& points = line.Points();
        // After the spawn point the line comes in threes per gate: hold, reach, leave.
        std::vector<std::size_t> holds;
        for (std::size_t i = 1; i + 2 < points.size(); i += 3) holds.push_back(i);
        const int wallsWanted = std::min<int>(p_.walls, static_cast<int>(holds.size()));
        for (std::size_t k = 0; k < holds.size(); ++k) {
            const SafeLine::Point& left = points[holds[k] - 1];
            const SafeLine::Point& hold = points[holds[k]];
            const SafeLine::Point& reach = points[holds[k] + 1];
            if (random_.Chance(p_.coins))
                CoinRow(hold.depth + 1.0f, reach.depth - 1.0f, line.AngleAt(hold.depth + 1.0f),
                        line.AngleAt(reach.depth - 1.0f));
            if (random_.Chance(p_.lure)) {
                const float off = left.angle + random_.Sign() * p_.lureAngle;
                CoinRow(left.depth + 1.0f, hold.depth, off, off);
            }
            const bool wallHere =
                wallsWanted > 0 && static_cast<int>(k * wallsWanted / holds.size()) !=
                                       static_cast<int>((k + 1) * wallsWanted / holds.size());
            if (wallHere) {
                content::WallData wall;
                wall.depth = R1((left.depth + hold.depth) * 0.5f);
                wall.angle = Angle(left.angle + random_.Uniform(-p_.wallOffset, p_.wallOffset));
                level_.walls.push_back(wall);
            }
        }
    }

    void Decorations(float finish) {
        for (float third : {1.0f / 3.0f, 2.0f / 3.0f}) level_.reactions.push_back({R1(finish * third)});
        level_.reactions.push_back({finish - 5.0f});
        const float tube = level_.TubeLength();
        float side = 1.0f;
        for (float depth = 25.0f; depth + kNeonLamps * kNeonSpacing < tube; depth += kNeonEvery) {
            content::NeonStripData neon;
            neon.depth = depth;
            neon.angle = Angle(side * 120.0f + random_.Uniform(-20.0f, 20.0f));
            neon.lamps = kNeonLamps;
            neon.spacing = kNeonSpacing;
            neon.colorEnable = w_.look.neonColor;
            level_.neons.push_back(neon);
            side = -side;
        }
        for (float depth = 15.0f; depth < finish; depth += kPipeEvery) {
            content::DecorationData pipe;
            pipe.depth = depth;
            pipe.angle = Angle(random_.Uniform(-180.0f, 180.0f));
            pipe.color =
                w_.look.pipeColors[static_cast<std::size_t>(random_.Index(w_.look.pipeColors.size()))];
            level_.decorations.push_back(pipe);
        }
        content::DecorationData ring;
        ring.kind = content::DecorationKind::Ring;
        ring.depth = R1(finish + 20.0f);
        ring.radius = 0.15f;
        ring.color = {1.0f, 1.0f, 1.0f, 1.0f};
        level_.decorations.push_back(ring);
    }

    const GeneratorParameters& g_;
    const WorldParameters& w_;
    const LevelParameters& p_;
    Random random_;
    RideTimeline timeline_;
    content::LevelData level_;
    // Where the safe line leaves the gates placed so far.
    float lineAngle_ = 0.0f;
};

}  // namespace

content::LevelData GenerateLevel(const GeneratorParameters& parameters, const WorldParameters& world,
                                 const LevelParameters& level) {
    return Generator(parameters, world, level).Make();
}

}  // namespace levelgen
