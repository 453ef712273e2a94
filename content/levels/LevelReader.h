#pragma once
// Reads a level file (JSON, described by content/levels/level.schema.json) into a LevelData. Nothing is
// guessed: an unreadable file, invalid JSON, a missing or unknown key, a value of the wrong type or out of
// range, or a level without a finish gives no level and one message naming the file, the JSON pointer of the
// field and what was expected there.

#include <optional>
#include <string>
#include <string_view>

#include "content/levels/LevelData.h"

namespace content {

struct LevelReadResult {
    std::optional<LevelData> level;
    // Empty when `level` holds the level.
    std::string error;
};

// Files larger than this are refused before parsing.
inline constexpr std::size_t kMaxLevelFileBytes = 1u << 20;

// `file` names the text in messages; the level's name is left empty for the caller.
LevelReadResult ReadLevelText(std::string_view text, const std::string& file);
LevelReadResult ReadLevelFile(const std::string& path);

}  // namespace content
