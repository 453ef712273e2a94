#pragma once
// Preferences in an SQLite database file (the game keeps "prefs.sqlite3" in its data directory).
//
// Durability: Save writes every pending change in one transaction and returns once it is on permanent
// storage, so a crash or power cut at any moment leaves each key with either its previous or its new value.
// Changes made after the last successful Save are lost with the process.
//
// A damaged file is never deleted: it is moved aside as "<name>.damaged-YYYYMMDDTHHMMSSZ" (with its journal
// files), a warning is logged and a fresh store is made. That happens when the file cannot be read as such a
// database at open, when it reads but its header forbids writing it, and when a Save fails because the file
// is corrupt; then everything the store holds in memory is written to the fresh file.
//
// When the file cannot be used at all (locked by another process, no permission, no space, a symbolic link),
// the store works in memory, logs an error and Save returns false; every later read of a key and every Save
// tries the file again. A key changed before the file could ever be read is never written over a different
// stored value: once the file is read, the stored value is kept, the change is dropped with a warning and
// that Save returns false. Such a key stays protected, and Save keeps refusing changes to it, until it is
// read again (HasKey or GetString) with no change pending.
//
// A connection that opened read-only (the file or its folder was not writable) is reopened by the next Save;
// journal files ("-wal", "-shm") left read-only by an earlier run are made writable again first.
// The file and its journal files are never followed through a symbolic link.
// The store expects to be the only process using the file (the game holds its data directory's lock).
// Keys and values only ever reach SQL as bound parameters.

#include <filesystem>
#include <map>
#include <optional>
#include <set>

#include "engine/prefs/PrefsBackend.h"

struct sqlite3;

namespace engine {

class SqlitePrefs final : public PrefsBackend {
  public:
    explicit SqlitePrefs(std::filesystem::path file);
    ~SqlitePrefs() override;
    SqlitePrefs(const SqlitePrefs&) = delete;
    SqlitePrefs& operator=(const SqlitePrefs&) = delete;

    bool HasKey(const std::string& key) override;
    std::string GetString(const std::string& key, const std::string& fallback) override;
    void SetString(const std::string& key, const std::string& value) override;
    void DeleteKey(const std::string& key) override;
    bool Save() override;

    // Whether the database file is open (false while the store only works in memory).
    bool isOpen() const { return db_ != nullptr; }
    // Whether the file's contents have been read since the store was made.
    bool isLoaded() const { return loaded_; }
    const std::filesystem::path& file() const { return file_; }

  private:
    enum class OpenResult { Opened, Damaged, Unusable };
    enum class IntegrityResult { Ok, Damaged, Unreadable };

    bool Open();
    OpenResult TryOpen();
    bool RefusesLinks() const;
    void MakeStaleJournalFilesWritable() const;
    bool HeaderForbidsWriting() const;
    IntegrityResult CheckIntegrity();
    bool LoadRows();
    void KeepStoredValues(const std::map<std::string, std::string>& stored);
    void Close();
    bool MoveAside();
    bool StartFresh();
    bool Exec(const char* sql);
    bool WritePending();
    bool WriteAttempt();
    bool RefuseProtectedChanges();
    void NoteRead(const std::string& key);

    std::filesystem::path file_;
    sqlite3* db_ = nullptr;
    // Why the last open failed, for the log.
    std::string openError_;
    bool loaded_ = false;
    // What the file held when read, with the pending changes applied.
    std::map<std::string, std::string> values_;
    // Changes since the last successful Save: a value to write, or nothing for a deletion.
    std::map<std::string, std::optional<std::string>> pending_;
    // Keys changed before the file could be read.
    std::set<std::string> changedUnread_;
    // Keys whose stored value won over such a change, with that stored value.
    std::map<std::string, std::string> protected_;
};

}  // namespace engine
