#pragma once
// Writes a level as its file: the keys in the order the schema lists them, each top-level entry on its own
// line and each object of a list on its own line, numbers as short as they read back the same. Fields that
// hold their default are left out, as are the fields a shape or kind does not use.

#include <string>

#include "content/levels/LevelData.h"

namespace levelgen {

std::string WriteLevel(const content::LevelData& level);

// "bar", "cross", "blades", "ring": a shape as level files name it.
const char* ShapeName(content::ObstacleShape shape);

}  // namespace levelgen
