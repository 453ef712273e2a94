#include "engine/services/JsonLinesFile.h"

#include <cerrno>
#include <cstring>
#include <ctime>

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"

#if defined(__unix__) || defined(__APPLE__)
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include <fstream>
#endif

namespace engine {

JsonLinesFile::JsonLinesFile(std::filesystem::path file) : file_(std::move(file)) {
    onPause_ = Application::AddPauseListener([this](bool paused) {
        if (paused) Flush();
    });
    onQuit_ = Application::AddQuitListener([this] { Flush(); });
}

JsonLinesFile::~JsonLinesFile() {
    onPause_.Disconnect();
    onQuit_.Disconnect();
    Flush();
}

void JsonLinesFile::Append(std::string line) {
    lines_.push_back(std::move(line));
}

bool JsonLinesFile::Flush() {
    if (lines_.empty()) return true;
    std::string text;
    for (const std::string& line : lines_) {
        text += line;
        text += '\n';
    }
#if defined(__unix__) || defined(__APPLE__)
    const int fd = ::open(file_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0) {
        Log::Warning("analytics: cannot open {0}: {1}", file_.string(), std::strerror(errno));
        return false;
    }
    ::fchmod(fd, 0600);  // an older file may have been made with looser rights
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        written += static_cast<std::size_t>(n);
    }
    ::close(fd);
    if (written != text.size()) {
        Log::Warning("analytics: short write to {0}", file_.string());
        return false;
    }
#else
    std::ofstream out(file_, std::ios::app | std::ios::binary);
    out << text;
    if (!out) return false;
#endif
    lines_.clear();
    return true;
}

std::string JsonLinesFile::UtcTimestamp() {
    const auto now = Clock::UtcNow();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm utc{};
#if defined(_WIN32)
    gmtime_s(&utc, &seconds);
#else
    gmtime_r(&seconds, &utc);
#endif
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900,
                  utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec,
                  static_cast<int>(millis < 0 ? 0 : millis));
    return buffer;
}

}  // namespace engine
