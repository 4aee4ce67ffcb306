#include <gtest/gtest.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/resource.h>

#include <csignal>

#include <chrono>
#include <climits>
#include <filesystem>
#include <thread>

#include "../support/TestEngine.h"
#include "TempDir.h"
#include "engine/device/Log.h"
#include "engine/device/PrefStore.h"

namespace eng {
namespace {

using testutil::ReadFile;
using testutil::TempDir;
using testutil::WriteFile;
namespace fs = std::filesystem;
using Values = std::map<std::string, PrefValue>;

std::vector<LogLine> ErrorLines(const Log& log) {
  std::uint64_t cursor = 0;
  std::vector<LogLine> errors;
  for (auto& line : log.Since(cursor)) {
    if (line.level == LogLevel::Error) errors.push_back(line);
  }
  return errors;
}

// Runs SQL on a file directly, to build files the store did not write.
void Sql(const std::string& file, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  char* message = nullptr;
  EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &message), SQLITE_OK) << (message ? message : "");
  sqlite3_free(message);
  sqlite3_close(db);
}

TEST(PrefStoreMemory, TypedValues) {
  Log log;
  PrefStore store(log);
  store.SetInt("coins", 12);
  store.SetString("name", "Sam");
  store.SetInt("zero", 0);

  EXPECT_EQ(store.GetInt("coins"), 12);
  EXPECT_EQ(store.GetString("name"), "Sam");
  EXPECT_TRUE(store.Has("zero"));
  EXPECT_EQ(store.GetInt("zero", 5), 0);

  // Missing keys and the wrong type both give the default.
  EXPECT_FALSE(store.Has("missing"));
  EXPECT_EQ(store.GetInt("missing", 7), 7);
  EXPECT_EQ(store.GetString("missing", "none"), "none");
  EXPECT_EQ(store.GetInt("name", -1), -1);
  EXPECT_EQ(store.GetString("coins", "def"), "def");
  EXPECT_EQ(store.Get("missing"), std::nullopt);
  EXPECT_EQ(store.Get("coins"), PrefValue(12));
  EXPECT_EQ(store.Get("name"), PrefValue(std::string("Sam")));

  // A key takes the type of its latest value.
  store.SetString("coins", "many");
  EXPECT_EQ(store.GetInt("coins", -1), -1);
  EXPECT_EQ(store.GetString("coins"), "many");

  store.Delete("zero");
  store.Delete("never-there");
  EXPECT_FALSE(store.Has("zero"));
  EXPECT_EQ(store.All(), (Values{{"coins", std::string("many")}, {"name", std::string("Sam")}}));
  store.Tick(10);
  store.Flush();
  EXPECT_TRUE(ErrorLines(log).empty());
}

class PrefStoreFile : public ::testing::Test {
 protected:
  PrefStoreFile() { log_.SetEcho(false); }

  // What a restarted game would read from the file.
  Values OnDisk() {
    Log log;
    log.SetEcho(false);
    PrefStore store(log);
    store.Open(file_);
    EXPECT_TRUE(ErrorLines(log).empty()) << ErrorLines(log).front().text;
    return store.All();
  }

  TempDir dir_;
  std::string file_ = dir_ / "prefs.db";
  Log log_;
};

TEST_F(PrefStoreFile, ValuesAndDeletesSurviveRestart) {
  const Values values = {
      {"max", INT_MAX},
      {"min", INT_MIN},
      {"empty", std::string()},
      {"chinese", std::string("\xe8\xa1\x97\xe5\xa4\xb4")},
      {"quotes", std::string("it's \"x\"'); DROP TABLE prefs; --")},
      {std::string("nul\0key", 7), std::string("a\0b", 3)},
      {"gone", 1},
  };
  {
    PrefStore store(log_);
    store.Open(file_);
    for (const auto& [key, value] : values) {
      if (const int* i = std::get_if<int>(&value)) {
        store.SetInt(key, *i);
      } else {
        store.SetString(key, std::get<std::string>(value));
      }
    }
  }
  EXPECT_EQ(OnDisk(), values);

  {
    PrefStore store(log_);
    store.Open(file_);
    EXPECT_EQ(store.All(), values);
    store.Delete("gone");
    store.SetInt("empty", 3);
  }
  Values expected = values;
  expected.erase("gone");
  expected["empty"] = 3;
  EXPECT_EQ(OnDisk(), expected);
  EXPECT_TRUE(ErrorLines(log_).empty());
}

TEST_F(PrefStoreFile, ChangesReachDiskOneSecondAfterTheFirst) {
  PrefStore store(log_);
  store.Open(file_);
  // Saved on the frame before the first change turns a second old, never
  // after; a long frame (half a second) is not taken as the pace.
  store.Tick(0.0);
  store.SetInt("a", 1);
  store.Tick(0.5);
  store.SetInt("b", 2);  // does not postpone the save of "a"
  store.Tick(0.8);
  EXPECT_EQ(OnDisk(), Values{});
  store.Tick(0.9);
  EXPECT_EQ(OnDisk(), (Values{{"a", 1}, {"b", 2}}));

  store.Tick(1.2);
  store.SetString("c", "x");
  store.Delete("a");
  store.Tick(2.0);
  EXPECT_EQ(OnDisk(), (Values{{"a", 1}, {"b", 2}}));
  store.Tick(2.1);
  EXPECT_EQ(OnDisk(), (Values{{"b", 2}, {"c", std::string("x")}}));

  // At 60 frames a second the save comes within the last two frames of the second.
  store.SetInt("e", 5);
  double saved = 0;
  for (int frame = 1; frame <= 70 && !saved; ++frame) {
    store.Tick(2.1 + frame / 60.0);
    if (OnDisk().count("e")) saved = frame / 60.0;
  }
  EXPECT_GT(saved, 1.0 - 3 / 60.0);
  EXPECT_LE(saved, 1.0);

  store.SetInt("d", 4);
  store.Flush();
  EXPECT_EQ(OnDisk(), (Values{{"b", 2}, {"c", std::string("x")}, {"d", 4}, {"e", 5}}));
  EXPECT_TRUE(ErrorLines(log_).empty());
}

// What the game changed while it set itself up waits a second from the
// first frame too, so that frame writes nothing (the clock is the system's,
// long past zero).
TEST_F(PrefStoreFile, ChangesBeforeTheFirstFrameReachDiskASecondAfterIt) {
  PrefStore store(log_);
  store.Open(file_);
  store.SetString("language", "zh");
  store.Tick(5000.0);
  EXPECT_EQ(OnDisk(), Values{});
  store.Tick(5000.5);
  EXPECT_EQ(OnDisk(), Values{});
  store.Tick(5001.0);
  EXPECT_EQ(OnDisk(), (Values{{"language", std::string("zh")}}));
}

TEST_F(PrefStoreFile, OpenCreatesWalDatabase) {
  {
    PrefStore store(log_);
    store.Open(file_);
    store.SetInt("a", 1);
    store.Flush();
    EXPECT_TRUE(fs::exists(file_ + "-wal"));
  }
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file_.c_str(), &db), SQLITE_OK);
  sqlite3_stmt* stmt = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &stmt, nullptr), SQLITE_OK);
  ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
  EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)), "wal");
  sqlite3_finalize(stmt);
  sqlite3_close(db);
}

// The game's end closes the store: the file alone then holds every value
// (the process may be taken down without another word), and what changes
// after that stays in memory.
TEST_F(PrefStoreFile, CloseLeavesEverythingInTheFileAlone) {
  PrefStore store(log_);
  store.Open(file_);
  store.SetInt("a", 1);
  store.Flush();
  store.SetString("b", "unsaved");
  store.Close();
  EXPECT_FALSE(fs::exists(file_ + "-wal"));
  fs::copy_file(file_, file_ + ".alone");
  fs::remove(file_);
  fs::rename(file_ + ".alone", file_);
  EXPECT_EQ(OnDisk(), (Values{{"a", 1}, {"b", std::string("unsaved")}}));
  store.SetInt("a", 2);
  store.Flush();
  EXPECT_EQ(store.GetInt("a"), 2);
  EXPECT_EQ(OnDisk().at("a"), PrefValue(1));
  EXPECT_TRUE(ErrorLines(log_).empty());
}

// Writes a store file with enough rows to span many pages.
void WriteBigStore(const std::string& file) {
  Log log;
  log.SetEcho(false);
  PrefStore store(log);
  store.Open(file);
  for (int i = 0; i < 2000; ++i) store.SetString("key" + std::to_string(i), std::string(100, 'a' + i % 26));
}

struct Damage {
  const char* name;
  void (*make)(const std::string& file);
  bool salvages = false;  // some rows can still be read
};

const Damage kDamages[] = {
    {"Garbage", [](const std::string& f) { WriteFile(f, std::string(5000, '\x5a') + "not a database"); }},
    {"ShortGarbage", [](const std::string& f) { WriteFile(f, "hello"); }},
    {"TruncatedDatabase",
     [](const std::string& f) {
       WriteBigStore(f);
       fs::resize_file(f, fs::file_size(f) / 2);
     },
     true},
    {"OtherTable",
     [](const std::string& f) { Sql(f, "CREATE TABLE scores (x INTEGER); INSERT INTO scores VALUES (1);"); }},
    {"PrefsWithOtherColumns",
     [](const std::string& f) {
       Sql(f, "CREATE TABLE prefs (key TEXT PRIMARY KEY, value); INSERT INTO prefs VALUES ('a', 1);");
     }},
};

class PrefStoreDamaged : public PrefStoreFile, public ::testing::WithParamInterface<Damage> {};

// A damaged file is kept aside and replaced by a store of the rows that
// could still be read (none, for a file that is not a store of ours).
TEST_P(PrefStoreDamaged, IsMovedAsideAndReplacedByWhatCouldBeRead) {
  GetParam().make(file_);
  const std::string original = ReadFile(file_);
  Values salvaged;
  {
    PrefStore store(log_);
    EXPECT_NO_THROW(store.Open(file_));
    auto errors = ErrorLines(log_);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].text.find(file_), std::string::npos) << errors[0].text;
    salvaged = store.All();
    if (GetParam().salvages) {
      EXPECT_FALSE(salvaged.empty());
      for (const auto& [key, value] : salvaged)
        EXPECT_EQ(value, PrefValue(std::string(100, 'a' + std::stoi(key.substr(3)) % 26))) << key;
      EXPECT_NE(errors[0].text.find(fmt::format("saved the {} keys", salvaged.size())), std::string::npos)
          << errors[0].text;
    } else {
      EXPECT_EQ(salvaged, Values{});
      EXPECT_NE(errors[0].text.find("started an empty store"), std::string::npos) << errors[0].text;
    }
    store.SetInt("fresh", 1);
  }
  EXPECT_EQ(ReadFile(file_ + ".damaged-1"), original);
  salvaged["fresh"] = 1;
  EXPECT_EQ(OnDisk(), salvaged);
  EXPECT_EQ(ErrorLines(log_).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Files, PrefStoreDamaged, ::testing::ValuesIn(kDamages),
                         [](const auto& info) { return std::string(info.param.name); });

// One row whose value does not fit its type costs that key alone: it is
// logged by name, left out, and removed from the file by the next save.
TEST_F(PrefStoreFile, BadRowDropsOnlyItsKey) {
  const std::pair<const char*, const char*> rows[] = {
      {"text in an int", "('bad', 0, 'abc', NULL)"},
      {"a fraction", "('bad', 0, 1.5, NULL)"},
      {"2^40", "('bad', 0, 1099511627776, NULL)"},
      {"an unknown type code", "('bad', 9, 1, NULL)"},
      {"bytes for a string", "('bad', 1, NULL, X'00ff')"},
      {"no value", "('bad', 0, NULL, NULL)"},
  };
  for (const auto& [what, row] : rows) {
    SCOPED_TRACE(what);
    fs::remove(file_);
    Sql(file_, (std::string("CREATE TABLE prefs (key TEXT PRIMARY KEY, kind INTEGER NOT NULL, ivalue INTEGER, "
                            "svalue TEXT);"
                            "INSERT INTO prefs VALUES ('money', 0, 250, NULL), ('name', 1, NULL, 'Sam'), ") +
                row + ";")
                   .c_str());
    Log log;
    log.SetEcho(false);
    {
      PrefStore store(log);
      store.Open(file_);
      EXPECT_EQ(store.All(), (Values{{"money", 250}, {"name", std::string("Sam")}}));
      std::uint64_t cursor = 0;
      auto lines = log.Since(cursor);
      ASSERT_EQ(lines.size(), 1u);
      EXPECT_NE(lines[0].text.find("\"bad\""), std::string::npos) << lines[0].text;
      EXPECT_TRUE(ErrorLines(log).empty());
    }
    EXPECT_FALSE(fs::exists(file_ + ".damaged-1"));
    EXPECT_EQ(OnDisk(), (Values{{"money", 250}, {"name", std::string("Sam")}}));
    Log again;
    again.SetEcho(false);
    PrefStore store(again);
    store.Open(file_);
    EXPECT_EQ(again.End(), 0u);  // the row is gone from the file
  }
}

// A sound row of the other type ("money" stored as the text "250") is kept,
// reads as the default where the other type is asked for, and is logged
// once, by its key.
TEST_F(PrefStoreFile, ValueOfTheOtherTypeIsLoggedOnceByKey) {
  Sql(file_,
      "CREATE TABLE prefs (key TEXT PRIMARY KEY, kind INTEGER NOT NULL, ivalue INTEGER, svalue TEXT);"
      "INSERT INTO prefs VALUES ('money', 1, NULL, '250'), ('playername', 0, 7, NULL);");
  PrefStore store(log_);
  store.Open(file_);
  std::uint64_t cursor = 0;
  ASSERT_TRUE(log_.Since(cursor).empty());
  for (int read = 0; read < 3; ++read) {
    EXPECT_EQ(store.GetInt("money", -1), -1);
    EXPECT_EQ(store.GetString("playername", "none"), "none");
  }
  EXPECT_EQ(store.GetString("money"), "250");
  EXPECT_EQ(store.GetInt("playername"), 7);
  auto lines = log_.Since(cursor);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].level, LogLevel::Warning);
  EXPECT_NE(lines[0].text.find("\"money\""), std::string::npos) << lines[0].text;
  EXPECT_NE(lines[1].text.find("\"playername\""), std::string::npos) << lines[1].text;
  EXPECT_EQ(store.GetInt("absent", 3), 3);
  EXPECT_EQ(log_.End(), cursor);
}

// Flips the low bit of the row number that the key index holds for `key`,
// so the index points that key at its neighbour's row.
void DamageIndexEntry(const std::string& file, const std::string& key) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  sqlite3_stmt* stmt = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT rootpage FROM sqlite_master WHERE type = 'index'", -1, &stmt, nullptr),
            SQLITE_OK);
  ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
  const int page = sqlite3_column_int(stmt, 0);
  sqlite3_finalize(stmt);
  sqlite3_close(db);
  std::string bytes = ReadFile(file);
  const std::size_t start = std::size_t(page - 1) * 4096;
  const std::size_t at = bytes.find(key, start);
  ASSERT_TRUE(at != std::string::npos && at < start + 4096);
  bytes[at + key.size()] ^= 1;
  WriteFile(file, bytes);
}

// A damaged index passes a quick check but sends the saves of one key to
// another row: the full check at open finds it and the index is rebuilt.
TEST_F(PrefStoreFile, DamagedIndexIsRebuiltAndNoKeyIsLost) {
  Values values;
  for (char c = 'a'; c <= 'z'; ++c) values[std::string("key") + c] = int(c);
  values["money"] = 250;
  {
    PrefStore store(log_);
    store.Open(file_);
    for (const auto& [key, value] : values) store.SetInt(key, std::get<int>(value));
  }
  DamageIndexEntry(file_, "money");
  for (int run = 0; run < 3; ++run) {
    PrefStore store(log_);
    store.Open(file_);
    EXPECT_EQ(store.All(), values) << "run " << run;
    values["money"] = 300 + run;
    store.SetInt("money", 300 + run);
  }
  EXPECT_EQ(OnDisk(), values);
  EXPECT_FALSE(fs::exists(file_ + ".damaged-1"));
  EXPECT_TRUE(ErrorLines(log_).empty());
  std::uint64_t cursor = 0;
  auto lines = log_.Since(cursor);
  ASSERT_EQ(lines.size(), 1u);  // rebuilt once, at the first open
  EXPECT_NE(lines[0].text.find("rebuilt its damaged key index"), std::string::npos) << lines[0].text;
}

// The page number of the key index's root.
int IndexPage(const std::string& file) {
  sqlite3* db = nullptr;
  EXPECT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  sqlite3_stmt* stmt = nullptr;
  sqlite3_prepare_v2(db, "SELECT rootpage FROM sqlite_master WHERE type = 'index'", -1, &stmt, nullptr);
  const int page = sqlite3_step(stmt) == SQLITE_ROW ? sqlite3_column_int(stmt, 0) : 0;
  sqlite3_finalize(stmt);
  sqlite3_close(db);
  return page;
}

// One byte changed anywhere in the key index's page, header and cells
// alike, loses no key: an index the check can name is rebuilt, and a page
// it cannot read is salvaged by reading the table without it.
TEST_F(PrefStoreFile, AnyByteOfTheIndexPageDamagedLosesNoKey) {
  Values values = {{"data", 1}, {"money", 250}};
  for (int slot = 1; slot <= 3; ++slot)
    values["data" + std::to_string(slot)] = std::string("阿强/80/70/60/250/0/20261222/0/0/0/0/0/0/0/0/0/") +
                                            std::to_string(slot);
  for (char c = 'a'; c <= 'z'; ++c) values[std::string("lajitong") + c] = std::string(20, c);
  {
    PrefStore store(log_);
    store.Open(file_);
    for (const auto& [key, value] : values) {
      if (const int* i = std::get_if<int>(&value)) store.SetInt(key, *i);
      else store.SetString(key, std::get<std::string>(value));
    }
  }
  const int page = IndexPage(file_);
  ASSERT_GT(page, 1);
  const std::string pristine = ReadFile(file_);
  ASSERT_GE(pristine.size(), std::size_t(page) * 4096);
  constexpr unsigned char kFlips[] = {0x01, 0x80, 0xff, 0x10, 0x55};
  for (int n = 0; n < 100; ++n) {
    // Every header byte, then offsets spread over the cells.
    const std::size_t offset = n < 12 ? std::size_t(n) : 12 + std::size_t(n - 12) * (4096 - 12) / 88;
    SCOPED_TRACE(fmt::format("byte {} of the index page ^ {:#x}", offset, kFlips[n % 5]));
    for (const char* suffix : {"", "-wal", "-shm", ".damaged-1"}) fs::remove(file_ + suffix);
    std::string bytes = pristine;
    bytes[std::size_t(page - 1) * 4096 + offset] ^= char(kFlips[n % 5]);
    WriteFile(file_, bytes);
    Log log;
    log.SetEcho(false);
    {
      PrefStore store(log);
      store.Open(file_);
      ASSERT_EQ(store.All(), values);
    }
    if (fs::exists(file_ + ".damaged-1")) {
      auto errors = ErrorLines(log);
      ASSERT_EQ(errors.size(), 1u);
      EXPECT_NE(errors[0].text.find(fmt::format("saved the {} keys", values.size())), std::string::npos)
          << errors[0].text;
    }
    ASSERT_EQ(OnDisk(), values);
  }
}

TEST_F(PrefStoreFile, DamagedFileNeverOverwritesEarlierOnes) {
  WriteFile(file_ + ".damaged-1", "older");
  WriteFile(file_ + ".damaged-2-wal", "older wal");
  WriteFile(file_, "garbage garbage garbage");
  WriteFile(file_ + "-wal", "its wal");
  {
    PrefStore store(log_);
    store.Open(file_);
    store.SetInt("fresh", 1);
  }
  EXPECT_EQ(ReadFile(file_ + ".damaged-1"), "older");
  EXPECT_EQ(ReadFile(file_ + ".damaged-2-wal"), "older wal");
  EXPECT_EQ(ReadFile(file_ + ".damaged-3"), "garbage garbage garbage");
  EXPECT_EQ(ReadFile(file_ + ".damaged-3-wal"), "its wal");
  EXPECT_EQ(OnDisk(), (Values{{"fresh", 1}}));

  // A second damage takes the next free number.
  WriteFile(file_, "more garbage");
  PrefStore store(log_);
  store.Open(file_);
  EXPECT_EQ(ReadFile(file_ + ".damaged-4"), "more garbage");
  EXPECT_EQ(ErrorLines(log_).size(), 2u);
}

TEST_F(PrefStoreFile, VanishedFolderIsLoggedOnceAndRetried) {
  const std::string folder = dir_ / "data";
  fs::create_directory(folder);
  const std::string file = folder + "/prefs.db";
  PrefStore store(log_);
  store.Open(file);
  store.SetInt("before", 1);
  store.Flush();
  ASSERT_TRUE(ErrorLines(log_).empty());

  fs::remove_all(folder);
  store.SetInt("during", 2);
  for (double t = 1; t < 5; t += 0.5) EXPECT_NO_THROW(store.Tick(t));
  auto errors = ErrorLines(log_);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].text.find(file), std::string::npos) << errors[0].text;
  EXPECT_EQ(store.GetInt("during"), 2);

  // Once the folder is back, the whole store is written to a new file.
  fs::create_directory(folder);
  store.Tick(5);
  file_ = file;
  EXPECT_EQ(OnDisk(), (Values{{"before", 1}, {"during", 2}}));
  EXPECT_EQ(ErrorLines(log_).size(), 1u);
}

TEST_F(PrefStoreFile, UnusableFolderKeepsValuesInMemory) {
  WriteFile(dir_ / "plain", "a file, not a folder");
  const std::string file = dir_ / "plain/prefs.db";
  PrefStore store(log_);
  EXPECT_NO_THROW(store.Open(file));
  auto errors = ErrorLines(log_);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].text.find(file), std::string::npos) << errors[0].text;

  store.SetInt("a", 1);
  store.SetString("b", "x");
  EXPECT_NO_THROW(store.Tick(2));
  EXPECT_NO_THROW(store.Tick(4));
  EXPECT_NO_THROW(store.Flush());
  EXPECT_EQ(store.All(), (Values{{"a", 1}, {"b", std::string("x")}}));
  EXPECT_EQ(ErrorLines(log_).size(), 1u);
}

// The engine saves the store by the wall clock: frames that run two seconds
// of game time in a moment save nothing yet; a second later they do.
TEST_F(PrefStoreFile, TheEngineSavesByWallClockNotGameTime) {
  testutil::TestEngine t;
  t.prefs.Open(file_);
  t.Frames(1);
  t.prefs.SetInt("money", 5);
  t.Frames(120);
  EXPECT_EQ(OnDisk(), Values{});
  std::this_thread::sleep_for(std::chrono::milliseconds(1100));
  t.Frames(1);
  EXPECT_EQ(OnDisk(), (Values{{"money", 5}}));
}

// A nearly full disk: no file of this process may grow past `bytes` while
// the guard lives; a write past it fails (EFBIG) instead of raising SIGXFSZ.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &old_);
    oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit lower = old_;
    lower.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &lower);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, oldHandler_);
  }

 private:
  rlimit old_{};
  void (*oldHandler_)(int) = nullptr;
};

// Hundreds of saves with 1 MB to spare: the write-ahead log is checkpointed
// and kept small, so every save lands.
TEST_F(PrefStoreFile, ManySavesFitInOneMegabyte) {
  {
    PrefStore store(log_);
    store.Open(file_);
    FileSizeLimit limit(1 << 20);
    for (int i = 0; i < 300; ++i) {
      store.SetInt("money", i);
      store.SetString("bagdata", std::string(5000, char('a' + i % 26)));
      store.Flush();
      ASSERT_FALSE(store.failing()) << "save " << i << ": " << ErrorLines(log_).front().text;
    }
    EXPECT_LT(fs::file_size(file_ + "-wal"), 1u << 20);
  }
  EXPECT_EQ(OnDisk().at("money"), PrefValue(299));
  EXPECT_TRUE(ErrorLines(log_).empty());
}

// Where the device copies the file elsewhere (a browser's IndexedDB), the
// hook runs after each write that reached the file, the file already holding
// it, and never for a write that failed; saves come early enough for the
// copy to be done within the second.
TEST_F(PrefStoreFile, CommitHookFollowsEveryWriteThatReachedTheFile) {
  PrefStore store(log_);
  std::vector<Values> copied;
  store.SetCommitHook([&] { copied.push_back(OnDisk()); }, 0.25);
  store.Open(file_);
  ASSERT_EQ(copied, std::vector<Values>{Values{}});  // the new file is copied at once

  store.Tick(0.0);
  store.SetInt("money", 200);
  double saved = 0;
  for (int frame = 1; frame <= 70 && !saved; ++frame) {
    store.Tick(frame / 60.0);
    if (copied.size() == 2) saved = frame / 60.0;
  }
  EXPECT_GT(saved, 0.75 - 3 / 60.0);
  EXPECT_LE(saved, 0.75);
  ASSERT_EQ(copied.size(), 2u);
  EXPECT_EQ(copied.back(), (Values{{"money", 200}}));

  store.Tick(5);  // nothing changed: nothing written, nothing copied
  {
    FileSizeLimit limit(64 * 1024);
    store.SetString("huge", std::string(200 * 1024, 'x'));
    store.Flush();
    ASSERT_TRUE(store.failing());
    EXPECT_EQ(copied.size(), 2u);
    store.Delete("huge");
    store.Flush();
  }
  ASSERT_EQ(copied.size(), 3u);
  EXPECT_EQ(copied.back(), (Values{{"money", 200}}));
}

// A full disk: saving fails (logged once, `failing` set), is retried, and
// what was saved before stays; once a save fits again `failing` clears.
TEST_F(PrefStoreFile, FullDiskIsRetriedAndLosesNothingSavedBefore) {
  PrefStore store(log_);
  store.Open(file_);
  store.SetInt("kept", 1);
  store.Flush();
  {
    FileSizeLimit limit(64 * 1024);
    store.SetString("huge", std::string(200 * 1024, 'x'));
    store.SetInt("kept", 2);
    for (double t = 1; t < 5; t += 0.25) store.Tick(t);
    EXPECT_TRUE(store.failing());
    EXPECT_EQ(ErrorLines(log_).size(), 1u);
    EXPECT_EQ(OnDisk(), (Values{{"kept", 1}}));

    store.Delete("huge");  // room again
    store.Tick(6);
    EXPECT_FALSE(store.failing());
  }
  EXPECT_EQ(OnDisk(), (Values{{"kept", 2}}));
}

// In the game, the player sees a notice while saving fails; it goes once a
// save works again.
TEST_F(PrefStoreFile, FullDiskShowsANoticeWhileSavingFails) {
  testutil::TestEngine t;
  t.prefs.Open(file_);
  auto frameAfterASecond = [&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(1050));
    t.Frames(2);
  };
  auto notice = [&] { return t.engine->Root("SystemNotice"); };
  t.Frames(1);
  FileSizeLimit limit(64 * 1024);
  t.prefs.SetString("huge", std::string(200 * 1024, 'x'));
  t.Frames(1);
  EXPECT_EQ(notice(), nullptr);
  frameAfterASecond();
  ASSERT_NE(notice(), nullptr);
  EXPECT_TRUE(notice()->FindChild("box/saving")->shown());
  EXPECT_FALSE(notice()->FindChild("box/readonly")->shown());
  t.prefs.Delete("huge");
  frameAfterASecond();
  EXPECT_EQ(notice(), nullptr);
}

// The device's storage, told by name: a browser that keeps nothing shows
// its own notice, a full one the full-storage notice, and once it keeps the
// saves again the notice goes. An unknown name is logged and changes nothing.
TEST_F(PrefStoreFile, TheDevicesStorageStateShowsItsNotice) {
  testutil::TestEngine t;
  t.prefs.Open(file_);
  auto shown = [&]() -> std::string {
    t.Frames(1);
    Object* notice = t.engine->Root("SystemNotice");
    if (!notice) return "";
    for (const char* name : {"saving", "readonly", "unkept", "scene"})
      if (notice->FindChild(std::string("box/") + name)->shown()) return name;
    return "none";
  };
  const std::pair<const char*, const char*> kStates[] = {
      {"refused", "unkept"}, {"kept", ""}, {"full", "saving"}, {"bogus", "saving"}, {"kept", ""},
  };
  for (const auto& [state, notice] : kStates) {
    t.prefs.SetKeeping(state);
    EXPECT_EQ(shown(), notice) << state;
  }
  EXPECT_EQ(t.prefs.keeping(), PrefStore::Keeping::kKept);
}

// Saves that together outgrow what a file may take (64 KB): the write-ahead
// log is folded into the file when it cannot grow, so every save lands.
TEST_F(PrefStoreFile, SavingGoesOnWhenTheLogCannotGrow) {
  PrefStore store(log_);
  store.Open(file_);
  FileSizeLimit limit(64 * 1024);
  for (int i = 0; i < 100; ++i) {
    for (int k = 0; k < 4; ++k) store.SetString("slot" + std::to_string(k), std::string(3000, char('a' + (i + k) % 26)));
    store.SetInt("money", i);
    store.Flush();
    ASSERT_FALSE(store.failing()) << "save " << i << ": " << ErrorLines(log_).front().text;
  }
  EXPECT_EQ(OnDisk().at("money"), PrefValue(99));
}

// The last save when the whole change does not fit writes each key that
// does, and names the ones that did not.
TEST_F(PrefStoreFile, ExitSavesWhatFits) {
  {
    PrefStore store(log_);
    store.Open(file_);
    store.SetInt("money", 7);
  }
  {
    FileSizeLimit limit(64 * 1024);
    PrefStore store(log_);
    store.Open(file_);
    store.SetString("huge", std::string(200 * 1024, 'x'));
    store.SetInt("money", 20);
    store.SetString("playername", "阿强");
  }  // the store's last save, under the limit
  EXPECT_EQ(OnDisk(), (Values{{"money", 20}, {"playername", std::string("阿强")}}));
  std::uint64_t cursor = 0;
  auto lines = log_.Since(cursor);
  ASSERT_FALSE(lines.empty());
  EXPECT_NE(lines.back().text.find("\"huge\" did not fit"), std::string::npos) << lines.back().text;
}

// A disk too full to open the store for writing (its shared-memory file
// needs 32 KB): the saves are played, the player is told the disk is full
// (not that the folder is read-only), and saving works once there is room.
TEST_F(PrefStoreFile, FullDiskAtLaunchPlaysTheSavesAndSavesOnceThereIsRoom) {
  {
    PrefStore store(log_);
    store.Open(file_);
    store.SetInt("money", 250);
  }
  ASSERT_FALSE(fs::exists(file_ + "-shm"));
  testutil::TestEngine t;
  auto limit = std::make_unique<FileSizeLimit>(24 * 1024);
  t.prefs.Open(file_);
  EXPECT_EQ(t.prefs.GetInt("money"), 250);
  EXPECT_TRUE(t.prefs.failing());
  EXPECT_FALSE(t.prefs.readOnly());
  auto errors = ErrorLines(t.log);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].text.find("the disk is full"), std::string::npos) << errors[0].text;
  t.Frames(1);
  Object* notice = t.engine->Root("SystemNotice");
  ASSERT_NE(notice, nullptr);
  EXPECT_TRUE(notice->FindChild("box/saving")->shown());
  EXPECT_FALSE(notice->FindChild("box/readonly")->shown());

  t.prefs.SetInt("money", 300);
  std::this_thread::sleep_for(std::chrono::milliseconds(1050));
  t.Frames(1);
  EXPECT_TRUE(t.prefs.failing());
  limit.reset();  // room again
  std::this_thread::sleep_for(std::chrono::milliseconds(1050));
  t.Frames(2);
  EXPECT_FALSE(t.prefs.failing());
  EXPECT_EQ(t.engine->Root("SystemNotice"), nullptr);
  EXPECT_EQ(OnDisk(), (Values{{"money", 300}}));
}

}  // namespace
}  // namespace eng
