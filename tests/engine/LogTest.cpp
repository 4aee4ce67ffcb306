#include <gtest/gtest.h>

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
  const std::uint64_t total = Log::kCapacity + 123;
  for (std::uint64_t i = 0; i < total; ++i) log.Info(std::to_string(i));
  EXPECT_EQ(log.End(), total);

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
  log.SetEcho(false);
  log.Error("quiet");
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "I hello\nW careful\nE broken\n");

  std::uint64_t cursor = 0;
  auto lines = log.Since(cursor);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[2].text, "broken");
  EXPECT_EQ(lines[3].text, "quiet");
}

}  // namespace
}  // namespace eng
