#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
  LogLevel level;
  std::string text;
};

// The game's log: plain lines echoed to stderr and kept in a ring of the
// most recent lines, which the automation driver reads with a cursor.
// Lines are numbered from 0; End() is the number of the next line.
class Log {
 public:
  static constexpr std::size_t kCapacity = 20000;

  void Info(std::string_view text);
  void Warning(std::string_view text);
  void Error(std::string_view text);

  // Echo to stderr (on by default). The level prefix ("I ", "W ", "E ")
  // appears only there, never in the stored text.
  void SetEcho(bool on);

  std::uint64_t End() const;
  // Lines from cursor onward that are still in the ring; sets cursor to End().
  std::vector<LogLine> Since(std::uint64_t& cursor) const;

 private:
  void Add(LogLevel level, std::string_view text);

  std::vector<LogLine> ring_;  // line n lives at ring_[n % kCapacity]
  std::uint64_t end_ = 0;
  bool echo_ = true;
};

}  // namespace eng
