/*
 * Gives a test a folder of its own and reads and writes whole files as raw bytes.
 */
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace eng::testutil {

// A fresh folder (under /tmp unless another parent is given), removed with
// everything in it at scope exit.
class TempDir {
 public:
  explicit TempDir(const std::string& parent = "/tmp") {
    std::string name = parent + "/curbside-test-XXXXXX";
    // mkdtemp fills in the X's inside name itself, so name holds the real path by the time it is
    // copied; on failure the path is empty.
    path_ = mkdtemp(name.data()) ? name : "";
  }
  ~TempDir() {
    std::error_code ec;
    // The error code form does not throw on a file error, which a destructor must not do.
    std::filesystem::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::string& Path() const { return path_; }
  std::string operator/(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

inline std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteFile(const std::string& path, const std::string& data) {
  // The temporary stream closes at the end of this statement, so the file can be read straight
  // after.
  std::ofstream(path, std::ios::binary | std::ios::trunc) << data;
}

}  // namespace eng::testutil
