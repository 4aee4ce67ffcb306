/*
 * Sends each line to the file, to stderr and to the ring, and lets readers catch up by line
 * number. Every level goes through Add, where end_ counts the lines added and so gives both the
 * ring slot and the oldest line still held.
 */
#include "engine/device/Log.h"

#include <algorithm>
#include <cstdio>

namespace eng {

namespace {

const char* Prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return "I ";
    case LogLevel::Warning:
      return "W ";
    case LogLevel::Error:
      return "E ";
  }
  return "? ";
}

}  // namespace

void Log::Info(std::string_view text) { Add(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Add(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Add(LogLevel::Error, text); }

void Log::SetEcho(bool on) { echo_ = on; }
void Log::SetEchoLevel(LogLevel least) { echoLevel_ = least; }
void Log::SetFile(std::unique_ptr<LogFile> file) { file_ = std::move(file); }

std::uint64_t Log::End() const { return end_; }

void Log::Add(LogLevel level, std::string_view text) {
  if (file_) file_->Write(Prefix(level), text);
  if (echo_ && level >= echoLevel_) {
    std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(text.size()), text.data());
  }
  LogLine line{level, std::string(text)};
  if (ring_.size() < kCapacity) {
    ring_.push_back(std::move(line));
  } else {
    ring_[end_ % kCapacity] = std::move(line);
  }
  ++end_;
}

std::vector<LogLine> Log::Since(std::uint64_t& cursor) const {
  const std::uint64_t oldest = end_ - ring_.size();
  std::vector<LogLine> lines;
  for (std::uint64_t n = std::max(cursor, oldest); n < end_; ++n) {
    lines.push_back(ring_[n % kCapacity]);
  }
  cursor = end_;
  return lines;
}

}  // namespace eng
