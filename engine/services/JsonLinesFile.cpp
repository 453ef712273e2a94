/*
 * Buffers lines in a deque and appends them to a file in batches. Append touches only memory.
 * Flush runs on request, from the pause and quit listeners, from the destructor, or from the frame
 * handler through FlushIfDue, and hands the work to WriteBuffered, which has one version for
 * Unix-like systems and a plainer one for other platforms. Lines leave the deque only once they
 * are written, so a failed flush leaves the rest for the next one. No lock guards the members, so
 * calls must not overlap between threads.
 */
#include "engine/services/JsonLinesFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <system_error>

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Loop.h"

#if defined(__unix__) || defined(__APPLE__)
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>
#else
#include <fstream>
#endif

namespace engine {

JsonLinesFile::JsonLinesFile(std::filesystem::path file, Loop* loop, JsonLinesOptions options)
    : file_(std::move(file)), loop_(loop), options_(options) {
    // At least one line must fit: with a limit of 0, Append would pop from an empty deque.
    options_.maxBufferedLines = std::max<std::size_t>(options_.maxBufferedLines, 1);
    onPause_ = Application::AddPauseListener([this](bool paused) {
        if (paused) Flush();
    });
    onQuit_ = Application::AddQuitListener([this] { Flush(); });
    if (loop_)
        onFrame_ = loop_->AddPhaseHandler(Phase::LateUpdate, [this](const FrameTime&) { FlushIfDue(); });
}

JsonLinesFile::~JsonLinesFile() {
    // The callbacks hold this object's address, so they are disconnected before the last flush and
    // before the members go away.
    onFrame_.Disconnect();
    onPause_.Disconnect();
    onQuit_.Disconnect();
    Flush();
}

void JsonLinesFile::Append(std::string line) {
    // Only the first line into an empty buffer starts the wait. With a 2 second interval, lines
    // added at 10.0 and 11.5 are both due at the first frame from 12.0 on.
    if (lines_.empty() && loop_) waitingSince_ = loop_->clock().Now();
    if (lines_.size() >= options_.maxBufferedLines) {
        // Logged for the first loss only; the count returns to zero once the loss has been
        // recorded in the file, and a later loss is logged again.
        if (dropped_ == 0) Log::Warning("{0}: buffer full, dropping the oldest lines", file_.string());
        lines_.pop_front();
        ++dropped_;
    }
    line += '\n';
    lines_.push_back(std::move(line));
}

// Runs only as the frame handler, which is connected only with a loop, so loop_ is not null here.
void JsonLinesFile::FlushIfDue() {
    if (lines_.empty() && dropped_ == 0) return;
    const double now = loop_->clock().Now();
    if (now - waitingSince_ < options_.flushInterval) return;
    waitingSince_ = now;  // a failed try waits another interval
    Flush();
}

void JsonLinesFile::Warn(const std::string& message) {
    if (failing_) return;
    failing_ = true;
    Log::Warning("{0}", message);
}

void JsonLinesFile::Refuse(const std::string& reason) {
    if (failing_) return;
    failing_ = true;
    Log::Error("{0} {1}", file_.string(), reason);
}

bool JsonLinesFile::Flush() {
    // With nothing to write the file is neither opened nor created, and a failing spell is not
    // ended.
    if (lines_.empty() && dropped_ == 0) return true;
    const bool written = WriteBuffered();
    if (written) failing_ = false;
    return written;
}

void JsonLinesFile::Rotate() const {
    std::error_code ignored;
    const std::string base = file_.string();
    const auto old = [&base](int n) { return std::filesystem::path(base + "." + std::to_string(n)); };
    if (options_.keptOldFiles <= 0) {
        std::filesystem::remove(file_, ignored);
        return;
    }
    // Works from the oldest file down so that no rename lands on a file still to be moved: with 3
    // kept, .3 is removed, .2 becomes .3, .1 becomes .2 and the current file becomes .1. Errors
    // are ignored because some of these files may not exist yet.
    std::filesystem::remove(old(options_.keptOldFiles), ignored);
    for (int n = options_.keptOldFiles - 1; n >= 1; --n) std::filesystem::rename(old(n), old(n + 1), ignored);
    std::filesystem::rename(file_, old(1), ignored);
}

#if defined(__unix__) || defined(__APPLE__)

namespace {

// Cuts a line left unfinished by a crash during a write back to the end of the last whole line, so that the
// next line does not run into it. Returns the file's size afterwards, or -1.
off_t CutTornTail(int fd, off_t size) {
    char last = '\n';
    if (size == 0) return size;
    if (::pread(fd, &last, 1, size - 1) != 1) return -1;
    if (last == '\n') return size;
    char block[4096];
    off_t end = size;
    while (end > 0) {
        // Searches backwards in blocks for the last newline. For a size of 10000 the first block
        // begins at 5904; a newline at index 96 in it leaves 5904 + 96 + 1 = 6001 bytes.
        const off_t begin = std::max<off_t>(0, end - static_cast<off_t>(sizeof block));
        const ssize_t n = ::pread(fd, block, static_cast<std::size_t>(end - begin), begin);
        if (n <= 0) return -1;
        for (ssize_t i = n - 1; i >= 0; --i) {
            if (block[i] == '\n') return ::ftruncate(fd, begin + i + 1) == 0 ? begin + i + 1 : -1;
        }
        end = begin;
    }
    // No newline anywhere means the file holds nothing but one unfinished line, so it is emptied.
    return ::ftruncate(fd, 0) == 0 ? 0 : -1;
}

}  // namespace

// The caller owns the returned descriptor and must close it. In append mode each write goes to the
// current end, so writing continues correctly after a cut.
int JsonLinesFile::OpenForAppend(std::uintmax_t& size) {
    // Never through a symbolic link: the lines would land in, and the mode change on, whatever it points at.
    // Read too, to find a torn last line. Not blocking, so that a pipe put in its place is refused below
    // rather than waited on.
    const int fd =
        ::open(file_.c_str(), O_RDWR | O_CREAT | O_APPEND | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
    if (fd < 0) {
        // O_NOFOLLOW makes open fail with ELOOP when the last part of the path is a symbolic link.
        if (errno == ELOOP) {
            Refuse("is a symbolic link: refusing to write through it");
        } else {
            Warn(file_.string() + ": cannot open: " + std::strerror(errno));
        }
        return -1;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        Refuse("is not a regular file: refusing to write to it");
        return -1;
    }
    if ((info.st_mode & 0777) != 0600)
        ::fchmod(fd, 0600);  // an older file may have been made with looser rights
    const off_t end = CutTornTail(fd, info.st_size);
    if (end < 0) {
        Warn(file_.string() + ": cannot cut a torn last line: " + std::strerror(errno));
        ::close(fd);
        return -1;
    }
    size = static_cast<std::uintmax_t>(end);
    return fd;
}

bool JsonLinesFile::WriteBuffered() {
    std::uintmax_t size = 0;
    int fd = OpenForAppend(size);
    // The limit is tested before writing, so one flush can carry the file past it; the next flush
    // then rotates. The second open creates the new file and sets its size again.
    if (fd >= 0 && size >= options_.maxFileBytes) {
        ::close(fd);
        Rotate();
        fd = OpenForAppend(size);
    }
    if (fd < 0) return false;
    // The end of the last whole line known to be in the file, and the length to cut back to after
    // a short write.
    auto end = static_cast<off_t>(size);

    std::string marker;
    if (dropped_ > 0)
        marker = "{\"time\":\"" + UtcTimestamp() + "\",\"dropped\":" + std::to_string(dropped_) + "}\n";
    bool ok = true;
    while (ok && (!marker.empty() || !lines_.empty())) {
        // One writev call takes up to 64 pieces, which saves joining the lines and stays under the
        // system's limit on pieces per call.
        constexpr std::size_t kBatch = 64;
        iovec parts[kBatch];
        std::size_t count = 0;
        if (!marker.empty()) parts[count++] = {marker.data(), marker.size()};
        for (std::size_t i = 0; count < kBatch && i < lines_.size(); ++i)
            parts[count++] = {lines_[i].data(), lines_[i].size()};
        const ssize_t n = ::writev(fd, parts, static_cast<int>(count));
        // Interrupted before anything was written: the same batch is built again.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            Warn(file_.string() + ": cannot write: " + (n < 0 ? std::strerror(errno) : "no space"));
            ok = false;
            break;
        }
        // Whole lines written leave the buffer; a line cut short is cut from the file and stays buffered.
        std::size_t left = static_cast<std::size_t>(n);
        // For pieces of 100, 50 and 80 bytes and n = 120, the first is complete and leaves 20; the
        // second is cut short, so the file goes back to end + 100 and two pieces wait for the next
        // flush.
        for (std::size_t i = 0; i < count && left > 0; ++i) {
            if (left < parts[i].iov_len) {
                // Should the cut fail, the next write cuts the torn line first.
                const bool cut = ::ftruncate(fd, end) == 0;
                Warn(file_.string() +
                     (cut ? ": short write" : ": short write, torn line left for the next write"));
                ok = false;
                break;
            }
            left -= parts[i].iov_len;
            end += static_cast<off_t>(parts[i].iov_len);
            // The marker, while not empty, is piece 0. Its count is cleared only once the marker
            // is in the file, and later pieces match the front of the deque.
            if (!marker.empty() && i == 0) {
                marker.clear();
                dropped_ = 0;
            } else {
                lines_.pop_front();
            }
        }
    }
    ::close(fd);
    return ok;
}

#else

bool JsonLinesFile::WriteBuffered() {
    std::error_code error;
    if (std::filesystem::is_symlink(file_, error)) {
        Refuse("is a symbolic link: refusing to write through it");
        return false;
    }
    // For a missing file file_size reports an error and returns the largest value, so the error
    // test is what prevents a rotation then.
    if (std::filesystem::file_size(file_, error) >= options_.maxFileBytes && !error) Rotate();
    std::ofstream out(file_, std::ios::app | std::ios::binary);
    if (dropped_ > 0) out << "{\"time\":\"" << UtcTimestamp() << "\",\"dropped\":" << dropped_ << "}\n";
    for (const std::string& line : lines_) out << line;
    out.flush();
    if (!out) {
        Warn(file_.string() + ": cannot write");
        return false;
    }
    lines_.clear();
    dropped_ = 0;
    return true;
}

#endif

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
