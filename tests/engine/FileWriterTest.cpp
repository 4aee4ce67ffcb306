// The file writer: whole-file replacement at once or on its worker thread,
// outcomes taken once, newer contents replacing queued ones.
#include <gtest/gtest.h>

#include "TempDir.h"
#include "engine/device/FileWriter.h"

namespace eng {
namespace {

using testutil::ReadFile;
using testutil::TempDir;

class FileWriterModes : public ::testing::TestWithParam<bool> {};

TEST_P(FileWriterModes, WritesAndReportsEachOutcomeOnce) {
  TempDir dir;
  const std::string path = dir / "out.json", bad = dir / "missing/out.json";
  FileWriter files(GetParam());
  EXPECT_EQ(files.TakeOutcome(path), std::nullopt);  // nothing written yet
  files.Replace(path, "one");
  files.Replace(bad, "lost");
  EXPECT_TRUE(files.Flush());
  EXPECT_EQ(ReadFile(path), "one");
  EXPECT_EQ(files.TakeOutcome(path), std::optional<std::string>(""));
  EXPECT_EQ(files.TakeOutcome(path), std::nullopt);  // taken once
  std::optional<std::string> failed = files.TakeOutcome(bad);
  ASSERT_TRUE(failed);
  EXPECT_NE(failed->find(bad), std::string::npos) << *failed;
}

TEST_P(FileWriterModes, TheNewestContentsWinAndNothingQueuedIsLostAtTheEnd) {
  TempDir dir;
  const std::string path = dir / "out.json";
  {
    FileWriter files(GetParam());
    for (int i = 0; i <= 500; ++i) files.Replace(path, "version " + std::to_string(i));
  }  // the writer finishes its queue before it goes
  EXPECT_EQ(ReadFile(path), "version 500");
}

INSTANTIATE_TEST_SUITE_P(AtOnceOrInTheBackground, FileWriterModes, ::testing::Bool());

}  // namespace
}  // namespace eng
