/*
 * Checks the log's three outputs: the in-memory ring, the stderr echo and the file. A line gets a
 * running number, and a reader holds a cursor into those numbers, which Since moves on so that the
 * next call gives just what came later. The echo settings thin out the terminal alone, while ring
 * and file still receive the line. The file tests work in a scratch folder and read the file back
 * from disk to see its marks, its turnover between runs and its size limit.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/device/Log.h"

namespace eng {
namespace {

TEST(Log, SinceReturnsNewLinesAndAdvancesCursor) {
  Log log;
  log.SetEcho(false);
  std::uint64_t cursor = log.End();
  EXPECT_EQ(cursor, 0u);
  log.Info("one");
  log.Warning("two");
  log.Error("three");

  auto lines = log.Since(cursor);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].level, LogLevel::Info);
  EXPECT_EQ(lines[0].text, "one");
  EXPECT_EQ(lines[1].level, LogLevel::Warning);
  EXPECT_EQ(lines[1].text, "two");
  EXPECT_EQ(lines[2].level, LogLevel::Error);
  EXPECT_EQ(lines[2].text, "three");
  EXPECT_EQ(cursor, 3u);

  EXPECT_TRUE(log.Since(cursor).empty());
  log.Info("four");
  lines = log.Since(cursor);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].text, "four");
  EXPECT_EQ(cursor, 4u);
}

TEST(Log, RingKeepsOnlyTheLatestLines) {
  Log log;
  log.SetEcho(false);
  // 123 lines more than the ring holds, so numbers 0 to 122 are overwritten and the oldest one
  // left reads "123".
  const std::uint64_t total = Log::kCapacity + 123;
  for (std::uint64_t i = 0; i < total; ++i) log.Info(std::to_string(i));
  EXPECT_EQ(log.End(), total);

  // Cursor 0 points at a line already dropped: reading begins at the oldest kept line, and the
  // cursor still ends at the total ever logged, not at the number of lines returned.
  std::uint64_t cursor = 0;
  auto lines = log.Since(cursor);
  ASSERT_EQ(lines.size(), Log::kCapacity);
  EXPECT_EQ(lines.front().text, "123");
  EXPECT_EQ(lines.back().text, std::to_string(total - 1));
  EXPECT_EQ(cursor, total);

  // A cursor inside the ring picks up exactly where it points.
  cursor = total - 2;
  lines = log.Since(cursor);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].text, std::to_string(total - 2));
}

TEST(Log, EchoPrefixesLevelOnStderrOnly) {
  Log log;
  ::testing::internal::CaptureStderr();
  log.Info("hello");
  log.Warning("careful");
  log.Error("broken");
  // Turning the echo off midway shows that "quiet" misses stderr yet lands in the ring as the
  // fourth line.
  log.SetEcho(false);
  log.Error("quiet");
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "I hello\nW careful\nE broken\n");

  std::uint64_t cursor = 0;
  auto lines = log.Since(cursor);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[2].text, "broken");
  EXPECT_EQ(lines[3].text, "quiet");
}

TEST(Log, EchoLevelQuietsTheTerminalButKeepsEveryLine) {
  Log log;
  log.SetEchoLevel(LogLevel::Warning);
  ::testing::internal::CaptureStderr();
  log.Info("chatter");
  log.Warning("careful");
  log.Error("broken");
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "W careful\nE broken\n");
  std::uint64_t cursor = 0;
  EXPECT_EQ(log.Since(cursor).size(), 3u);
}

class LogFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test's own name is part of the folder, so two tests of this fixture don't share files;
    // leftovers of an aborted run are removed first, since old logs would upset the turnover
    // checks.
    dir_ = std::filesystem::temp_directory_path() /
           ("curbside-logfile-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::string Path(const std::string& name) const { return (dir_ / name).string(); }
  static std::string Read(const std::string& path) {
    std::ifstream f(path);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
  }
  // One run of the game: a log with the file, one line written.
  void Run(const std::string& line, std::uintmax_t capacity = LogFile::kCapacity) {
    // The log is local, so each call opens the file anew, as a fresh start of the game would.
    Log log;
    log.SetEcho(false);
    log.SetFile(LogFile::Open(Path("curbside.log"), LogFile::kKeptRuns, capacity));
    log.Info(line);
  }
  std::filesystem::path dir_;
};

TEST_F(LogFileTest, FileHasEveryLevelWithItsMark) {
  Log log;
  log.SetEchoLevel(LogLevel::Error);
  log.SetFile(LogFile::Open(Path("curbside.log")));
  ::testing::internal::CaptureStderr();
  log.Info("随机种子 5");
  log.Warning("careful");
  ::testing::internal::GetCapturedStderr();
  // The log is still alive here, so a line has to reach the disk as it is logged, not when the
  // file closes.
  EXPECT_EQ(Read(Path("curbside.log")), "I 随机种子 5\nW careful\n");
}

TEST_F(LogFileTest, KeepsTheLastRunsOnly) {
  for (int run = 1; run <= 5; ++run) Run("run " + std::to_string(run));
  EXPECT_EQ(Read(Path("curbside.log")), "I run 5\n");
  EXPECT_EQ(Read(Path("curbside.log.1")), "I run 4\n");
  EXPECT_EQ(Read(Path("curbside.log.2")), "I run 3\n");
  EXPECT_FALSE(std::filesystem::exists(Path("curbside.log.3")));
}

TEST_F(LogFileTest, StopsAtItsCapacityWithOneClosingLine) {
  Log log;
  log.SetEcho(false);
  log.SetFile(LogFile::Open(Path("curbside.log"), LogFile::kKeptRuns, 64));
  for (int i = 0; i < 100; ++i) log.Info("line " + std::to_string(i));
  std::string text = Read(Path("curbside.log"));
  EXPECT_TRUE(text.starts_with("I line 0\n"));
  EXPECT_LT(text.size(), 64u + 80u);
  EXPECT_NE(text.find("left out"), std::string::npos);
  EXPECT_EQ(text.find("line 99"), std::string::npos);
  std::uint64_t cursor = 0;
  EXPECT_EQ(log.Since(cursor).size(), 100u);  // the ring still has them all
}

TEST_F(LogFileTest, UnwritableFolderGivesNoFile) {
  // SetUp doesn't make the "missing" subfolder, and Open answers with null instead of creating it.
  EXPECT_EQ(LogFile::Open(Path("missing/curbside.log")), nullptr);
}

}  // namespace
}  // namespace eng
