#pragma once
// Preferences in an SQLite database file (the game keeps "prefs.sqlite3" in its data directory).
//
// Durability: Save writes every pending change in one transaction and returns once it is on permanent
// storage, so a crash or power cut at any moment leaves each key with either its previous or its new value.
// Changes made after the last successful Save are lost with the process.
//
// A file that cannot be opened or read as such a database is never deleted: it is moved aside as
// "<name>.damaged-YYYYMMDDTHHMMSSZ" (with its journal files), a warning is logged and a fresh store is made.
// When the file cannot be used at all (no permission, no space), the store works in memory, logs an error and
// Save returns false; each later Save tries the file again.
// Keys and values only ever reach SQL as bound parameters.

#include <filesystem>
#include <map>
#include <optional>

#include "engine/prefs/PrefsBackend.h"

struct sqlite3;

namespace engine {

class SqlitePrefs final : public PrefsBackend {
  public:
    explicit SqlitePrefs(std::filesystem::path file);
    ~SqlitePrefs() override;
    SqlitePrefs(const SqlitePrefs&) = delete;
    SqlitePrefs& operator=(const SqlitePrefs&) = delete;

    bool HasKey(const std::string& key) const override;
    std::string GetString(const std::string& key, const std::string& fallback) const override;
    void SetString(const std::string& key, const std::string& value) override;
    void DeleteKey(const std::string& key) override;
    bool Save() override;

    // Whether the database file is open (false while the store only works in memory).
    bool isOpen() const { return db_ != nullptr; }
    const std::filesystem::path& file() const { return file_; }

  private:
    enum class OpenResult { Opened, Damaged, Unusable };

    bool Open();
    OpenResult TryOpen();
    enum class IntegrityResult { Ok, Damaged, Unreadable };
    IntegrityResult CheckIntegrity();
    bool LoadRows();
    void Close();
    bool MoveAside();
    bool Exec(const char* sql);
    bool WritePending();

    std::filesystem::path file_;
    sqlite3* db_ = nullptr;
    // What the file held when opened, with the pending changes applied.
    std::map<std::string, std::string> values_;
    // Changes since the last successful Save: a value to write, or nothing for a deletion.
    std::map<std::string, std::optional<std::string>> pending_;
};

}  // namespace engine
