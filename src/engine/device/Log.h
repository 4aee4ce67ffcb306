#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/device/LogFile.h"

namespace eng {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
  LogLevel level;
  std::string text;
};

// The game's log: plain lines echoed to stderr and kept in a ring of the
// most recent lines, which the automation driver reads with a cursor, and
// written to a file when the program gives one. Lines are numbered from 0;
// End() is the number of the next line.
class Log {
 public:
  static constexpr std::size_t kCapacity = 20000;

  void Info(std::string_view text);
  void Warning(std::string_view text);
  void Error(std::string_view text);

  // Echo to stderr (on by default). The level prefix ("I ", "W ", "E ")
  // appears only there, never in the stored text.
  void SetEcho(bool on);
  // Only lines of this level and above are echoed (Info, all of them, by
  // default); the ring and the file keep every line.
  void SetEchoLevel(LogLevel least);
  // Every line from now on also goes to `file` (null: none).
  void SetFile(std::unique_ptr<LogFile> file);

  std::uint64_t End() const;
  // Lines from cursor onward that are still in the ring; sets cursor to End().
  std::vector<LogLine> Since(std::uint64_t& cursor) const;

 private:
  void Add(LogLevel level, std::string_view text);

  std::vector<LogLine> ring_;  // line n lives at ring_[n % kCapacity]
  std::uint64_t end_ = 0;
  bool echo_ = true;
  LogLevel echoLevel_ = LogLevel::Info;
  std::unique_ptr<LogFile> file_;
};

}  // namespace eng
