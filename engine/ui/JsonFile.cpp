/*
 * Moves whole JSON documents between disk and memory, reporting stream failures through `error`.
 */
#include "engine/ui/JsonFile.h"

#include <fstream>
#include <sstream>

namespace engine {

bool ReadJsonFile(const std::string& path, nlohmann::json& doc, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read '" + path + "'";
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions off, an empty file also parses to a discarded value.
    doc = nlohmann::json::parse(text.str(), nullptr, false);
    return true;
}

bool WriteJsonFile(const std::string& path, const nlohmann::json& doc, int indent, std::string& error) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << doc.dump(indent) << '\n';
    // Flushing forces buffered bytes out before the check; a failed open shows up here too, since
    // its error state persists.
    if (!out.flush()) {
        error = "cannot write '" + path + "'";
        return false;
    }
    return true;
}

}  // namespace engine
