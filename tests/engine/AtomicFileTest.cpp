#include <gtest/gtest.h>

#include <filesystem>

#include "TempDir.h"
#include "engine/device/AtomicFile.h"

namespace eng {
namespace {

using testutil::ReadFile;
using testutil::TempDir;
using testutil::WriteFile;
namespace fs = std::filesystem;

// With and without disk syncs the file is created and replaced whole.
class WriteFileAtomicSync : public ::testing::TestWithParam<bool> {};

TEST_P(WriteFileAtomicSync, CreatesAndReplaces) {
  const bool sync = GetParam();
  TempDir dir;
  const std::string path = dir / "save.json";
  std::string error;
  ASSERT_TRUE(WriteFileAtomic(path, "first", &error, sync)) << error;
  EXPECT_EQ(ReadFile(path), "first");

  std::string big(1 << 20, 'x');
  ASSERT_TRUE(WriteFileAtomic(path, big, &error, sync)) << error;
  EXPECT_EQ(ReadFile(path), big);

  ASSERT_TRUE(WriteFileAtomic(path, "", nullptr, sync));
  EXPECT_EQ(ReadFile(path), "");
  EXPECT_FALSE(fs::exists(path + ".tmp"));
}

INSTANTIATE_TEST_SUITE_P(SyncOrNot, WriteFileAtomicSync, ::testing::Bool());

TEST(WriteFileAtomic, MissingFolderFails) {
  TempDir dir;
  const std::string path = dir / "gone/save.json";
  std::string error;
  EXPECT_FALSE(WriteFileAtomic(path, "data", &error));
  EXPECT_NE(error.find(path), std::string::npos) << error;
  EXPECT_FALSE(WriteFileAtomic(path, "data", nullptr));
}

TEST(WriteFileAtomic, FailedRenameLeavesTargetAndNoTempFile) {
  TempDir dir;
  const std::string path = dir / "target";
  fs::create_directory(path);  // a folder cannot be replaced by a file
  WriteFile(path + "/inside", "kept");
  std::string error;
  EXPECT_FALSE(WriteFileAtomic(path, "data", &error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(fs::exists(path + ".tmp"));
  EXPECT_EQ(ReadFile(path + "/inside"), "kept");
}

}  // namespace
}  // namespace eng
