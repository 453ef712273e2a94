#pragma once
// A buffered append-only file of JSON lines, private to its user (mode 0600). Lines are kept in memory until
// a flush: on request, when the app pauses or quits, on destruction, and (given a loop) once the oldest
// buffered line has waited `flushInterval` seconds of the loop's clock, so that a killed process loses at
// most the last few seconds.
//
// What a reader of the file can rely on:
// - every line is one whole appended line, at most once: after a short write (a full disk) the file is cut
//   back to the end of the last whole line and only the lines not yet written stay buffered; a torn line
//   left by a crash during a write is cut off before the next append;
// - while the file cannot be written the buffer keeps the newest `maxBufferedLines` lines; the next line
//   written after a loss is {"time":"...","dropped":N}, N being how many older lines were dropped;
// - at `maxFileBytes` the file is renamed to NAME.1 (NAME.1 to NAME.2, ...), keeping `keptOldFiles` old
//   files, and a new one is begun;
// - a symbolic link or anything else but a regular file at the path is refused with a logged error and never
//   written through (the lines stay buffered, bounded as above).

#include <cstdint>
#include <deque>
#include <filesystem>
#include <string>

#include "engine/core/ScopedConnection.h"

namespace engine {

class Loop;

struct JsonLinesOptions {
    std::size_t maxBufferedLines = 10000;
    std::uintmax_t maxFileBytes = 4u << 20;
    int keptOldFiles = 3;
    double flushInterval = 2.0;  // seconds of the loop's clock
};

class JsonLinesFile {
  public:
    // With a loop, a LateUpdate phase handler flushes on the interval.
    explicit JsonLinesFile(std::filesystem::path file, Loop* loop = nullptr, JsonLinesOptions options = {});
    ~JsonLinesFile();
    JsonLinesFile(const JsonLinesFile&) = delete;
    JsonLinesFile& operator=(const JsonLinesFile&) = delete;

    // Buffers one line (a JSON object without the newline).
    void Append(std::string line);
    // Appends the buffered lines to the file; false (with a warning logged once per failing spell) when not
    // all of them could be written, the rest staying buffered.
    bool Flush();
    std::size_t buffered() const { return lines_.size(); }
    // Lines dropped from a full buffer and not yet reported in the file.
    std::uint64_t dropped() const { return dropped_; }

    // The moment as "2026-12-23T16:02:19.123Z".
    static std::string UtcTimestamp();

  private:
    void FlushIfDue();
    bool WriteBuffered();
    // The file opened for appending after the checks above, its size in `size`; -1 when refused or failed.
    int OpenForAppend(std::uintmax_t& size);
    void Rotate() const;
    // Logged once per failing spell.
    void Warn(const std::string& message);
    void Refuse(const std::string& reason);

    std::filesystem::path file_;
    Loop* loop_;
    JsonLinesOptions options_;
    std::deque<std::string> lines_;  // each with its newline
    std::uint64_t dropped_ = 0;
    double waitingSince_ = 0.0;  // loop time when the oldest buffered line (or the last failed try) began
    bool failing_ = false;       // the last flush failed: no more warnings until one succeeds
    ScopedConnection onPause_;
    ScopedConnection onQuit_;
    ScopedConnection onFrame_;
};

}  // namespace engine
