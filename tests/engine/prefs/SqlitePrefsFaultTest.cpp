// The store under faults of the disk and of other processes: nothing it held is lost, and no Save reports
// success that did not happen.

#include <gtest/gtest.h>

#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <iterator>

#include "engine/core/Log.h"
#include "engine/prefs/SqlitePrefs.h"
#include "tests/support/SmallFileSystem.h"
#include "tests/support/TempDirectory.h"

namespace {

using testing_support::SmallFileSystem;
using testing_support::TempDirectory;

// What the file holds before a fault, and what a run that could not read it would write in its
// place. The two differ, so a lost value shows.
const std::string kStored = R"({"playerCoins":1234})";
const std::string kFresh = R"({"playerCoins":5})";

// The store is closed on return, so a fault made afterwards meets a finished file and no open
// connection from here.
void Seed(const std::filesystem::path& file) {
    engine::SqlitePrefs seed(file);
    seed.SetString("_playerSave", kStored);
    seed.SetString("other", "kept");
    ASSERT_TRUE(seed.Save());
}

// Reads through a new store, so the answer comes from the file and not from what the store under
// test holds in memory. The fallback is a text no test stores, so a missing key cannot pass for a
// value.
std::string Stored(const std::filesystem::path& file, const std::string& key) {
    engine::LogCapture quiet;
    return engine::SqlitePrefs(file).GetString(key, "<absent>");
}

// A second connection that holds the file locked against readers until it is closed.
class ExclusiveLock {
  public:
    explicit ExclusiveLock(const std::filesystem::path& file) {
        sqlite3_open(file.string().c_str(), &db_);
        // In WAL mode BEGIN EXCLUSIVE alone still lets readers in. The exclusive locking mode
        // makes the first transaction take the file lock and keep it past COMMIT; the second BEGIN
        // then leaves a transaction open until the connection closes.
        locked_ =
            sqlite3_exec(db_, "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE; COMMIT; BEGIN EXCLUSIVE",
                         nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    ~ExclusiveLock() { Release(); }
    bool locked() const { return locked_; }
    // Runs twice when a test ends the fault itself and the destructor follows, so the handle is
    // cleared after closing. Closing rolls back the open transaction and gives up the locks.
    void Release() {
        if (db_) sqlite3_close(db_);
        db_ = nullptr;
    }

  private:
    sqlite3* db_ = nullptr;
    bool locked_ = false;
};

// A fault that keeps the file from being read at start-up, and its end.
struct StartUpFault {
    const char* what;
    // Applies the fault; returns what ends it (empty when it cannot be made here).
    std::function<std::function<void()>(SmallFileSystem&, const std::filesystem::path&)> apply;
};

// For each fault the file is seeded, the fault applied, and a store opened and changed under it.
// The fault then ends and the same store tries again, which shows what it lets through and what it
// refuses.
TEST(SqlitePrefsFaults, AStoreUnreadableAtStartUpNeverOverwritesWhatItHolds) {
    const StartUpFault faults[] = {
        {"locked by another process beyond the busy timeout",
         [](SmallFileSystem&, const std::filesystem::path& file) -> std::function<void()> {
             // std::function needs a copyable closure, and a copied ExclusiveLock would close its
             // handle twice. The shared pointer lets copies of the closure share one lock, which
             // lives as long as the last of them.
             auto lock = std::make_shared<ExclusiveLock>(file);
             if (!lock->locked()) return {};
             return [lock] { lock->Release(); };
         }},
        {"a read-only data directory",
         [](SmallFileSystem& fs, const std::filesystem::path&) -> std::function<void()> {
             if (!fs.SetReadOnly(true)) return {};
             return [&fs] { fs.SetReadOnly(false); };
         }},
        {"a full disk",
         [](SmallFileSystem& fs, const std::filesystem::path&) -> std::function<void()> {
             fs.Fill("filler");
             return [&fs] { std::filesystem::remove(fs / "filler"); };
         }},
    };
    for (const StartUpFault& fault : faults) {
        // A new file system for each fault, so neither the fault nor the saved values carry over.
        // It is declared before `end`, whose closure may refer to it.
        SmallFileSystem fs(256);
        if (!fs.mounted()) GTEST_SKIP() << "cannot mount a small file system here: " << fs.why();
        const auto file = fs / "prefs.sqlite3";
        Seed(file);
        const std::function<void()> end = fault.apply(fs, file);
        ASSERT_TRUE(end) << fault.what << ": the fault could not be made";

        engine::LogCapture log;
        engine::SqlitePrefs prefs(file);
        ASSERT_FALSE(prefs.isLoaded()) << fault.what;
        EXPECT_EQ(prefs.GetString("_playerSave", "<absent>"), "<absent>") << fault.what;
        prefs.SetString("_playerSave", kFresh);  // a fresh profile, made without the stored one
        prefs.SetString("added", "new");
        // Nothing can reach the file while the fault lasts, so both changes stay pending in this
        // store.
        EXPECT_FALSE(prefs.Save()) << fault.what;

        end();
        // This Save still writes what it may. The file turns out to hold _playerSave, so that
        // change is refused, while `added` is new to it and goes in; the one refusal is enough for
        // the call to return false.
        EXPECT_FALSE(prefs.Save()) << fault.what << ": a change made unread is refused";
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "its stored value is kept")) << fault.what;
        EXPECT_EQ(Stored(file, "_playerSave"), kStored) << fault.what;
        EXPECT_EQ(Stored(file, "other"), "kept") << fault.what;
        EXPECT_EQ(Stored(file, "added"), "new") << fault.what << ": a key the file did not hold is saved";

        prefs.SetString("_playerSave", kFresh);
        EXPECT_FALSE(prefs.Save()) << fault.what << ": still refused until the key is read";
        // The read returns the stored value and not the kFresh set two lines above: the unread
        // change gives way to what the file holds. The value has to be set again before it can be
        // saved.
        EXPECT_EQ(prefs.GetString("_playerSave", ""), kStored) << fault.what << ": the read is retried";
        prefs.SetString("_playerSave", kFresh);
        EXPECT_TRUE(prefs.Save()) << fault.what << ": once read, the key is the caller's to change";
        EXPECT_EQ(Stored(file, "_playerSave"), kFresh) << fault.what;
    }
}

}  // namespace

namespace {

// Returns the whole file byte for byte; a file that cannot be opened gives an empty string.
std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Opening for both reading and writing keeps the contents; writing alone would cut the file to
// nothing. The stream closes on return, so the byte is in the file before a store opens it.
void Patch(const std::filesystem::path& file, std::size_t offset, char byte) {
    std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
    out.seekp(static_cast<std::streamoff>(offset));
    out.put(byte);
}

// Looks for the marker anywhere in the name, so the date and a trailing number do not matter.
// Subdirectories are not searched.
bool HasMovedAsideFile(const std::filesystem::path& dir) {
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        if (entry.path().filename().string().find(".damaged-") != std::string::npos) return true;
    }
    return false;
}

// Runs `scenario` as an unprivileged user (in a child process when the test runs as root, whom no file
// permission stops), giving it `dir`. The scenario returns 0, or the number of the step that failed.
int RunUnprivileged(const std::filesystem::path& dir, const std::function<int()>& scenario) {
    // An ordinary user is already held back by file permissions, so no child is needed.
    if (geteuid() != 0) return scenario();
    const pid_t child = fork();
    if (child == 0) {
        const uid_t nobody = 65534;
        // The order matters: chown needs root, and after setuid the process could no longer change
        // its group. Just the directory changes hands, so the scenario has to create its files
        // itself. 100 tells a failed preparation from a failed step.
        if (chown(dir.c_str(), nobody, nobody) != 0 || setgid(nobody) != 0 || setuid(nobody) != 0) _exit(100);
        // _exit skips the exit handlers and buffered output copied from the parent. A gtest
        // failure recorded in the child would not reach the parent either, so the scenario reports
        // through its exit code.
        _exit(scenario());
    }
    int status = 0;
    waitpid(child, &status, 0);
    // 200 stands for a child ended by a signal, apart from the step numbers and the 100 above.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 200;
}

// A file made so that it opens and reads but cannot be written; each Save after it must still keep
// everything the store holds.
struct CannotSave {
    const char* what;
    std::function<void(const std::filesystem::path&)> damage;
    bool movedAside;
};

TEST(SqlitePrefsFaults, AFileThatReadsButCannotBeWrittenIsReplacedWithoutLosingAValue) {
    // Byte 18 of an SQLite header is the write version and byte 19 the read version. Raising just
    // the first leaves a file that SQLite will read but not write.
    const CannotSave cases[] = {
        {"a header whose write version is above 2",
         [](const std::filesystem::path& file) { Patch(file, 18, 3); }, true},
        {"an index entry pointing at no row (quick_check passes it)",
         [](const std::filesystem::path& file) {
             // The key's index entry ends with its row id (2, one byte); point it at row 99.
             const std::string bytes = ReadFile(file);
             // The key's text is in the table's row as well as in the index. Starting at 2 * 4096
             // skips the first two pages, so the match is the index entry; "other" has 5 letters,
             // so its row id is the byte at index + 5.
             const std::size_t index = bytes.find("other", 2 * 4096);
             ASSERT_NE(index, std::string::npos);
             Patch(file, index + 5, 99);
         },
         true},
    };
    for (const CannotSave& c : cases) {
        TempDirectory dir;
        const auto file = dir / "prefs.sqlite3";
        Seed(file);
        c.damage(file);
        engine::LogCapture log;
        {
            engine::SqlitePrefs prefs(file);
            EXPECT_EQ(prefs.GetString("_playerSave", ""), kStored) << c.what;
            prefs.SetString("other", "changed");
            EXPECT_TRUE(prefs.Save()) << c.what;
            // A second Save from the same store checks that it carries on with the replacement
            // file after the first one.
            prefs.SetString("later", "too");
            EXPECT_TRUE(prefs.Save()) << c.what;
        }
        EXPECT_EQ(Stored(file, "_playerSave"), kStored) << c.what;
        EXPECT_EQ(Stored(file, "other"), "changed") << c.what;
        EXPECT_EQ(Stored(file, "later"), "too") << c.what;
        EXPECT_EQ(HasMovedAsideFile(dir.path()), c.movedAside) << c.what;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "moved aside")) << c.what;
    }
}

TEST(SqlitePrefsFaults, ReadOnlyFilesDoNotMakeARunReadOnly) {
    struct Case {
        const char* what;
        std::function<int(const std::filesystem::path&)> scenario;
    };
    const Case cases[] = {
        {"a read-only shared-memory file left by an earlier run",
         [](const std::filesystem::path& file) {
             const auto shm = file.string() + "-shm";
             {
                 engine::SqlitePrefs earlier(file);
                 earlier.SetString("_playerSave", kStored);
                 if (!earlier.Save()) return 1;
                 // SQLite deletes the shared-memory file when the last connection closes, so it is
                 // copied while the store is open and renamed back into place afterwards.
                 std::filesystem::copy_file(shm, shm + ".copy");
             }
             std::filesystem::rename(shm + ".copy", shm);
             if (chmod(shm.c_str(), 0444) != 0) return 2;
             engine::SqlitePrefs prefs(file);
             prefs.SetString("_playerSave", kFresh);
             if (!prefs.Save()) return 3;
             return Stored(file, "_playerSave") == kFresh ? 0 : 4;
         }},
        {"a file that was read-only when opened and is writable later",
         [](const std::filesystem::path& file) {
             Seed(file);
             if (chmod(file.c_str(), 0444) != 0) return 1;
             engine::SqlitePrefs prefs(file);
             if (prefs.GetString("_playerSave", "") != kStored) return 2;
             prefs.SetString("_playerSave", kFresh);
             // Success is the failure here: the file is still read-only, so a Save that returned
             // true would have reported a write that did not happen.
             if (prefs.Save()) return 3;  // it cannot be written yet
             if (chmod(file.c_str(), 0644) != 0) return 4;
             // The same store saves again without being reopened, so it must keep the change and
             // notice that the file can now be written.
             if (!prefs.Save()) return 5;
             return Stored(file, "_playerSave") == kFresh ? 0 : 6;
         }},
    };
    for (const Case& c : cases) {
        TempDirectory dir;
        engine::LogCapture quiet;
        EXPECT_EQ(RunUnprivileged(dir.path(), [&] { return c.scenario(dir / "prefs.sqlite3"); }), 0)
            << c.what << " (the number is the step that failed)";
    }
}

TEST(SqlitePrefsFaults, ASymbolicLinkIsNotFollowed) {
    TempDirectory dir;
    const auto target = dir / "elsewhere";
    {
        std::ofstream out(target);
        out << "not ours";
    }
    // An unusual mode, so that a chmod reaching through the link would show in the check below.
    chmod(target.c_str(), 0640);
    const auto file = dir / "prefs.sqlite3";
    std::filesystem::create_symlink(target, file);
    engine::LogCapture log;
    engine::SqlitePrefs prefs(file);
    EXPECT_FALSE(prefs.isOpen());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "is a symbolic link"));
    prefs.SetString("k", "v");
    EXPECT_FALSE(prefs.Save());
    EXPECT_EQ(ReadFile(target), "not ours");
    struct stat info {};
    ASSERT_EQ(stat(target.c_str(), &info), 0);
    // st_mode also holds the file type, so the mask keeps just the permission bits.
    EXPECT_EQ(info.st_mode & 0777, 0640u) << "the target's mode is left alone";
    EXPECT_TRUE(std::filesystem::is_symlink(file)) << "nothing is moved aside or replaced";
}

}  // namespace
