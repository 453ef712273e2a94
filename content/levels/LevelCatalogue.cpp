/*
 * Finds the level files of each world, checks their numbering, reads them in play order and turns
 * them into prefabs for the game's storage. Reading and storing are separate steps: the first
 * yields plain level data or a message, the second needs the assets. LoadGameLevels runs both and
 * touches the storage only once all three worlds have been read.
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

// The length test comes first, so the indexing stays in range; "01.json" passes, while "1.json"
// and "001.json" are ignored. The casts matter because isdigit is undefined for negative char
// values.
bool IsLevelFileName(const std::string& name) {
    return name.size() == 7 && std::isdigit(static_cast<unsigned char>(name[0])) &&
           std::isdigit(static_cast<unsigned char>(name[1])) && name.substr(2) == ".json";
}

std::string TwoDigits(int n) {
    return (n < 10 ? "0" : "") + std::to_string(n);
}

// The levels of one world in play order, or the message that refuses them.
std::optional<std::string> ReadWorld(const fs::path& folder, const std::string& world,
                                     std::vector<std::shared_ptr<const LevelData>>& levels) {
    std::error_code error;
    std::vector<std::string> names;
    // A folder that cannot be opened, or an error while stepping, sets `error` and ends the loop
    // without throwing.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (IsLevelFileName(name)) names.push_back(name);
    }
    if (error) return folder.string() + ": expected a folder of level files, found " + error.message();
    // Directory order is unspecified; with two digits in every name, text order is also number
    // order.
    std::sort(names.begin(), names.end());
    if (names.empty()) return folder.string() + ": expected at least one level file (01.json), found none";
    for (std::size_t i = 0; i < names.size(); ++i) {
        // With 01.json and 03.json, i = 1 expects "02.json" but meets "03.json", so the world is
        // refused.
        const std::string expected = TwoDigits(static_cast<int>(i) + 1) + ".json";
        if (names[i] != expected)
            return (folder / expected).string() + ": expected the level after " +
                   TwoDigits(static_cast<int>(i)) + ".json (levels are numbered without gaps), found " +
                   names[i] + " next";
        LevelReadResult read = ReadLevelFile((folder / names[i]).string());
        if (!read.level) return read.error;
        // The name comes from the file's place, such as "First/01", and must be set here, before
        // the data becomes const.
        read.level->name = world + "/" + names[i].substr(0, 2);
        levels.push_back(std::make_shared<const LevelData>(std::move(*read.level)));
    }
    return std::nullopt;
}

// Each prefab shares ownership of its level's data, so `files` may go away afterwards.
std::vector<game::Level> Templates(const std::vector<std::shared_ptr<const LevelData>>& files,
                                   const SceneAssets& assets) {
    std::vector<game::Level> levels;
    for (const auto& level : files) levels.push_back({MakeLevelTemplate(level, assets)});
    return levels;
}

}  // namespace

std::string LevelDirectory() {
    return ZEDAVAVO_LEVEL_DIR;
}

GameLevelsRead ReadGameLevels(const std::string& directory) {
    GameLevelFiles files;
    const fs::path root(directory);
    // Worlds are read in turn and the first refusal returns at once, dropping the levels gathered
    // so far.
    if (auto error = ReadWorld(root / "First", "First", files.first))
        return {std::nullopt, std::move(*error)};
    if (auto error = ReadWorld(root / "Second", "Second", files.second))
        return {std::nullopt, std::move(*error)};
    if (auto error = ReadWorld(root / "Third", "Third", files.third))
        return {std::nullopt, std::move(*error)};
    return {std::move(files), ""};
}

// Replaces whatever the three lists held before.
void PutGameLevels(game::GameStorage& storage, const SceneAssets& assets, const GameLevelFiles& files) {
    storage.levelsFirstWorld = Templates(files.first, assets);
    storage.levelsSecondWorld = Templates(files.second, assets);
    storage.levelsThirdWorld = Templates(files.third, assets);
}

std::optional<std::string> LoadGameLevels(game::GameStorage& storage, const SceneAssets& assets,
                                          const std::string& directory) {
    GameLevelsRead read = ReadGameLevels(directory);
    if (!read.files) return std::move(read.error);
    PutGameLevels(storage, assets, *read.files);
    return std::nullopt;
}

}  // namespace content
