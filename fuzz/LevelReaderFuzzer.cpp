// The level reader takes any bytes: it either refuses them with one message naming the file and a JSON
// pointer, or gives a level every builder can take (a non-empty tube with palettes, everything inside the
// tube, the spawn before the finish and the finish before the tube's end).

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "content/levels/LevelReader.h"

namespace {

void Check(bool condition) {
    if (!condition) __builtin_trap();
}

void CheckInside(float depth, float length) {
    Check(std::isfinite(depth) && depth >= 0.0f && depth <= length);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const content::LevelReadResult read = content::ReadLevelText(text, "fuzz.json");
    if (!read.level) {
        Check(read.error.rfind("fuzz.json at \"", 0) == 0);
        Check(read.error.find("\": expected ") != std::string::npos);
        return 0;
    }
    Check(read.error.empty());
    const content::LevelData& level = *read.level;
    Check(!level.tube.empty());
    const float length = level.TubeLength();
    for (const content::TubeSegmentData& segment : level.tube) {
        Check(!segment.palette.empty() && segment.length > 0.0f && segment.radius > 0.0f);
        Check(segment.materialIndex >= 0 && segment.materialIndex < content::kTubeMaterialCount);
    }
    CheckInside(level.spawn.depth, level.finish.depth);
    CheckInside(level.finish.depth + level.finish.length, length);
    for (const auto& o : level.obstacles) {
        CheckInside(o.depth, length);
        Check(o.count >= 1 && std::isfinite(o.angle));
    }
    for (const auto& w : level.walls) CheckInside(w.depth, length);
    for (const auto& c : level.CoinPlacements()) CheckInside(c.depth, length);
    for (const auto& n : level.neons)
        CheckInside(n.depth + n.spacing * static_cast<float>(n.lamps - 1), length);
    for (const auto& r : level.reactions) CheckInside(r.depth, length);
    for (const auto& d : level.decorations) CheckInside(d.depth, length);
    return 0;
}
