#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace eng {

class Log;

using PrefValue = std::variant<int, std::string>;

// Typed int and string preferences by key. Values live in memory; changes
// reach the SQLite file (WAL mode) in one transaction within a second of the
// first unsaved change, on Flush() and at destruction. A damaged file is
// reported, moved aside as <file>.damaged-<n> and replaced by a new store
// holding every row a table scan could still read (the log says what was
// kept and what was lost); a single row whose value does not fit its type
// costs only its key (logged), and a damaged key index, found by the full
// check at open, is rebuilt. Disk trouble (a full disk, a file-size limit)
// is logged once and retried; when the whole change does not fit at Flush,
// what fits is saved key by key. Nothing here throws or crashes.
// Without Open() the store lives in memory only.
class PrefStore {
 public:
  explicit PrefStore(Log& log);
  ~PrefStore();
  PrefStore(const PrefStore&) = delete;
  PrefStore& operator=(const PrefStore&) = delete;

  // Loads dbFile (created when missing), replacing what is in memory.
  void Open(const std::string& dbFile);

  // A key stored with the other type reads as the default (logged once a key).
  int GetInt(const std::string& key, int def = 0) const;
  std::string GetString(const std::string& key, const std::string& def = "") const;
  bool Has(const std::string& key) const;
  std::optional<PrefValue> Get(const std::string& key) const;
  const std::map<std::string, PrefValue>& All() const;

  void SetInt(const std::string& key, int v);
  void SetString(const std::string& key, std::string v);
  void Delete(const std::string& key);

  // Call every frame with a wall clock in seconds. Changes are saved on the
  // last frame before they turn a second old (judged by the frame just
  // past), so a kill at any moment loses at most a second of play.
  void Tick(double wallSeconds);
  void Flush();
  // Flushes and closes the file, its write-ahead log folded in, so that the
  // file alone holds every value; the store lives in memory from then on.
  void Close();

  // True while changes cannot reach the file (a full disk, also one that
  // had no room to open the file at all, a vanished folder); they stay in
  // memory and saving is retried every second.
  bool failing() const { return failing_; }
  // True when the file could be read but not opened for writing (a
  // read-only folder): its values are played, changes stay in memory.
  bool readOnly() const { return readOnly_; }

  // `committed` runs after every write that reached the file, where the
  // device keeps the file somewhere else too (the browser copies its files
  // to IndexedDB then); saves start `copySeconds` earlier, so that the copy
  // is done within the second as well.
  void SetCommitHook(std::function<void()> committed, double copySeconds);

  // What the device says, by name, of the storage that keeps the file after
  // this run: "kept" (a disk, and the default), "refused" (nothing is kept:
  // a browser's private mode, storage turned off) or "full" (the last copy
  // did not fit; the next change tries again). Other names are logged and
  // change nothing.
  enum class Keeping { kKept, kRefused, kFull };
  void SetKeeping(std::string_view name);
  Keeping keeping() const { return keeping_; }

 private:
  struct Db;

  void MarkDirty(const std::string& key);
  void Save();
  void SaveWhatFits();
  bool Connect(std::map<std::string, PrefValue>* load);
  bool OpenReadOnly(std::map<std::string, PrefValue>* load, const std::string& why, bool full);
  void WarnWrongType(const std::string& key, const char* held, const char* asked) const;
  void Fail(const std::string& message);
  void Committed();

  Log& log_;
  std::map<std::string, PrefValue> values_;
  std::set<std::string> dirty_;  // changed or deleted since the last save
  double now_ = 0;               // the clock at the last Tick
  double pendingSince_ = 0;      // the clock when dirty_ became non-empty
  bool ticked_ = false;          // Tick ran: now_ is the clock
  std::string path_;             // empty: memory only
  std::unique_ptr<Db> db_;
  bool saveAll_ = false;  // the file was (re)created after a failure: write every value
  bool failing_ = false;  // a failure was logged and not yet recovered from
  bool readOnly_ = false;  // opened for reading only: nothing is written
  mutable std::set<std::string> wrongType_;  // keys read with the other type, logged
  std::function<void()> committed_;
  double copySeconds_ = 0;
  Keeping keeping_ = Keeping::kKept;
};

}  // namespace eng
