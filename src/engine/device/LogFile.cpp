/*
 * Shifts the logs of earlier runs along, then appends flushed lines until the next one would pass
 * the capacity.
 */
#include "engine/device/LogFile.h"

#include <filesystem>

namespace eng {

namespace {

std::string Older(const std::string& path, int n) { return n == 0 ? path : path + "." + std::to_string(n); }

}  // namespace

std::unique_ptr<LogFile> LogFile::Open(const std::string& path, int keptRuns, std::uintmax_t capacity) {
  std::error_code ec;
  std::filesystem::remove(Older(path, keptRuns - 1), ec);
  // Oldest first, so no rename lands on a file still to be moved: with keptRuns 3, .1 becomes .2,
  // then the plain path becomes .1. A missing file only sets ec, which is ignored.
  for (int n = keptRuns - 2; n >= 0; --n) std::filesystem::rename(Older(path, n), Older(path, n + 1), ec);
  std::FILE* f = std::fopen(path.c_str(), "w");
  if (!f) return nullptr;
  return std::unique_ptr<LogFile>(new LogFile(f, capacity));
}

LogFile::~LogFile() { std::fclose(file_); }

void LogFile::Write(std::string_view mark, std::string_view text) {
  if (full_) return;
  // The 1 is for the newline.
  std::uintmax_t size = mark.size() + text.size() + 1;
  if (written_ + size > capacity_) {
    full_ = true;
    std::fputs("(the rest of this run's log is left out: the file is full)\n", file_);
    std::fflush(file_);
    return;
  }
  std::fprintf(file_, "%.*s%.*s\n", int(mark.size()), mark.data(), int(text.size()), text.data());
  std::fflush(file_);
  written_ += size;
}

}  // namespace eng
