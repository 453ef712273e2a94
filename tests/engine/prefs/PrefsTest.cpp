/*
 * Holds the in-memory and the SQLite store to one contract, and checks that the static Prefs
 * facade passes calls to whichever backend is installed. A contract case carries a factory that
 * makes its backend, so another backend is covered by adding a case to the list. The facade's
 * backend is shared by the whole process, so the test that swaps it puts the previous one back at
 * the end.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/prefs/MemoryPrefs.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/SqlitePrefs.h"
#include "tests/support/TempDirectory.h"

namespace {

// The contract every backend keeps, run against each of them.
struct BackendCase {
    const char* name;
    std::function<std::unique_ptr<engine::PrefsBackend>(const testing_support::TempDirectory&)> make;
};

class PrefsContract : public ::testing::TestWithParam<BackendCase> {};

TEST_P(PrefsContract, SetGetDeleteAndFallback) {
    // Declared before the store, so it is destroyed after it and the database is closed first.
    testing_support::TempDirectory dir;
    std::unique_ptr<engine::PrefsBackend> prefs = GetParam().make(dir);
    EXPECT_FALSE(prefs->HasKey("a"));
    EXPECT_EQ(prefs->GetString("a", "fallback"), "fallback");

    prefs->SetString("a", "");
    EXPECT_TRUE(prefs->HasKey("a"));  // an empty value is still a value
    EXPECT_EQ(prefs->GetString("a", "fallback"), "");

    // Texts that would break a statement built by concatenation, and bytes beyond ASCII and NUL.
    const std::string hostileKey = "k'); DROP TABLE prefs; --";
    // The length is given because a plain C string would end at the NUL, after 4 of the 8 bytes.
    const std::string hostileValue = std::string("v\"'\\\0\xff\xc3\xa9", 8);
    prefs->SetString(hostileKey, hostileValue);
    prefs->SetString("a", "second");
    EXPECT_TRUE(prefs->Save());
    EXPECT_EQ(prefs->GetString(hostileKey, ""), hostileValue);
    EXPECT_EQ(prefs->GetString("a", ""), "second");

    prefs->DeleteKey("a");
    // Deleting a key that is not there is no error, and the Save below still succeeds.
    prefs->DeleteKey("never-there");
    EXPECT_FALSE(prefs->HasKey("a"));
    EXPECT_EQ(prefs->GetString("a", "gone"), "gone");
    EXPECT_TRUE(prefs->Save());
}

INSTANTIATE_TEST_SUITE_P(Backends, PrefsContract,
                         ::testing::Values(BackendCase{"Memory",
                                                       [](const testing_support::TempDirectory&) {
                                                           return std::make_unique<engine::MemoryPrefs>();
                                                       }},
                                           BackendCase{"Sqlite",
                                                       [](const testing_support::TempDirectory& dir) {
                                                           return std::make_unique<engine::SqlitePrefs>(
                                                               dir / "prefs.sqlite3");
                                                       }}),
                         [](const ::testing::TestParamInfo<BackendCase>& info) {
                             // The name becomes part of the test's name, so it must be unique and
                             // hold only letters, digits and underscores.
                             return std::string(info.param.name);
                         });

TEST(Prefs, FacadeForwardsToTheInstalledBackend) {
    auto installed = std::make_unique<engine::MemoryPrefs>();
    // Use takes ownership, so a plain pointer is kept to look at the backend behind the facade.
    engine::MemoryPrefs* memory = installed.get();
    std::unique_ptr<engine::PrefsBackend> previous = engine::Prefs::Use(std::move(installed));

    engine::Prefs::SetString("key", "value");
    EXPECT_TRUE(memory->HasKey("key"));
    EXPECT_TRUE(engine::Prefs::HasKey("key"));
    EXPECT_EQ(engine::Prefs::GetString("key"), "value");
    EXPECT_EQ(engine::Prefs::GetString("other", "x"), "x");
    EXPECT_TRUE(engine::Prefs::Save());
    EXPECT_EQ(memory->saveCount(), 1);
    engine::Prefs::DeleteKey("key");
    EXPECT_FALSE(memory->HasKey("key"));

    // Installing nothing gives a fresh in-memory store, never a dangling one.
    std::unique_ptr<engine::PrefsBackend> mine = engine::Prefs::Use(nullptr);
    // Use hands the replaced backend back to the caller, so `memory` stays valid through `mine`
    // while the checks below run against the new store.
    EXPECT_EQ(mine.get(), memory);
    EXPECT_FALSE(engine::Prefs::HasKey("key"));
    engine::Prefs::SetString("key", "works");
    EXPECT_EQ(engine::Prefs::GetString("key"), "works");
    engine::Prefs::Use(std::move(previous));
}

}  // namespace
