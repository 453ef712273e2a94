#pragma once
// A level drawn for its authors as the tube unrolled: the angle around the tube across (0, the bottom of the
// tube, in the middle of a column; -180 and 180 at its edges), the depth down, in columns of kColumnDepth
// units side by side. Obstacles are drawn where they have turned to when the rider reaches them (the rider
// beginning to move `levelSeconds` after the level is built, at the timeline's pace), as the arcs they block
// for the rider's box; walls, coins, reaction triggers, neon strips, the finish, the generator's safe line
// (green) and, when given, a path ridden (white).

#include <string>
#include <vector>

#include "content/levels/LevelData.h"
#include "tools/levelgen/RideTimeline.h"
#include "tools/levelgen/SafeLine.h"

namespace levelmap {

class LevelMap {
  public:
    static constexpr float kColumnDepth = 300.0f;
    static constexpr float kPixelsPerDegree = 1.0f;
    static constexpr float kPixelsPerUnit = 3.0f;

    LevelMap(const content::LevelData& level, const levelgen::RideTimeline& timeline, float levelSeconds)
        : level_(level), timeline_(timeline), levelSeconds_(levelSeconds) {}

    // Draws the map with `ridden` (depth, angle) over it and writes it as PNG; false with a message on a
    // failure to write.
    bool Write(const std::string& file, const std::vector<levelgen::SafeLine::Point>& ridden,
               std::string& error) const;

  private:
    const content::LevelData& level_;
    const levelgen::RideTimeline& timeline_;
    float levelSeconds_;
};

}  // namespace levelmap
