/*
 * Finds the level files of the three worlds, reads them and fills the game's storage with level
 * templates. Each world's folder is listed, sorted and checked for gaps, then each file goes
 * through the reader and on to the template maker. An empty optional means success; a message
 * stops the loading at once.
 */
#include "content/levels/LevelCatalogue.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <memory>
#include <system_error>
#include <vector>

#include "content/levels/LevelBuilder.h"
#include "content/levels/LevelReader.h"

namespace content {

namespace {

namespace fs = std::filesystem;

// Two digits and ".json" make seven characters. The size test comes first, so the indexing and
// substr(2) stay in range.
bool IsLevelFileName(const std::string& name) {
    return name.size() == 7 && std::isdigit(static_cast<unsigned char>(name[0])) &&
           std::isdigit(static_cast<unsigned char>(name[1])) && name.substr(2) == ".json";
}

std::string TwoDigits(int n) {
    return (n < 10 ? "0" : "") + std::to_string(n);
}

// The levels of one world in play order, or the message that refuses them.
std::optional<std::string> LoadWorld(const fs::path& folder, const std::string& world,
                                     const SceneAssets& assets, std::vector<game::Level>& levels) {
    std::error_code error;
    std::vector<std::string> names;
    // A failed open or step sets `error` and ends the loop; the check after it tells that from a
    // normal end.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (IsLevelFileName(name)) names.push_back(name);
    }
    if (error) return folder.string() + ": expected a folder of level files, found " + error.message();
    // Directory order is unspecified. With two digits in each name, text order is also number
    // order.
    std::sort(names.begin(), names.end());
    if (names.empty()) return folder.string() + ": expected at least one level file (01.json), found none";
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string expected = TwoDigits(static_cast<int>(i) + 1) + ".json";
        if (names[i] != expected)
            return (folder / expected).string() + ": expected the level after " +
                   TwoDigits(static_cast<int>(i)) + ".json (levels are numbered without gaps), found " +
                   names[i] + " next";
        LevelReadResult read = ReadLevelFile((folder / names[i]).string());
        if (!read.level) return read.error;
        // The reader leaves the name empty; world "First" and file "01.json" give "First/01".
        read.level->name = world + "/" + names[i].substr(0, 2);
        levels.push_back(
            {MakeLevelTemplate(std::make_shared<const LevelData>(std::move(*read.level)), assets)});
    }
    return std::nullopt;
}

}  // namespace

std::string LevelDirectory() {
    return ZEDAVAVO_LEVEL_DIR;
}

std::optional<std::string> LoadGameLevels(game::GameStorage& storage, const SceneAssets& assets,
                                          const std::string& directory) {
    // Filled aside and moved into the storage only after all three worlds have loaded, so a
    // failure in the last one changes nothing.
    std::vector<game::Level> first, second, third;
    const fs::path root(directory);
    if (auto error = LoadWorld(root / "First", "First", assets, first)) return error;
    if (auto error = LoadWorld(root / "Second", "Second", assets, second)) return error;
    if (auto error = LoadWorld(root / "Third", "Third", assets, third)) return error;
    storage.levelsFirstWorld = std::move(first);
    storage.levelsSecondWorld = std::move(second);
    storage.levelsThirdWorld = std::move(third);
    return std::nullopt;
}

}  // namespace content
