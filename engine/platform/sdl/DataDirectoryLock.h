#pragma once
// Claims the data directory for this process. Two copies of the game on one directory would each save
// over the other's profile unnoticed, so the game takes this lock before it opens its store, and a second
// copy that finds it held says so and exits. The lock is an advisory lock on "instance.lock" in the
// directory, held for the object's life; the system drops it when the process ends, however it ends, so a
// crash never leaves a stale lock. The lock file is never followed through a symbolic link.

#include <filesystem>

namespace engine {

class DataDirectoryLock {
  public:
    explicit DataDirectoryLock(const std::filesystem::path& directory);
    ~DataDirectoryLock();
    DataDirectoryLock(const DataDirectoryLock&) = delete;
    DataDirectoryLock& operator=(const DataDirectoryLock&) = delete;

    // This process holds the directory.
    bool held() const { return fd_ >= 0; }
    // Another process holds it. When neither is true the lock could not be taken at all (logged), which
    // keeps no other copy out but is no reason to stop the game.
    bool heldElsewhere() const { return heldElsewhere_; }

  private:
    int fd_ = -1;
    bool heldElsewhere_ = false;
};

}  // namespace engine
