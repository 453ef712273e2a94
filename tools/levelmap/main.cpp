// zedavavo-levelmap: a level's map for its authors, as PNG.
//   zedavavo-levelmap [--parameters FILE] [--path FILE] LEVEL.json OUT.png
// --parameters: the level generator's parameters (the rider's pace and start; default the shipped ones).
// --path: a path ridden, JSON lines each with "depth" and "angle" (as zedavavo-sim --path writes).

#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/levels/LevelReader.h"
#include "tools/levelgen/GeneratorParameters.h"
#include "tools/levelmap/LevelMap.h"

namespace {

std::vector<levelgen::SafeLine::Point> ReadPath(const std::string& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error(file + ": cannot be read");
    std::vector<levelgen::SafeLine::Point> points;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (line.empty()) continue;
        try {
            const nlohmann::json j = nlohmann::json::parse(line);
            points.push_back({j.at("depth").get<float>(), j.at("angle").get<float>()});
        } catch (const std::exception& e) {
            throw std::runtime_error(file + " line " + std::to_string(number) + ": " + e.what());
        }
    }
    return points;
}

int Run(const std::vector<std::string>& args) {
    std::string parametersFile = ZEDAVAVO_LEVELGEN_PARAMETERS, pathFile;
    std::vector<std::string> files;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if ((args[i] == "--parameters" || args[i] == "--path") && i + 1 < args.size()) {
            // The flag picks the target before the value is taken: in an assignment the right side is
            // evaluated first, so choosing inside it would compare the value.
            std::string& target = args[i] == "--path" ? pathFile : parametersFile;
            target = args[++i];
        } else if (args[i].rfind("--", 0) == 0) {
            std::cerr << "zedavavo-levelmap: unknown flag " << args[i] << "\n";
            return 2;
        } else {
            files.push_back(args[i]);
        }
    }
    if (files.size() != 2) {
        std::cerr << "usage: zedavavo-levelmap [--parameters FILE] [--path FILE] LEVEL.json OUT.png\n";
        return 2;
    }
    const levelgen::GeneratorParameters parameters = levelgen::ReadGeneratorParameters(parametersFile);
    content::LevelReadResult read = content::ReadLevelFile(files[0]);
    if (!read.level) {
        std::cerr << read.error << "\n";
        return 1;
    }
    const std::filesystem::path level(files[0]);
    read.level->name = level.parent_path().filename().string() + "/" + level.stem().string();
    const std::vector<levelgen::SafeLine::Point> ridden =
        pathFile.empty() ? std::vector<levelgen::SafeLine::Point>{} : ReadPath(pathFile);
    const levelgen::RideTimeline timeline(parameters.cruiseSpeed);
    std::string error;
    if (!levelmap::LevelMap(*read.level, timeline, parameters.levelSeconds).Write(files[1], ridden, error)) {
        std::cerr << "zedavavo-levelmap: " << error << "\n";
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    int code = 1;
    try {
        code = Run(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::exception& e) {
        std::cerr << "zedavavo-levelmap: " << e.what() << "\n";
    }
    // Cairo's and the font library's caches, so a leak check at exit sees only our own memory.
    cairo_debug_reset_static_data();
    FcFini();
    return code;
}
