// The file writer: whole-file replacement at once or on its worker thread,
// outcomes taken once, newer contents replacing queued ones.
#include <gtest/gtest.h>

#include <filesystem>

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

// Writing at once costs the game's frame: the contents the file last got are
// not written again, while new contents, and any after a failure, are. A
// folder in the way of the temp file tells a write from none. The worker
// writes every time.
TEST(FileWriter, AtOnceTheSameContentsAreNotWrittenAgain) {
  for (bool background : {false, true}) {
    SCOPED_TRACE(background ? "in the background" : "at once");
    TempDir dir;
    const std::string path = dir / "out.json";
    FileWriter files(background);
    auto write = [&](const char* data) {
      files.Replace(path, data);
      EXPECT_TRUE(files.Flush());
      return files.TakeOutcome(path).value_or("no outcome");
    };
    EXPECT_EQ(write("one"), "");
    std::filesystem::create_directory(path + ".tmp");
    EXPECT_EQ(write("one") == "", !background);
    EXPECT_NE(write("two"), "");
    std::filesystem::remove(path + ".tmp");
    EXPECT_EQ(write("one"), "");  // the failure forgot what the file held
    EXPECT_EQ(ReadFile(path), "one");
    EXPECT_EQ(write("two"), "");
    EXPECT_EQ(ReadFile(path), "two");
  }
}

}  // namespace
}  // namespace eng
