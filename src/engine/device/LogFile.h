#pragma once
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

namespace eng {

// The log of one run in a file, beside those of the last few runs: opening
// "DIR/curbside.log" first moves the older files along (curbside.log.1,
// .log.2, ...) and drops the oldest. A run writes at most `capacity` bytes;
// past that one closing line says so and the rest is left out, so a long
// session never fills the disk.
class LogFile {
 public:
  static constexpr int kKeptRuns = 3;  // this run and the two before it
  static constexpr std::uintmax_t kCapacity = 512 * 1024;

  // Null when the file cannot be made (a read-only folder).
  static std::unique_ptr<LogFile> Open(const std::string& path, int keptRuns = kKeptRuns,
                                       std::uintmax_t capacity = kCapacity);
  ~LogFile();
  LogFile(const LogFile&) = delete;
  LogFile& operator=(const LogFile&) = delete;

  // One line with its level mark ("I ", "W ", "E "); written through at once,
  // so what led up to a crash is in the file.
  void Write(std::string_view mark, std::string_view text);

 private:
  LogFile(std::FILE* file, std::uintmax_t capacity) : file_(file), capacity_(capacity) {}
  std::FILE* file_;
  std::uintmax_t capacity_;
  std::uintmax_t written_ = 0;
  bool full_ = false;
};

}  // namespace eng
