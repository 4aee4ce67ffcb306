#include "engine/device/AtomicFile.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace eng {

namespace {

bool WriteAll(int fd, std::string_view data) {
  while (!data.empty()) {
    ssize_t n = ::write(fd, data.data(), data.size());
    if (n < 0 && errno == EINTR) continue;
    if (n == 0) errno = EIO;
    if (n <= 0) return false;
    data.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// Syncs the folder holding path, so that the rename itself is on disk.
bool SyncFolder(const std::string& path) {
  auto slash = path.find_last_of('/');
  std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  bool ok = ::fsync(fd) == 0;
  ::close(fd);
  return ok;
}

}  // namespace

bool WriteFileAtomic(const std::string& path, std::string_view data, std::string* error, bool sync) {
  const std::string tmp = path + ".tmp";
  auto fail = [&](const char* step, bool removeTmp) {
    int err = errno;
    if (removeTmp) ::unlink(tmp.c_str());
    if (error) *error = fmt::format("cannot {} {}: {}", step, path, std::strerror(err));
    return false;
  };

  // Whatever already sits at the temp path must not hold the writer up nor
  // be written through: a FIFO fails at once (no reader) or is refused (a
  // reader), and a link is not followed.
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW, 0644);
  struct stat st {};
  const bool fifoWithoutReader = fd < 0 && errno == ENXIO;
  if (fd < 0 && !fifoWithoutReader) return fail("create a temp file for", false);
  if (fifoWithoutReader || ::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    if (fd >= 0) ::close(fd);
    if (error) *error = fmt::format("cannot create a temp file for {}: {} is not a regular file", path, tmp);
    return false;
  }
  bool ok = WriteAll(fd, data) && (!sync || ::fsync(fd) == 0);
  int err = errno;
  if (::close(fd) != 0 && ok) {
    ok = false;
    err = errno;
  }
  if (!ok) {
    errno = err;
    return fail("write", true);
  }
  if (::rename(tmp.c_str(), path.c_str()) != 0) return fail("replace", true);
  if (sync && !SyncFolder(path)) return fail("sync the folder of", false);
  return true;
}

}  // namespace eng
