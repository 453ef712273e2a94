/*
 * Checks that a data directory has one holder at a time, across processes. A forked child takes
 * the lock, reports through one pipe and waits on another until the parent closes it; the parent
 * tries the same directory before and after the child's end. A second test puts a symbolic link in
 * the lock file's place.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/platform/sdl/DataDirectoryLock.h"
#include "tests/support/TempDirectory.h"

namespace {

// Holds the lock in a child process until the parent closes its end of `release`.
pid_t HoldInChild(const std::filesystem::path& dir, int ready, const int release[2]) {
    const pid_t child = fork();
    if (child == 0) {
        // The child's copy of the write end has to go, or its own read below would never see the
        // end of the pipe.
        close(release[1]);
        const engine::DataDirectoryLock lock(dir);
        const char held = lock.held() ? 'y' : 'n';
        if (write(ready, &held, 1) != 1) _exit(2);
        char ignored;
        while (read(release[0], &ignored, 1) > 0) {
        }
        // Skips destructors and the test runner's exit handlers, so it is the end of the process
        // that frees the lock.
        _exit(0);
    }
    return child;
}

TEST(DataDirectoryLock, ASecondProcessIsRefusedUntilTheFirstEnds) {
    testing_support::TempDirectory dir;
    int ready[2];
    int release[2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(release), 0);
    const pid_t child = HoldInChild(dir.path(), ready[1], release);
    close(release[0]);
    char held = 0;
    ASSERT_EQ(read(ready[0], &held, 1), 1);
    ASSERT_EQ(held, 'y');

    {
        const engine::DataDirectoryLock second(dir.path());
        EXPECT_FALSE(second.held());
        EXPECT_TRUE(second.heldElsewhere());
    }
    // This is the last open write end, so the child's read returns 0 and its loop stops.
    close(release[1]);  // the first process ends
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    const engine::DataDirectoryLock after(dir.path());
    EXPECT_TRUE(after.held()) << "the lock goes with the process that held it";
    close(ready[0]);
    close(ready[1]);
}

TEST(DataDirectoryLock, ALinkedLockFileIsNotFollowed) {
    testing_support::TempDirectory dir;
    // The target does not exist, so an open that followed the link could create it.
    std::filesystem::create_symlink(dir / "target", dir / "instance.lock");
    engine::LogCapture log;
    const engine::DataDirectoryLock lock(dir.path());
    EXPECT_FALSE(lock.held());
    EXPECT_FALSE(lock.heldElsewhere());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "cannot be locked"));
    EXPECT_FALSE(std::filesystem::exists(dir / "target")) << "nothing is created through the link";
}

}  // namespace
