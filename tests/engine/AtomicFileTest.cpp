/*
 * Checks that WriteFileAtomic replaces a file whole or not at all. The new contents go to a file
 * beside the target, named with .tmp added, which then takes the target's name. The tests follow
 * that path: a plain create and replace, a folder that is not there, a rename that cannot succeed,
 * and a temp path already taken by something else. A failure must leave the target as it was and
 * name the path in its message.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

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

  // 1 MiB, far longer than the first contents, and then an empty text, so the file both grows and
  // shrinks; nothing of the longer one may remain.
  std::string big(1 << 20, 'x');
  ASSERT_TRUE(WriteFileAtomic(path, big, &error, sync)) << error;
  EXPECT_EQ(ReadFile(path), big);

  // The error pointer is optional, here and on failure.
  ASSERT_TRUE(WriteFileAtomic(path, "", nullptr, sync));
  EXPECT_EQ(ReadFile(path), "");
  EXPECT_FALSE(fs::exists(path + ".tmp"));
}

// Bool() runs the test twice, with sync false and true.
INSTANTIATE_TEST_SUITE_P(SyncOrNot, WriteFileAtomicSync, ::testing::Bool());

TEST(WriteFileAtomic, MissingFolderFails) {
  TempDir dir;
  // The folder gone is not created on the way; the write fails instead.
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
  // Something inside the folder shows that the failed write did not clear it away.
  WriteFile(path + "/inside", "kept");
  std::string error;
  EXPECT_FALSE(WriteFileAtomic(path, "data", &error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(fs::exists(path + ".tmp"));
  EXPECT_EQ(ReadFile(path + "/inside"), "kept");
}

// Something other than a file at the temp path fails the write at once,
// without blocking and without writing through it.
TEST(WriteFileAtomic, RefusesWhatIsNotARegularFileAtTheTempPath) {
  // Each makes the thing at tmp; a reader's descriptor is returned to close.
  struct Case {
    const char* what;
    // A plain function pointer, which the lambdas below convert to because they capture nothing.
    // It returns -1 when there is no descriptor to close.
    int (*make)(const std::string& tmp, const std::string& dir);
  };
  const Case cases[] = {
      {"a FIFO nobody reads",
       [](const std::string& tmp, const std::string&) {
         mkfifo(tmp.c_str(), 0644);
         return -1;
       }},
      {"a FIFO someone reads",
       [](const std::string& tmp, const std::string&) {
         mkfifo(tmp.c_str(), 0644);
         // O_NONBLOCK lets the reading end open at once although nobody writes. With a reader
         // present, opening the FIFO for writing can succeed, so only a look at the file's type
         // can refuse it.
         return ::open(tmp.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
       }},
      {"a link to another file",
       [](const std::string& tmp, const std::string& dir) {
         WriteFile(dir + "/other", "other");
         fs::create_symlink(dir + "/other", tmp);
         return -1;
       }},
      {"a folder",
       [](const std::string& tmp, const std::string&) {
         fs::create_directory(tmp);
         return -1;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    const std::string path = dir / "data1.Json";
    const int reader = c.make(path + ".tmp", dir.Path());
    std::string error;
    EXPECT_FALSE(WriteFileAtomic(path, "contents", &error, false));
    if (reader >= 0) ::close(reader);
    EXPECT_NE(error.find(path), std::string::npos) << error;
    // Only the FIFO cases fix the reason's wording; the link and the folder need only name the
    // path.
    if (std::string_view(c.what).starts_with("a FIFO")) {
      EXPECT_NE(error.find("not a regular file"), std::string::npos) << error;
    }
    EXPECT_FALSE(fs::exists(path));
    // symlink_status looks at the link itself and not at its target. Whatever stood at the temp
    // path must still be there.
    EXPECT_TRUE(fs::exists(fs::symlink_status(path + ".tmp")));
    // Only the link case makes this file; its contents show that nothing was written through the
    // link.
    if (fs::exists(dir / "other")) {
      EXPECT_EQ(ReadFile(dir / "other"), "other");
    }
  }
}

}  // namespace
}  // namespace eng
