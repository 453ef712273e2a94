/*
 * Runs the SQLite store on real files in temporary directories: what survives a reopen, how a file
 * that is not a readable store is set aside, and what happens while the path cannot be used.
 * Changes stay in memory until Save, so the tests open another store on the same path to see what
 * reached the disk. The clock is pinned where the name of the moved file matters, as that name
 * holds the time.
 */
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <fstream>
#include <iterator>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/prefs/SqlitePrefs.h"
#include "tests/support/TempDirectory.h"

namespace {

using testing_support::TempDirectory;

// Replaces any earlier contents. The stream closes on return, so the bytes are in the file before
// a store opens it.
void WriteFile(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary);
    out << bytes;
}

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// 2024-01-01 00:00:00 UTC, so that the name of a moved-aside file is known.
class FixedUtc {
  public:
    FixedUtc() {
        engine::Clock::SetUtcNowOverride(
            [] { return engine::Clock::TimePoint(std::chrono::seconds(1704067200)); });
    }
    // The override holds for the whole process, so it is removed here even when an ASSERT ends the
    // test early.
    ~FixedUtc() { engine::Clock::SetUtcNowOverride(nullptr); }
};

TEST(SqlitePrefs, OnlySavedChangesOutliveTheStore) {
    TempDirectory dir;
    const auto file = dir / "nested" / "prefs.sqlite3";  // the data directory may not exist yet
    {
        engine::SqlitePrefs prefs(file);
        ASSERT_TRUE(prefs.isOpen());
        prefs.SetString("kept", "1");
        prefs.SetString("deleted", "x");
        ASSERT_TRUE(prefs.Save());
        prefs.DeleteKey("deleted");
        prefs.SetString("kept", "2");
        ASSERT_TRUE(prefs.Save());
        // Closing the store does not save. `kept` goes 1, 2, 3, but the last Save came after 2, so
        // that is what the reopened store finds.
        prefs.SetString("unsaved", "lost");
        prefs.SetString("kept", "3");
    }
    engine::SqlitePrefs reopened(file);
    EXPECT_EQ(reopened.GetString("kept", ""), "2");
    EXPECT_FALSE(reopened.HasKey("deleted"));
    EXPECT_FALSE(reopened.HasKey("unsaved"));
}

TEST(SqlitePrefs, DamagedFilesAreMovedAsideUnderADatedName) {
    FixedUtc utc;
    TempDirectory dir;
    const auto file = dir / "prefs.sqlite3";
    const std::string garbage = "this was never a database\n";

    // A foreign database whose prefs table has another shape cannot be read as ours either.
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open((dir / "foreign.db").string().c_str(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE prefs (other INTEGER)", nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(db);
    }
    // Read after the connection is closed, when the database is complete in its file.
    const std::string foreign = ReadFile(dir / "foreign.db");

    struct Case {
        std::string bytes;
        std::string movedName;
    };
    // The order matters: both cases use one directory and one fixed time, and the second expects
    // the name taken by the first.
    const Case cases[] = {
        {garbage, "prefs.sqlite3.damaged-20240101T000000Z"},
        {foreign, "prefs.sqlite3.damaged-20240101T000000Z-1"},  // the first name is taken
    };
    for (const Case& c : cases) {
        WriteFile(file, c.bytes);
        engine::LogCapture log;
        {
            engine::SqlitePrefs prefs(file);
            EXPECT_TRUE(prefs.isOpen());
            EXPECT_FALSE(prefs.HasKey("anything"));
            prefs.SetString("fresh", "yes");
            EXPECT_TRUE(prefs.Save());
        }
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "moved aside")) << c.movedName;
        // Comparing inside EXPECT_TRUE keeps the bytes of a binary file out of the failure
        // message.
        EXPECT_TRUE(ReadFile(dir / c.movedName) == c.bytes) << "the damaged file is kept as it was";
        EXPECT_EQ(engine::SqlitePrefs(file).GetString("fresh", ""), "yes");
        // Removes the new store but leaves the moved file, so the next case finds the dated name
        // in use and gets the one ending in -1.
        std::filesystem::remove(file);
    }
}

TEST(SqlitePrefs, AnUnusableFileKeepsValuesInMemoryAndReportsSaveFailure) {
    TempDirectory dir;
    const auto file = dir / "prefs.sqlite3";
    std::filesystem::create_directories(file);  // a directory where the file should be
    engine::LogCapture log;
    engine::SqlitePrefs prefs(file);
    EXPECT_FALSE(prefs.isOpen());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "kept in memory only"));
    prefs.SetString("k", "v");
    EXPECT_EQ(prefs.GetString("k", ""), "v");
    EXPECT_FALSE(prefs.Save());
    EXPECT_TRUE(std::filesystem::is_directory(file)) << "nothing is moved or deleted";

    // Once the file can be used, the next Save writes what was kept.
    std::filesystem::remove(file);
    // The same store tries the path again on Save, so a file that was unusable at the start does
    // not cost the run its values.
    EXPECT_TRUE(prefs.Save());
    EXPECT_TRUE(prefs.isOpen());
    EXPECT_EQ(engine::SqlitePrefs(file).GetString("k", ""), "v");
}

}  // namespace
