#include "engine/prefs/SqlitePrefs.h"

#include <sqlite3.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <ctime>
#include <fstream>
#include <system_error>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL)";
constexpr const char* kSelectAll = "SELECT key, value FROM prefs";
constexpr const char* kUpsert =
    "INSERT INTO prefs (key, value) VALUES (?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value";
constexpr const char* kDelete = "DELETE FROM prefs WHERE key = ?1";

// The journal files SQLite keeps next to a database; they belong to it when it is moved.
constexpr const char* kCompanionSuffixes[] = {"", "-wal", "-shm", "-journal"};

// Result codes meaning "this file is not a usable database of ours", as opposed to "the file cannot be
// reached" (permissions, a full disk, a lock), which moving it would not cure.
bool IsDamage(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_ERROR;
}

std::filesystem::path WithSuffix(const std::filesystem::path& file, const char* suffix) {
    std::filesystem::path result = file;
    result += suffix;
    return result;
}

std::string UtcStamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(Clock::UtcNow());
    std::tm parts{};
    gmtime_r(&now, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &parts);
    return text;
}

class Statement {
  public:
    Statement(sqlite3* db, const char* sql) { code_ = sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr); }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool ok() const { return code_ == SQLITE_OK; }
    int code() const { return code_; }
    void Bind(int index, const std::string& text) {
        sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }
    // One step; true while rows come.
    bool Row() {
        code_ = sqlite3_step(stmt_);
        return code_ == SQLITE_ROW;
    }
    bool Run() {
        code_ = sqlite3_step(stmt_);
        sqlite3_reset(stmt_);
        sqlite3_clear_bindings(stmt_);
        return code_ == SQLITE_DONE;
    }
    bool Done() const { return code_ == SQLITE_DONE; }
    std::string Column(int index) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, index));
        return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt_, index))) : "";
    }

  private:
    sqlite3_stmt* stmt_ = nullptr;
    int code_ = SQLITE_OK;
};

}  // namespace

SqlitePrefs::SqlitePrefs(std::filesystem::path file) : file_(std::move(file)) {
    Open();
}

SqlitePrefs::~SqlitePrefs() {
    Close();
}

bool SqlitePrefs::HasKey(const std::string& key) {
    if (!loaded_) Open();
    NoteRead(key);
    return values_.count(key) > 0;
}

std::string SqlitePrefs::GetString(const std::string& key, const std::string& fallback) {
    if (!loaded_) Open();
    NoteRead(key);
    const auto it = values_.find(key);
    return it == values_.end() ? fallback : it->second;
}

// A caller that reads a protected key with nothing pending has seen the stored value: its next change is
// its own decision.
void SqlitePrefs::NoteRead(const std::string& key) {
    if (loaded_ && pending_.count(key) == 0) protected_.erase(key);
}

void SqlitePrefs::SetString(const std::string& key, const std::string& value) {
    values_[key] = value;
    pending_[key] = value;
    if (!loaded_) changedUnread_.insert(key);
}

void SqlitePrefs::DeleteKey(const std::string& key) {
    values_.erase(key);
    pending_[key] = std::nullopt;
    if (!loaded_) changedUnread_.insert(key);
}

bool SqlitePrefs::Save() {
    // A read-only connection may have become writable: reopen it.
    if (db_ && sqlite3_db_readonly(db_, "main") == 1) Close();
    if (!db_ && !Open()) {
        Log::Warning("Preferences not saved: {0} cannot be used", file_.string());
        return false;
    }
    const bool refused = RefuseProtectedChanges();
    if (!pending_.empty() && !WritePending()) return false;
    return !refused;
}

bool SqlitePrefs::RefuseProtectedChanges() {
    bool refused = false;
    for (const auto& [key, stored] : protected_) {
        if (pending_.erase(key) == 0) continue;
        values_[key] = stored;
        refused = true;
        Log::Warning(
            "Preferences key '{0}' was changed before {1} could be read; its stored value is kept and the "
            "change is not saved",
            key, file_.string());
    }
    return refused;
}

bool SqlitePrefs::WritePending() {
    if (WriteAttempt()) return true;
    const int code = sqlite3_extended_errcode(db_);
    const std::string reason = sqlite3_errmsg(db_);
    Exec("ROLLBACK");
    if (IsDamage(code)) {
        Log::Warning("Preferences database {0} is damaged ({1}, code {2}); moving it aside", file_.string(),
                     reason, code);
        if (StartFresh() && WriteAttempt()) return true;
    } else if ((code & 0xff) == SQLITE_READONLY) {
        Close();  // the next Save opens it again
    }
    Log::Warning("Preferences not saved to {0}: {1}", file_.string(), db_ ? sqlite3_errmsg(db_) : reason);
    return false;
}

bool SqlitePrefs::WriteAttempt() {
    if (!Exec("BEGIN IMMEDIATE")) return false;
    Statement upsert(db_, kUpsert);
    Statement erase(db_, kDelete);
    if (!upsert.ok() || !erase.ok()) return false;
    for (const auto& [key, value] : pending_) {
        Statement& statement = value ? upsert : erase;
        statement.Bind(1, key);
        if (value) statement.Bind(2, *value);
        if (!statement.Run()) return false;
    }
    if (!Exec("COMMIT")) return false;
    pending_.clear();
    return true;
}

// Moves the file aside and opens a fresh one that receives everything the store holds.
bool SqlitePrefs::StartFresh() {
    Close();
    if (!MoveAside()) return false;
    for (const auto& [key, value] : values_) pending_[key] = value;
    if (TryOpen() != OpenResult::Opened) {
        Close();
        return false;
    }
    Log::Warning("Preferences database {0} was moved aside; a fresh one holds the {1} values kept in memory",
                 file_.string(), values_.size());
    return true;
}

bool SqlitePrefs::Open() {
    OpenResult result = TryOpen();
    if (result == OpenResult::Damaged) {
        const int code = db_ ? sqlite3_extended_errcode(db_) : 0;
        const std::string reason = openError_;
        Log::Warning("Preferences database {0} could not be read or written ({1}, code {2}); moving it aside",
                     file_.string(), reason, code);
        if (StartFresh()) {
            // What was read from the damaged file is on permanent storage again before anything else.
            if (pending_.empty() || WriteAttempt()) return true;
            openError_ = sqlite3_errmsg(db_);
        }
        result = OpenResult::Unusable;
    }
    if (result != OpenResult::Opened) {
        Log::Error("Preferences database {0} cannot be used ({1}); preferences are kept in memory only",
                   file_.string(), openError_);
        Close();
        return false;
    }
    return true;
}

SqlitePrefs::OpenResult SqlitePrefs::TryOpen() {
    std::error_code ignored;
    if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ignored);
    if (RefusesLinks()) {
        openError_ = "a symbolic link is not followed";
        return OpenResult::Unusable;
    }
    MakeStaleJournalFilesWritable();
    const int code =
        sqlite3_open_v2(file_.string().c_str(), &db_,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW, nullptr);
    if (code != SQLITE_OK) {
        openError_ = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code);
        return IsDamage(code) ? OpenResult::Damaged : OpenResult::Unusable;
    }
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, 2000);
    // Read before writing anything, so that a file found unreadable is moved aside exactly as it was.
    const IntegrityResult integrity = CheckIntegrity();
    if (integrity == IntegrityResult::Damaged) {
        openError_ = sqlite3_errmsg(db_);
        return OpenResult::Damaged;
    }
    // WAL with full synchronisation: a commit is on permanent storage when it returns.
    const bool ready = integrity == IntegrityResult::Ok && Exec(kCreateTable) && LoadRows() &&
                       Exec("PRAGMA journal_mode = WAL") && Exec("PRAGMA synchronous = FULL");
    if (!ready) {
        openError_ = sqlite3_errmsg(db_);
        return IsDamage(sqlite3_errcode(db_)) ? OpenResult::Damaged : OpenResult::Unusable;
    }
    if (sqlite3_db_readonly(db_, "main") == 1 && HeaderForbidsWriting()) {
        openError_ = "its header forbids writing";
        return OpenResult::Damaged;
    }
    return OpenResult::Opened;
}

bool SqlitePrefs::RefusesLinks() const {
    std::error_code error;
    for (const char* suffix : kCompanionSuffixes) {
        const std::filesystem::path path = WithSuffix(file_, suffix);
        if (std::filesystem::symlink_status(path, error).type() == std::filesystem::file_type::symlink) {
            Log::Error("Preferences file {0} is a symbolic link; it is not followed", path.string());
            return true;
        }
    }
    return false;
}

// A journal file the store cannot write makes SQLite open the whole database read-only. SQLite gives its
// journal files the database file's mode, so a run that found the database read-only leaves them so; once
// the database file is writable again, they are too.
void SqlitePrefs::MakeStaleJournalFilesWritable() const {
    if (access(file_.c_str(), W_OK) != 0) return;
    for (const char* suffix : kCompanionSuffixes) {
        const std::string path = WithSuffix(file_, suffix).string();
        if (*suffix == '\0' || access(path.c_str(), F_OK) != 0 || access(path.c_str(), W_OK) == 0) continue;
        const int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        struct stat info {};
        const bool changed = fd >= 0 && fstat(fd, &info) == 0 && S_ISREG(info.st_mode) &&
                             fchmod(fd, (info.st_mode & 07777) | S_IRUSR | S_IWUSR) == 0;
        if (fd >= 0) close(fd);
        if (changed) {
            Log::Warning("Preferences journal file {0} was read-only; made it writable", path);
        } else {
            Log::Warning("Preferences journal file {0} is read-only and cannot be made writable", path);
        }
    }
}

// The file format's "write version" (byte 18): above 2 SQLite reads the file but refuses to write it.
bool SqlitePrefs::HeaderForbidsWriting() const {
    std::ifstream in(file_, std::ios::binary);
    char header[20] = {};
    if (!in.read(header, sizeof header)) return false;
    return std::string_view(header, 16) == std::string_view("SQLite format 3\0", 16) &&
           static_cast<unsigned char>(header[18]) > 2;
}

bool SqlitePrefs::LoadRows() {
    Statement select(db_, kSelectAll);
    if (!select.ok()) return false;
    std::map<std::string, std::string> stored;
    while (select.Row()) stored[select.Column(0)] = select.Column(1);
    if (!select.Done()) return false;
    if (!loaded_) KeepStoredValues(stored);
    // Changes made while the file could not be used stay on top of what it holds.
    for (const auto& [key, value] : pending_) {
        if (value) {
            stored[key] = *value;
        } else {
            stored.erase(key);
        }
    }
    values_ = std::move(stored);
    loaded_ = true;
    changedUnread_.clear();
    return true;
}

// A change made before the file could be read was made without knowing the stored value; where the file
// holds another value, that one is kept (Save refuses the change).
void SqlitePrefs::KeepStoredValues(const std::map<std::string, std::string>& stored) {
    for (const std::string& key : changedUnread_) {
        const auto change = pending_.find(key);
        const auto kept = stored.find(key);
        if (change == pending_.end() || kept == stored.end()) continue;
        if (change->second && *change->second == kept->second) continue;
        protected_[key] = kept->second;
    }
}

void SqlitePrefs::Close() {
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
}

bool SqlitePrefs::MoveAside() {
    const std::string stamp = UtcStamp();
    std::filesystem::path target;
    std::error_code error;
    for (int attempt = 0;; ++attempt) {
        std::string suffix = ".damaged-";
        suffix += stamp;
        if (attempt > 0) suffix.append("-").append(std::to_string(attempt));
        target = WithSuffix(file_, suffix.c_str());
        if (!std::filesystem::exists(target, error)) break;
    }
    for (const char* suffix : kCompanionSuffixes) {
        const std::filesystem::path from = WithSuffix(file_, suffix);
        if (!std::filesystem::exists(from, error)) continue;
        std::filesystem::rename(from, WithSuffix(target, suffix), error);
        if (error) {
            Log::Error("Could not move damaged preferences {0} aside: {1}", from.string(), error.message());
            return false;
        }
    }
    return true;
}

SqlitePrefs::IntegrityResult SqlitePrefs::CheckIntegrity() {
    Statement check(db_, "PRAGMA quick_check");
    if (check.ok() && check.Row()) {
        return check.Column(0) == "ok" ? IntegrityResult::Ok : IntegrityResult::Damaged;
    }
    return IsDamage(check.code()) ? IntegrityResult::Damaged : IntegrityResult::Unreadable;
}

bool SqlitePrefs::Exec(const char* sql) {
    return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

}  // namespace engine
