#pragma once
// A buffered append-only file of JSON lines, private to its user (mode 0600). Lines are kept in memory until
// Flush; Flush writes them all with one append and is called on the app's pause and quit.

#ifndef ZEDAVAVO_INSIDE_ENGINE_SERVICES
#error "engine/services/JsonLinesFile.h is private to engine/services"
#endif

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/ScopedConnection.h"

namespace engine {

class JsonLinesFile {
  public:
    explicit JsonLinesFile(std::filesystem::path file);
    ~JsonLinesFile();
    JsonLinesFile(const JsonLinesFile&) = delete;
    JsonLinesFile& operator=(const JsonLinesFile&) = delete;

    // Buffers one line (a JSON object without the newline).
    void Append(std::string line);
    // Appends the buffered lines to the file. On failure they stay buffered and a warning is logged.
    bool Flush();
    std::size_t buffered() const { return lines_.size(); }

    // The moment as "2026-12-23T16:02:19.123Z".
    static std::string UtcTimestamp();

  private:
    std::filesystem::path file_;
    std::vector<std::string> lines_;
    ScopedConnection onPause_;
    ScopedConnection onQuit_;
};

}  // namespace engine
