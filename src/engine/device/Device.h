#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <string_view>

namespace eng {

class Log;

// A calendar date on the device's local clock.
struct LocalDate {
  int year, month, day;

  // yyyyMMdd as a number, e.g. 20261222.
  int DayNumber() const;
  // The long date of an English-language device, e.g. "Tuesday, December 22, 2026"
  // ("YYYY-MM-DD" for a date that does not exist).
  std::string LongText() const;
  // Strict "YYYY-MM-DD" with a real calendar date; anything else is nullopt.
  static std::optional<LocalDate> Parse(std::string_view text);
};

class DateSource {
 public:
  virtual ~DateSource() = default;
  virtual LocalDate Today() = 0;
};

class SystemDate : public DateSource {
 public:
  LocalDate Today() override;
};

// A date that only changes when told to (tests, the driver's --date).
class FixedDate : public DateSource {
 public:
  explicit FixedDate(LocalDate date) : date_(date) {}
  void Set(LocalDate date) { date_ = date; }
  LocalDate Today() override { return date_; }

 private:
  LocalDate date_;
};

// Seedable random numbers; the same seed gives the same sequence on every
// build. The generator (mt19937_64) is fully defined by the standard, but the
// standard's distributions are not (libstdc++ and libc++ turn the same raw
// numbers into different draws), so the mapping is done here, in integers:
//  - Range(lo, hi): span = hi - lo + 1; a raw 64-bit draw r gives
//    lo + (r * span) / 2^64 (the product in 128 bits); when the low 64 bits
//    of the product are below 2^64 mod span the draw is biased and another
//    is taken (Lemire's method).
//  - Value01: a raw draw r gives r / 2^64 rounded to the nearest float, and
//    the float just below 1 where that rounds up to 1.
// These are the draws the game has always had with libstdc++.
class RandomSource {
 public:
  explicit RandomSource(std::uint64_t seed) : engine_(seed) {}
  // Uniform in [lo, hiInclusive]; lo when the range is empty.
  int Range(int lo, int hiInclusive);
  // Uniform in [0, 1), in steps of 2^-24.
  float Value01();
  void Seed(std::uint64_t seed) { engine_.seed(seed); }

 private:
  std::mt19937_64 engine_;
};

class StorePages {
 public:
  virtual ~StorePages() = default;
  virtual void Open(const std::string& url) = 0;
};

// Desktop has no store app: the request is only logged.
class LoggingStorePages : public StorePages {
 public:
  explicit LoggingStorePages(Log& log) : log_(log) {}
  void Open(const std::string& url) override;

 private:
  Log& log_;
};

struct ScreenSize {
  int width = 1280, height = 720;
};

// The game asks to quit; the main loop checks and ends the frame loop.
class AppControl {
 public:
  void Quit() { quit_ = true; }
  bool QuitRequested() const { return quit_; }

 private:
  bool quit_ = false;
};

}  // namespace eng
