// zedavavo-levelgen: makes the shipped level files from tools/levelgen/parameters.json.
//   zedavavo-levelgen write PARAMETERS LEVEL_DIR   writes <LEVEL_DIR>/<World>/<NN>.json for every level
//   zedavavo-levelgen check PARAMETERS LEVEL_DIR   exits 1 naming every file that is not what it makes
// A file whose "handEdited" is true is left alone by both. Every level made is read back through the game's
// level reader and must pass the fairness check, or nothing is written.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <set>
#include <sstream>
#include <string>

#include "content/levels/LevelReader.h"
#include "tools/levelgen/Gates.h"
#include "tools/levelgen/GeneratorParameters.h"
#include "tools/levelgen/LevelGenerator.h"
#include "tools/levelgen/LevelSafety.h"
#include "tools/levelgen/LevelWriter.h"

namespace {

namespace fs = std::filesystem;

// Pads to two digits, 3 to "03" and 12 to "12"; larger numbers keep all their digits.
std::string TwoDigits(std::size_t n) {
    return (n < 10 ? "0" : "") + std::to_string(n);
}

// Read as binary to match how levels are written, so no line ending is translated before the
// comparison. A file that can't be opened gives no value, which equals no text, so check counts it
// as differing.
std::optional<std::string> FileText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A file that yields no level counts as not hand-edited: write replaces it and check compares it.
bool HandEdited(const fs::path& path) {
    const content::LevelReadResult read = content::ReadLevelFile(path.string());
    return read.level && read.level->handEdited;
}

// Makes, reads back and checks one level; empty on a fault, which is reported.
std::string Make(const levelgen::GeneratorParameters& parameters, const levelgen::WorldParameters& world,
                 std::size_t index, const std::string& name) {
    const content::LevelData level = levelgen::GenerateLevel(parameters, world, world.levels[index]);
    std::string text = levelgen::WriteLevel(level);
    // From here on the level read back is used, not the one generated, so the fairness check and
    // the summary speak of what the file holds.
    const content::LevelReadResult read = content::ReadLevelText(text, name);
    if (!read.level) {
        std::cerr << "zedavavo-levelgen: the level made does not read back: " << read.error << "\n";
        return {};
    }
    const levelgen::RideTimeline timeline(parameters.cruiseSpeed);
    const auto problems = levelgen::SafetyProblems(*read.level, timeline);
    // Every problem is printed before giving up, so one run shows all that is wrong with this
    // level.
    for (const std::string& p : problems) std::cerr << "zedavavo-levelgen: " << name << ": " << p << "\n";
    if (!problems.empty()) return {};
    std::cout << name << ": " << read.level->title << ", finish at " << read.level->finish.depth << ", "
              << levelgen::GatesOf(*read.level).size() << " gates, " << read.level->obstacles.size()
              << " obstacles, " << read.level->walls.size() << " walls, "
              << read.level->CoinPlacements().size() << " coins\n";
    return text;
}

int Run(const std::string& mode, const std::string& parametersFile, const fs::path& directory) {
    const levelgen::GeneratorParameters parameters = levelgen::ReadGeneratorParameters(parametersFile);
    int differing = 0;
    for (const levelgen::WorldParameters& world : parameters.worlds) {
        std::set<std::string> made;
        for (std::size_t i = 0; i < world.levels.size(); ++i) {
            // The name comes from the level's place in its world, so inserting one in the middle
            // renumbers all that follow.
            const std::string file = TwoDigits(i + 1) + ".json";
            const fs::path path = directory / world.name / file;
            // Noted before the hand-edited test, so the scan below knows every file that has
            // parameters.
            made.insert(file);
            if (HandEdited(path)) {
                std::cout << world.name << "/" << file << ": hand-edited, left alone\n";
                continue;
            }
            const std::string text = Make(parameters, world, i, world.name + "/" + file);
            // A level that can't be made ends the run at once; differences are merely counted, so
            // check goes on to name them all.
            if (text.empty()) return 1;
            if (mode == "write") {
                fs::create_directories(path.parent_path());
                // The unnamed stream is closed at the end of the statement, before the next level
                // is made.
                std::ofstream(path, std::ios::binary) << text;
            } else if (FileText(path) != text) {
                std::cerr << "zedavavo-levelgen: " << path.string()
                          << " is not what the generator makes (rerun `zedavavo-levelgen write`, or mark it "
                             "\"handEdited\": true)\n";
                ++differing;
            }
        }
        // With an error code, opening a world directory that doesn't exist gives an empty walk
        // instead of an exception.
        std::error_code error;
        for (const auto& entry : fs::directory_iterator(directory / world.name, error)) {
            const std::string file = entry.path().filename().string();
            // Finds leftovers in both modes: with three levels in the parameters, a 04.json not
            // marked hand-edited is reported and makes the exit code 1, but is not deleted.
            if (entry.path().extension() == ".json" && !made.count(file) && !HandEdited(entry.path())) {
                std::cerr << "zedavavo-levelgen: " << entry.path().string()
                          << " has no parameters and is not marked hand-edited\n";
                ++differing;
            }
        }
    }
    return differing ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    // A wrong number of arguments leaves the mode empty, which falls into the usage message and
    // exit code 2.
    const std::string mode = argc == 4 ? argv[1] : "";
    if (mode != "write" && mode != "check") {
        std::cerr << "usage: zedavavo-levelgen write|check PARAMETERS LEVEL_DIR\n";
        return 2;
    }
    // Exceptions from reading parameters, generating or creating directories end here as a message
    // and exit code 1, the same code check gives for differing files.
    try {
        return Run(mode, argv[2], argv[3]);
    } catch (const std::exception& e) {
        std::cerr << "zedavavo-levelgen: " << e.what() << "\n";
        return 1;
    }
}
