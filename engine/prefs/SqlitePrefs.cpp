#include "engine/prefs/SqlitePrefs.h"

#include <sqlite3.h>

#include <ctime>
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

bool SqlitePrefs::HasKey(const std::string& key) const {
    return values_.count(key) > 0;
}

std::string SqlitePrefs::GetString(const std::string& key, const std::string& fallback) const {
    const auto it = values_.find(key);
    return it == values_.end() ? fallback : it->second;
}

void SqlitePrefs::SetString(const std::string& key, const std::string& value) {
    values_[key] = value;
    pending_[key] = value;
}

void SqlitePrefs::DeleteKey(const std::string& key) {
    values_.erase(key);
    pending_[key] = std::nullopt;
}

bool SqlitePrefs::Save() {
    if (!db_ && !Open()) {
        Log::Warning("Preferences not saved: {0} cannot be used", file_.string());
        return false;
    }
    if (pending_.empty()) return true;
    if (!WritePending()) {
        Log::Warning("Preferences not saved to {0}: {1}", file_.string(), sqlite3_errmsg(db_));
        Exec("ROLLBACK");
        return false;
    }
    pending_.clear();
    return true;
}

bool SqlitePrefs::WritePending() {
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
    return Exec("COMMIT");
}

bool SqlitePrefs::Open() {
    OpenResult result = TryOpen();
    if (result == OpenResult::Damaged) {
        const int code = sqlite3_extended_errcode(db_);
        const std::string reason = sqlite3_errmsg(db_);
        Close();
        if (MoveAside()) {
            Log::Warning(
                "Preferences database {0} could not be read ({1}, code {2}); moved aside, starting fresh",
                file_.string(), reason, code);
            result = TryOpen();
        }
    }
    if (result != OpenResult::Opened) {
        Log::Error("Preferences database {0} cannot be used ({1}); preferences are kept in memory only",
                   file_.string(), db_ ? sqlite3_errmsg(db_) : "cannot be moved aside");
        Close();
        return false;
    }
    return true;
}

SqlitePrefs::OpenResult SqlitePrefs::TryOpen() {
    std::error_code ignored;
    if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ignored);
    const int code =
        sqlite3_open_v2(file_.string().c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (code != SQLITE_OK) return IsDamage(code) ? OpenResult::Damaged : OpenResult::Unusable;
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, 2000);
    // Read before writing anything, so that a file found unreadable is moved aside exactly as it was.
    const IntegrityResult integrity = CheckIntegrity();
    if (integrity == IntegrityResult::Damaged) return OpenResult::Damaged;
    // WAL with full synchronisation: a commit is on permanent storage when it returns.
    const bool ready = integrity == IntegrityResult::Ok && Exec(kCreateTable) && LoadRows() &&
                       Exec("PRAGMA journal_mode = WAL") && Exec("PRAGMA synchronous = FULL");
    if (ready) return OpenResult::Opened;
    return IsDamage(sqlite3_errcode(db_)) ? OpenResult::Damaged : OpenResult::Unusable;
}

bool SqlitePrefs::LoadRows() {
    Statement select(db_, kSelectAll);
    if (!select.ok()) return false;
    std::map<std::string, std::string> stored;
    while (select.Row()) stored[select.Column(0)] = select.Column(1);
    if (!select.Done()) return false;
    // Changes made while the file could not be used stay on top of what it holds.
    for (const auto& [key, value] : pending_) {
        if (value) {
            stored[key] = *value;
        } else {
            stored.erase(key);
        }
    }
    values_ = std::move(stored);
    return true;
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
        target = file_;
        target += suffix;
        if (!std::filesystem::exists(target, error)) break;
    }
    for (const char* suffix : kCompanionSuffixes) {
        std::filesystem::path from = file_;
        from += suffix;
        if (!std::filesystem::exists(from, error)) continue;
        std::filesystem::path to = target;
        to += suffix;
        std::filesystem::rename(from, to, error);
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
