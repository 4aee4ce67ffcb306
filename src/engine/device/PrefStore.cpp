#include "engine/device/PrefStore.h"

#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <filesystem>
#include <vector>

#include "engine/device/Log.h"

namespace eng {

namespace {

enum class Outcome { Ok, Damaged, Failed };
enum Kind : int { kIntKind = 0, kStringKind = 1 };

struct StmtFree {
  void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
struct DbClose {
  void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using Stmt = std::unique_ptr<sqlite3_stmt, StmtFree>;

bool IsDamage(int rc) {
  int primary = rc & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

Outcome FromCode(sqlite3* db, int rc, std::string& why) {
  why = sqlite3_errmsg(db);
  return IsDamage(rc) ? Outcome::Damaged : Outcome::Failed;
}

Stmt Prepare(sqlite3* db, const char* sql, int& rc) {
  sqlite3_stmt* raw = nullptr;
  rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
  return Stmt(raw);
}

// Runs a constant query, handing each row to onRow until it returns false.
template <class F>
int Each(sqlite3* db, const char* sql, F&& onRow) {
  int rc = SQLITE_OK;
  Stmt stmt = Prepare(db, sql, rc);
  if (rc != SQLITE_OK) return rc;
  while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW) {
    if (!onRow(stmt.get())) return SQLITE_OK;
  }
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// Steps a prepared statement once and makes it ready for the next use.
int Run(sqlite3_stmt* stmt) {
  int rc = sqlite3_step(stmt);
  sqlite3_reset(stmt);
  return rc == SQLITE_DONE || rc == SQLITE_ROW ? SQLITE_OK : rc;
}

std::string Text(sqlite3_stmt* s, int col) {
  auto* p = reinterpret_cast<const char*>(sqlite3_column_text(s, col));
  return p ? std::string(p, sqlite3_column_bytes(s, col)) : std::string();
}

struct Column {
  const char* name;
  const char* type;
  int pk;
};
constexpr Column kColumns[] = {
    {"key", "TEXT", 1}, {"kind", "INTEGER", 0}, {"ivalue", "INTEGER", 0}, {"svalue", "TEXT", 0}};

// The full integrity check's findings; {"ok"} for a sound file.
int Check(sqlite3* db, std::vector<std::string>& problems) {
  problems.clear();
  return Each(db, "PRAGMA integrity_check", [&](sqlite3_stmt* s) {
    problems.push_back(Text(s, 0));
    return true;
  });
}

// Runs a query of (key, kind, ivalue, svalue) rows into rows; a row whose
// value does not fit its type is left out and its key put in dropped. Rows
// read before a failure are kept.
int ReadRows(sqlite3* db, const char* sql, std::map<std::string, PrefValue>& rows, std::vector<std::string>& dropped) {
  return Each(db, sql, [&](sqlite3_stmt* s) {
    sqlite3_int64 kind = sqlite3_column_int64(s, 1);
    sqlite3_int64 ivalue = sqlite3_column_int64(s, 2);
    bool ok = sqlite3_column_type(s, 0) == SQLITE_TEXT && sqlite3_column_type(s, 1) == SQLITE_INTEGER;
    if (ok && kind == kIntKind) {
      ok = sqlite3_column_type(s, 2) == SQLITE_INTEGER && ivalue >= INT_MIN && ivalue <= INT_MAX;
      if (ok) rows[Text(s, 0)] = static_cast<int>(ivalue);
    } else if (ok && kind == kStringKind) {
      ok = sqlite3_column_type(s, 3) == SQLITE_TEXT;
      if (ok) rows[Text(s, 0)] = Text(s, 3);
    } else {
      ok = false;
    }
    if (!ok) dropped.push_back(Text(s, 0));
    return true;
  });
}

// Builds the key index anew from the table, read without it. Of rows that a
// damaged index let share a key, the newest stays.
bool RebuildIndex(sqlite3* db) {
  return sqlite3_exec(db,
                      "BEGIN IMMEDIATE;"
                      "CREATE TEMP TABLE kept AS SELECT key, kind, ivalue, svalue FROM prefs NOT INDEXED "
                      "WHERE rowid IN (SELECT max(rowid) FROM prefs NOT INDEXED GROUP BY key);"
                      "DELETE FROM prefs;"
                      "INSERT INTO prefs SELECT * FROM kept;"
                      "DROP TABLE kept;"
                      "COMMIT;",
                      nullptr, nullptr, nullptr) == SQLITE_OK;
}

// Checks the file's integrity and layout and reads its rows. The store is
// small, so the check is the full one (a quick check misses an index that
// points keys at the wrong rows); damage to the index alone is repaired,
// with the first finding put in `rebuilt`. Sets hasTable to false for a new,
// empty database. A row whose value does not fit its type is left out and
// its key put in `dropped`.
Outcome Inspect(sqlite3* db, std::map<std::string, PrefValue>& rows, std::vector<std::string>& dropped, bool& hasTable,
                std::string& rebuilt, std::string& why) {
  std::vector<std::string> problems;
  int rc = Check(db, problems);
  if (rc != SQLITE_OK) return FromCode(db, rc, why);
  const auto inIndex = [](const std::string& p) { return p.find(" index ") != std::string::npos; };
  if (problems != std::vector<std::string>{"ok"} && std::all_of(problems.begin(), problems.end(), inIndex) &&
      RebuildIndex(db)) {
    rebuilt = problems.front();
    rc = Check(db, problems);
    if (rc != SQLITE_OK) return FromCode(db, rc, why);
  }
  if (problems != std::vector<std::string>{"ok"}) {
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);  // of a failed rebuild
    why = "integrity check: " + problems.front();
    return Outcome::Damaged;
  }

  std::set<std::string> objects;
  rc = Each(db, "SELECT type || ' ' || name FROM sqlite_master", [&](sqlite3_stmt* s) {
    objects.insert(Text(s, 0));
    return true;
  });
  if (rc != SQLITE_OK) return FromCode(db, rc, why);
  hasTable = !objects.empty();
  if (!hasTable) return Outcome::Ok;
  if (objects != std::set<std::string>{"table prefs", "index sqlite_autoindex_prefs_1"}) {
    why = "unexpected tables";
    return Outcome::Damaged;
  }

  std::size_t n = 0;
  bool layoutOk = true;
  rc = Each(db, "PRAGMA table_info(prefs)", [&](sqlite3_stmt* s) {
    layoutOk = n < std::size(kColumns) && Text(s, 1) == kColumns[n].name && Text(s, 2) == kColumns[n].type &&
               sqlite3_column_int(s, 5) == kColumns[n].pk;
    ++n;
    return layoutOk;
  });
  if (rc != SQLITE_OK) return FromCode(db, rc, why);
  if (!layoutOk || n != std::size(kColumns)) {
    why = "unexpected columns in table prefs";
    return Outcome::Damaged;
  }

  rc = ReadRows(db, "SELECT key, kind, ivalue, svalue FROM prefs", rows, dropped);
  if (rc != SQLITE_OK) return FromCode(db, rc, why);
  return Outcome::Ok;
}

// What could still be read of a damaged store.
struct Salvage {
  std::map<std::string, PrefValue> rows;
  std::vector<std::string> dropped;  // rows whose value does not fit its type
  std::vector<std::string> lost;     // keys the index still names that no row gave
  std::string stopped;               // why reading ended early, if it did
};

// Reads every row the table scan reaches, without the key index (whose page
// may be the damaged one); of rows sharing a key the newest stands. The keys
// the index still names tell which keys were lost.
Salvage SalvageRows(const std::string& path) {
  Salvage got;
  sqlite3* raw = nullptr;
  int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
  std::unique_ptr<sqlite3, DbClose> handle(raw);
  if (rc != SQLITE_OK) {
    got.stopped = raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc);
    return got;
  }
  sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  // Lets the schema be read although it names pages past a cut-off end.
  sqlite3_exec(raw, "PRAGMA writable_schema=ON", nullptr, nullptr, nullptr);
  rc = ReadRows(raw, "SELECT key, kind, ivalue, svalue FROM prefs NOT INDEXED ORDER BY rowid", got.rows, got.dropped);
  if (rc != SQLITE_OK) got.stopped = sqlite3_errmsg(raw);
  Each(raw, "SELECT key FROM prefs INDEXED BY sqlite_autoindex_prefs_1", [&](sqlite3_stmt* s) {
    std::string key = Text(s, 0);
    if (!got.rows.count(key) && std::find(got.dropped.begin(), got.dropped.end(), key) == got.dropped.end())
      got.lost.push_back(std::move(key));
    return true;
  });
  return got;
}

std::string Joined(const std::vector<std::string>& keys) {
  std::string out;
  for (const std::string& key : keys) out += (out.empty() ? "\"" : ", \"") + key + "\"";
  return out;
}

// What a salvage kept and lost, for the log line about the damaged store.
std::string Report(const Salvage& got) {
  if (got.rows.empty()) return "started an empty store";
  std::string line = fmt::format("saved the {} keys it still held into a new store", got.rows.size());
  if (!got.lost.empty()) line += "; lost " + Joined(got.lost);
  if (!got.stopped.empty()) line += fmt::format("; rows past the damage are lost ({})", got.stopped);
  return line;
}

// True when the latest failure on db was a lack of room: a full disk, a
// quota or a file-size limit.
bool OutOfSpace(sqlite3* db) {
  if (!db) return false;
  const int err = sqlite3_system_errno(db);
  return (sqlite3_extended_errcode(db) & 0xff) == SQLITE_FULL || err == ENOSPC || err == EFBIG || err == EDQUOT;
}

// Renames file and its -wal/-shm to <file>.damaged-<n>, with the first n that
// overwrites nothing. Returns the new name of the file, or empty on failure.
std::string MoveAside(const std::string& file, std::string& why) {
  namespace fs = std::filesystem;
  std::error_code ec;
  std::string base;
  for (int n = 1;; ++n) {
    base = fmt::format("{}.damaged-{}", file, n);
    if (!fs::exists(fs::symlink_status(base, ec)) && !fs::exists(fs::symlink_status(base + "-wal", ec)) &&
        !fs::exists(fs::symlink_status(base + "-shm", ec))) {
      break;
    }
  }
  for (const char* suffix : {"", "-wal", "-shm"}) {
    std::string from = file + suffix;
    if (*suffix && !fs::exists(fs::symlink_status(from, ec))) continue;
    fs::rename(from, base + suffix, ec);
    if (ec) {
      why = fmt::format("cannot rename {}: {}", from, ec.message());
      return {};
    }
  }
  return base;
}

}  // namespace

// The open SQLite file with its prepared statements.
struct PrefStore::Db {
  std::unique_ptr<sqlite3, DbClose> handle;
  Stmt begin, commit, rollback, upsert, erase;
  dev_t device = 0;
  ino_t inode = 0;
  std::vector<std::string> dropped;  // keys of rows left out at open
  std::string rebuilt;               // why the index was rebuilt at open

  // Opens and checks path; on success the stored values are put in *load.
  // `uri`, when given, opens that SQLite URI for reading only instead.
  Outcome Open(const std::string& path, std::map<std::string, PrefValue>* load, std::string& why,
               const char* uri = nullptr) {
    sqlite3* raw = nullptr;
    int rc = uri ? sqlite3_open_v2(uri, &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr)
                 : sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    handle.reset(raw);
    if (rc != SQLITE_OK) {
      why = raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc);
      return Outcome::Failed;
    }
    sqlite3* db = handle.get();
    // SQLite falls back to reading a write-protected file; that is the
    // read-only case, not a store to save into.
    if (!uri && sqlite3_db_readonly(db, "main") == 1) {
      why = "the file is write-protected";
      return Outcome::Failed;
    }
    sqlite3_extended_result_codes(db, 1);
    // Until the file is known to be good, closing must leave a WAL as it is.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

    std::map<std::string, PrefValue> rows;
    bool hasTable = false;
    Outcome got = Inspect(db, rows, dropped, hasTable, rebuilt, why);
    if (got != Outcome::Ok) return got;
    if (uri) {
      if (load) *load = std::move(rows);
      return Outcome::Ok;
    }

    // A new, empty store is made without waiting for the disk: a file cut
    // short by a power loss now holds nothing yet and reads as damaged, so
    // it is made anew. Every save after that waits for the disk again.
    if (!hasTable) rc = Each(db, "PRAGMA synchronous=OFF", [](sqlite3_stmt*) { return false; });
    // The log is checkpointed into the file every 32 pages and cut back to
    // 128 KB after that, so it never needs much room on a nearly full disk.
    if (rc == SQLITE_OK) rc = Each(db, "PRAGMA journal_mode=WAL", [](sqlite3_stmt*) { return false; });
    if (rc == SQLITE_OK) rc = Each(db, "PRAGMA journal_size_limit=131072", [](sqlite3_stmt*) { return false; });
    if (rc == SQLITE_OK) sqlite3_wal_autocheckpoint(db, 32);
    if (rc == SQLITE_OK && !hasTable) {
      rc = Each(
          db, "CREATE TABLE prefs (key TEXT PRIMARY KEY, kind INTEGER NOT NULL, ivalue INTEGER, svalue TEXT)",
          [](sqlite3_stmt*) { return false; });
      if (rc == SQLITE_OK) rc = Each(db, "PRAGMA synchronous=FULL", [](sqlite3_stmt*) { return false; });
    }
    if (rc != SQLITE_OK) return FromCode(db, rc, why);

    const std::pair<Stmt*, const char*> statements[] = {
        {&begin, "BEGIN IMMEDIATE"},
        {&commit, "COMMIT"},
        {&rollback, "ROLLBACK"},
        {&upsert,
         "INSERT INTO prefs (key, kind, ivalue, svalue) VALUES (?1, ?2, ?3, ?4) "
         "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, ivalue = excluded.ivalue, svalue = "
         "excluded.svalue"},
        {&erase, "DELETE FROM prefs WHERE key = ?1"},
    };
    for (auto& [stmt, sql] : statements) {
      *stmt = Prepare(db, sql, rc);
      if (rc != SQLITE_OK) return FromCode(db, rc, why);
    }

    struct stat st {};
    if (stat(path.c_str(), &st) != 0) {
      why = "file disappeared while opening";
      return Outcome::Failed;
    }
    device = st.st_dev;
    inode = st.st_ino;
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    if (load) *load = std::move(rows);
    return Outcome::Ok;
  }

  // False when the file at path was removed or replaced since it was opened;
  // writes through this connection would then be lost.
  bool StillAt(const std::string& path) const {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && st.st_dev == device && st.st_ino == inode;
  }

  int Write(const std::string& key, const PrefValue* value) {
    if (!value) {
      sqlite3_bind_text(erase.get(), 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
      return Run(erase.get());
    }
    sqlite3_stmt* s = upsert.get();
    sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (const int* i = std::get_if<int>(value)) {
      sqlite3_bind_int(s, 2, kIntKind);
      sqlite3_bind_int(s, 3, *i);
      sqlite3_bind_null(s, 4);
    } else {
      const std::string& text = std::get<std::string>(*value);
      sqlite3_bind_int(s, 2, kStringKind);
      sqlite3_bind_null(s, 3);
      sqlite3_bind_text(s, 4, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
    }
    return Run(s);
  }

  // Writes the dirty keys (or every value, with all) in one transaction.
  // When that fails, the write-ahead log may be what could not grow (a full
  // disk, a file-size limit): it is folded into the file and cut to nothing,
  // and the save tried once more, needing room for its own pages alone.
  bool Save(const std::map<std::string, PrefValue>& values, const std::set<std::string>& dirty, bool all,
            std::string& why) {
    if (Commit(values, dirty, all, why)) return true;
    if (sqlite3_wal_checkpoint_v2(handle.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr) != SQLITE_OK)
      return false;
    return Commit(values, dirty, all, why);
  }

  bool Commit(const std::map<std::string, PrefValue>& values, const std::set<std::string>& dirty, bool all,
              std::string& why) {
    int rc = Run(begin.get());
    auto find = [&](const std::string& key) {
      auto it = values.find(key);
      return it == values.end() ? nullptr : &it->second;
    };
    if (all) {
      for (auto it = values.begin(); rc == SQLITE_OK && it != values.end(); ++it)
        rc = Write(it->first, &it->second);
    }
    for (auto it = dirty.begin(); rc == SQLITE_OK && it != dirty.end(); ++it) {
      const PrefValue* value = find(*it);
      if (!all || !value) rc = Write(*it, value);
    }
    if (rc == SQLITE_OK) rc = Run(commit.get());
    if (rc == SQLITE_OK) return true;
    why = sqlite3_errmsg(handle.get());
    if (!sqlite3_get_autocommit(handle.get())) Run(rollback.get());
    return false;
  }
};

PrefStore::PrefStore(Log& log) : log_(log) {}

PrefStore::~PrefStore() { Flush(); }

void PrefStore::Open(const std::string& dbFile) {
  Flush();
  db_.reset();
  values_.clear();
  dirty_.clear();
  saveAll_ = false;
  failing_ = false;
  readOnly_ = false;
  wrongType_.clear();
  path_ = dbFile;
  // A new file, or a damaged one moved aside, is kept at once.
  if (Connect(&values_)) Committed();
}

int PrefStore::GetInt(const std::string& key, int def) const {
  auto it = values_.find(key);
  if (it == values_.end()) return def;
  if (const int* v = std::get_if<int>(&it->second)) return *v;
  WarnWrongType(key, "a text", "an int");
  return def;
}

std::string PrefStore::GetString(const std::string& key, const std::string& def) const {
  auto it = values_.find(key);
  if (it == values_.end()) return def;
  if (const std::string* v = std::get_if<std::string>(&it->second)) return *v;
  WarnWrongType(key, "an int", "a text");
  return def;
}

void PrefStore::WarnWrongType(const std::string& key, const char* held, const char* asked) const {
  if (!wrongType_.insert(key).second) return;
  log_.Warning(fmt::format("preference \"{}\" holds {}, not {}: read as the default", key, held, asked));
}

bool PrefStore::Has(const std::string& key) const { return values_.count(key) != 0; }

std::optional<PrefValue> PrefStore::Get(const std::string& key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

const std::map<std::string, PrefValue>& PrefStore::All() const { return values_; }

void PrefStore::SetInt(const std::string& key, int v) {
  auto it = values_.find(key);
  if (it == values_.end()) {
    values_.emplace(key, v);
  } else if (const int* old = std::get_if<int>(&it->second); old && *old == v) {
    return;  // unchanged: nothing to save
  } else {
    it->second = v;
  }
  MarkDirty(key);
}

void PrefStore::SetString(const std::string& key, std::string v) {
  auto it = values_.find(key);
  if (it == values_.end()) {
    values_.emplace(key, std::move(v));
  } else if (const std::string* old = std::get_if<std::string>(&it->second); old && *old == v) {
    return;
  } else {
    it->second = std::move(v);
  }
  MarkDirty(key);
}

void PrefStore::Delete(const std::string& key) {
  if (values_.erase(key)) MarkDirty(key);
}

void PrefStore::MarkDirty(const std::string& key) {
  if (dirty_.empty()) pendingSince_ = now_;
  dirty_.insert(key);
}

void PrefStore::Tick(double wallSeconds) {
  // The next frame is expected as far off as the last one was (a stall
  // longer than a tenth of a second is not taken as the pace), and the
  // write itself is given a few hundredths.
  constexpr double kLongestStep = 0.1, kWriteTime = 0.02;
  // Changes made before the first frame (while the game set itself up)
  // count from it, as if made then.
  if (!ticked_) {
    ticked_ = true;
    now_ = pendingSince_ = wallSeconds;
  }
  const double step = std::clamp(wallSeconds - now_, 0.0, kLongestStep);
  now_ = wallSeconds;
  if (now_ < pendingSince_) pendingSince_ = now_;  // the clock was reset
  if (!dirty_.empty() && now_ - pendingSince_ + step + kWriteTime + copySeconds_ >= 1.0) Save();
}

void PrefStore::Flush() {
  Save();
  if (failing_ && db_ && !dirty_.empty()) SaveWhatFits();
}

void PrefStore::Close() {
  Flush();
  db_.reset();
  path_.clear();
}

// The last save before the game stops or goes to the background: when the
// whole change does not fit, each changed key is saved on its own, smallest
// first, so as much of what was played as fits reaches the file.
void PrefStore::SaveWhatFits() {
  std::set<std::string> keys = dirty_;
  if (saveAll_)
    for (const auto& [key, value] : values_) keys.insert(key);
  auto size = [&](const std::string& key) {
    auto it = values_.find(key);
    const std::string* text = it == values_.end() ? nullptr : std::get_if<std::string>(&it->second);
    return key.size() + (text ? text->size() : 0);
  };
  std::vector<std::string> order(keys.begin(), keys.end());
  std::stable_sort(order.begin(), order.end(), [&](const auto& a, const auto& b) { return size(a) < size(b); });
  std::vector<std::string> unsaved;
  std::string why;
  for (const std::string& key : order) {
    if (db_->Save(values_, {key}, false, why)) {
      dirty_.erase(key);
    } else {
      unsaved.push_back(key);
    }
  }
  if (unsaved.size() == order.size()) return;
  Committed();
  if (unsaved.empty()) {
    saveAll_ = false;
    failing_ = false;
  }
  log_.Warning(fmt::format("preferences saved to {} key by key; {} did not fit{}", path_,
                           unsaved.empty() ? std::string("none") : Joined(unsaved),
                           unsaved.empty() ? "" : fmt::format(" ({})", why)));
}

void PrefStore::Save() {
  if (dirty_.empty()) return;
  if (path_.empty() || readOnly_) {
    dirty_.clear();
    return;
  }
  if (db_ && !db_->StillAt(path_)) db_.reset();
  if (!db_) {
    if (!Connect(nullptr)) {
      pendingSince_ = now_;  // tried again a second later
      return;
    }
    saveAll_ = true;  // a new or different file: memory is the newest state
  }
  std::string why;
  if (!db_->Save(values_, dirty_, saveAll_, why)) {
    Fail(fmt::format("cannot save preferences to {}: {}; keeping them in memory", path_, why));
    pendingSince_ = now_;  // tried again a second later
    return;
  }
  dirty_.clear();
  saveAll_ = false;
  if (failing_) log_.Info(fmt::format("preferences saved to {} again", path_));
  failing_ = false;
  Committed();
}

void PrefStore::SetCommitHook(std::function<void()> committed, double copySeconds) {
  committed_ = std::move(committed);
  copySeconds_ = copySeconds;
}

void PrefStore::Committed() {
  if (committed_) committed_();
}

void PrefStore::SetKeeping(std::string_view name) {
  constexpr std::pair<std::string_view, Keeping> kNames[] = {
      {"kept", Keeping::kKept}, {"refused", Keeping::kRefused}, {"full", Keeping::kFull}};
  for (const auto& [known, keeping] : kNames) {
    if (name != known) continue;
    if (keeping == Keeping::kKept && keeping_ != Keeping::kKept) log_.Info("the device keeps the preferences again");
    if (keeping != Keeping::kKept && keeping != keeping_)
      log_.Error(fmt::format("the device's storage is {}: changes are not kept after this run", name));
    keeping_ = keeping;
    return;
  }
  log_.Warning(fmt::format("unknown state of the device's storage \"{}\", ignored", name));
}

bool PrefStore::Connect(std::map<std::string, PrefValue>* load) {
  std::string why;
  auto db = std::make_unique<Db>();
  Outcome got = db->Open(path_, load, why);
  if (got == Outcome::Failed) {
    const bool full = OutOfSpace(db->handle.get());
    db.reset();
    if (load && OpenReadOnly(load, why, full)) return false;
    Fail(fmt::format("cannot open preference store {}: {}{}; keeping preferences in memory", path_, why,
                     full ? " (the disk is full)" : ""));
    return false;
  }
  if (got == Outcome::Damaged) {
    db.reset();  // close before reading and moving the files
    Salvage saved = load ? SalvageRows(path_) : Salvage{};
    std::string moveError, openError;
    std::string moved = MoveAside(path_, moveError);
    if (moved.empty()) {
      Fail(fmt::format(
          "preference store {} is damaged ({}) and cannot be moved aside ({}); keeping preferences in memory",
          path_, why, moveError));
      if (load) *load = std::move(saved.rows);
      return false;
    }
    db = std::make_unique<Db>();
    if (db->Open(path_, load, openError) != Outcome::Ok) {
      Fail(fmt::format("preference store {} is damaged ({}); moved it to {} but cannot start a new one: {}",
                       path_, why, moved, openError));
      if (load) *load = std::move(saved.rows);
      return false;
    }
    log_.Error(fmt::format("preference store {} is damaged ({}); moved it to {} and {}", path_, why, moved,
                           Report(saved)));
    db->dropped = std::move(saved.dropped);
    if (!saved.rows.empty()) {
      std::string saveWhy;
      if (!db->Save(saved.rows, {}, true, saveWhy)) {
        saveAll_ = true;  // the next save writes them
        MarkDirty(saved.rows.begin()->first);
      }
      *load = std::move(saved.rows);
    }
  }
  if (!db->rebuilt.empty())
    log_.Warning(fmt::format("preference store {}: rebuilt its damaged key index ({})", path_, db->rebuilt));
  for (const std::string& key : db->dropped) {
    log_.Warning(fmt::format("preference store {}: dropped \"{}\", its value does not fit its type", path_, key));
    MarkDirty(key);  // the next save removes the row
  }
  db_ = std::move(db);
  return true;
}

// An existing store that cannot be opened for writing (a read-only folder)
// is read as it is: through its write-ahead log when the log's index can be
// made, else as a file nobody changes. The connection is closed again.
// When full, the disk had no room to open it for writing: the saves are
// played, the player is told the disk is full, and saving retries opening it
// every second while there are changes.
bool PrefStore::OpenReadOnly(std::map<std::string, PrefValue>* load, const std::string& why, bool full) {
  struct stat st {};
  if (stat(path_.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  std::string uri = "file:";
  for (char c : path_) uri += c == '%' || c == '?' || c == '#' ? fmt::format("%{:02X}", int(c)) : std::string(1, c);
  for (const char* query : {"?mode=ro", "?immutable=1"}) {
    std::string readWhy;
    if (Db().Open(path_, load, readWhy, (uri + query).c_str()) != Outcome::Ok) continue;
    if (full) {
      Fail(fmt::format("preference store {} cannot be opened for writing, the disk is full ({}); playing its "
                       "saves, saving is retried every second",
                       path_, why));
      return true;
    }
    log_.Warning(fmt::format("preference store {} cannot be opened for writing ({}); playing its saves read-only, "
                             "changes are not saved",
                             path_, why));
    readOnly_ = true;
    return true;
  }
  return false;
}

void PrefStore::Fail(const std::string& message) {
  if (!failing_) log_.Error(message);
  failing_ = true;
}

}  // namespace eng
