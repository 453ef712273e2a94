/*
 * Opens the lock file and asks for an exclusive flock without waiting. The open descriptor carries
 * the lock, so it is kept in fd_ and closing it in the destructor lets the lock go.
 */
#include "engine/platform/sdl/DataDirectoryLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/core/Log.h"

namespace engine {

DataDirectoryLock::DataDirectoryLock(const std::filesystem::path& directory) {
    const std::filesystem::path file = directory / "instance.lock";
    const int fd = open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        Log::Error("The data directory cannot be locked: {0}: {1}", file.string(), std::strerror(errno));
        return;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // EWOULDBLOCK means the lock is taken; errno is read before close, which may change it.
        heldElsewhere_ = errno == EWOULDBLOCK;
        if (!heldElsewhere_) {
            Log::Error("The data directory cannot be locked: {0}: {1}", file.string(), std::strerror(errno));
        }
        close(fd);
        return;
    }
    fd_ = fd;
}

DataDirectoryLock::~DataDirectoryLock() {
    if (fd_ >= 0) close(fd_);
}

}  // namespace engine
