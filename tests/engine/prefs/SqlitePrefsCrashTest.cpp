// A process killed at any moment of a save loop leaves a value that was saved, and at least the last one
// whose Save had returned.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "engine/core/Log.h"
#include "engine/prefs/SqlitePrefs.h"
#include "tests/support/TempDirectory.h"

namespace {

// Values of very different sizes, each telling which save it was and checkable for tearing.
std::string ValueFor(long n) {
    const std::size_t size = 64 + static_cast<std::size_t>(n * 7919 % 20000);
    return std::to_string(n) + ":" + std::string(size, static_cast<char>('a' + n % 26));
}

long SaveNumberOf(const std::string& value) {
    return std::stol(value.substr(0, value.find(':')));
}

// Child: saves ever newer values and reports each number on `ack` once its Save has returned.
[[noreturn]] void SaveForever(const std::filesystem::path& file, long first, int ack) {
    engine::SqlitePrefs prefs(file);
    for (long n = first;; ++n) {
        prefs.SetString("counter", ValueFor(n));
        prefs.SetString("other", ValueFor(n + 1));
        if (!prefs.Save()) _exit(3);
        if (write(ack, &n, sizeof n) != static_cast<ssize_t>(sizeof n)) _exit(4);
    }
}

TEST(SqlitePrefsCrash, KilledSaveLoopsNeverLeaveATornOrLostValue) {
    testing_support::TempDirectory dir;
    const auto file = dir / "prefs.sqlite3";
    std::mt19937 random(12345);
    std::uniform_int_distribution<int> delayMs(2, 60);
    long lastAcknowledged = 0;
    long next = 1;
    int roundsWithSaves = 0;
    engine::LogCapture log;

    for (int round = 0; round < 40; ++round) {
        int ack[2];
        ASSERT_EQ(pipe(ack), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(ack[0]);
            SaveForever(file, next, ack[1]);
        }
        close(ack[1]);
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs(random)));
        ASSERT_EQ(kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself with " << WEXITSTATUS(status);
        long n = 0;
        bool saved = false;
        while (read(ack[0], &n, sizeof n) == static_cast<ssize_t>(sizeof n)) {
            lastAcknowledged = n;
            saved = true;
        }
        close(ack[0]);
        roundsWithSaves += saved ? 1 : 0;

        engine::SqlitePrefs prefs(file);
        ASSERT_TRUE(prefs.isOpen());
        if (lastAcknowledged == 0 && !prefs.HasKey("counter")) continue;  // killed before the first save
        const std::string counter = prefs.GetString("counter", "");
        ASSERT_FALSE(counter.empty()) << "round " << round;
        const long stored = SaveNumberOf(counter);
        ASSERT_EQ(counter, ValueFor(stored)) << "torn value in round " << round;
        ASSERT_EQ(prefs.GetString("other", ""), ValueFor(stored + 1)) << "one save is all or nothing";
        ASSERT_GE(stored, lastAcknowledged) << "a save that had returned was lost in round " << round;
        ASSERT_LE(stored, lastAcknowledged + 1) << "at most the save in flight can be newer";
        lastAcknowledged = stored;
        next = stored + 1;
    }
    EXPECT_GT(roundsWithSaves, 10) << "too few rounds got to save: the test proves little";
    EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "moved aside"));
}

}  // namespace
