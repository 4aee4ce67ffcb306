/*
 * Reads and checks calendar dates, turns raw 64-bit generator output into bounded integers and
 * floats, and logs store page requests. Parse and LongText both rely on the chrono calendar to
 * tell real dates from impossible ones. Range and Value01 advance the same generator, so the order
 * of calls to them is part of the repeatable sequence.
 */
#include "engine/device/Device.h"

#include <fmt/format.h>

#include <chrono>
#include <cmath>
#include <tuple>
#include <utility>
#include <ctime>

#include "engine/device/Log.h"

namespace eng {

namespace {

std::chrono::year_month_day Ymd(const LocalDate& d) {
  return std::chrono::year{d.year} / std::chrono::month{static_cast<unsigned>(d.month)} /
         std::chrono::day{static_cast<unsigned>(d.day)};
}

// Reads exactly text.size() decimal digits.
std::optional<int> Digits(std::string_view text) {
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

}  // namespace

// Numbers compare in date order, but their difference is not a count of days: 20261231 to 20270101
// is 8870.
int LocalDate::DayNumber() const { return year * 10000 + month * 100 + day; }

std::string LocalDate::LongText() const {
  static constexpr const char* kWeekdays[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                              "Thursday", "Friday", "Saturday"};
  static constexpr const char* kMonths[] = {"January",   "February", "March",    "April",
                                            "May",       "June",     "July",     "August",
                                            "September", "October",  "November", "December"};
  auto ymd = Ymd(*this);
  // This check must come before the month lookup, since a month outside 1 to 12 would index past
  // the array.
  if (!ymd.ok()) return fmt::format("{:04}-{:02}-{:02}", year, month, day);  // not a real date
  std::chrono::weekday weekday{std::chrono::sys_days{ymd}};
  return fmt::format("{}, {} {}, {}", kWeekdays[weekday.c_encoding()], kMonths[month - 1], day, year);
}

std::optional<LocalDate> LocalDate::Parse(std::string_view text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  auto year = Digits(text.substr(0, 4));
  auto month = Digits(text.substr(5, 2));
  auto day = Digits(text.substr(8, 2));
  // The chrono calendar accepts year 0, so it is refused here.
  if (!year || !month || !day || *year < 1) return std::nullopt;
  LocalDate date{*year, *month, *day};
  if (!Ymd(date).ok()) return std::nullopt;
  return date;
}

LocalDate SystemDate::Today() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

namespace {

// The high and low 64 bits of a * b.
std::pair<std::uint64_t, std::uint64_t> Multiply(std::uint64_t a, std::uint64_t b) {
  const std::uint64_t aLo = a & 0xffffffffu, aHi = a >> 32, bLo = b & 0xffffffffu, bHi = b >> 32;
  const std::uint64_t lolo = aLo * bLo, hilo = aHi * bLo, lohi = aLo * bHi, hihi = aHi * bHi;
  // Three terms below 2^32, 2^32 and (2^32 - 1)^2 + 1 add up to at most 2^64 - 1, so no carry is
  // lost.
  const std::uint64_t middle = (lolo >> 32) + (hilo & 0xffffffffu) + lohi;
  return {hihi + (hilo >> 32) + (middle >> 32), (middle << 32) | (lolo & 0xffffffffu)};
}

}  // namespace

int RandomSource::Range(int lo, int hiInclusive) {
  if (lo >= hiInclusive) return lo;
  const std::uint64_t span = std::uint64_t(std::int64_t(hiInclusive) - lo) + 1;  // at most 2^32
  auto [high, low] = Multiply(engine_(), span);
  // The threshold is always below span, so a low half of at least span needs no division. For
  // Range(1, 6) span is 6 and the threshold 4: a draw of 2^63 gives low 0 and is redrawn, while
  // 2^63 + 1 gives high 3, low 6 and returns 4.
  if (low < span) {
    const std::uint64_t threshold = (std::uint64_t(0) - span) % span;  // 2^64 mod span
    while (low < threshold) std::tie(high, low) = Multiply(engine_(), span);
  }
  return int(std::int64_t(lo) + std::int64_t(high));
}

float RandomSource::Value01() {
  // The largest draws round up to 2^64 as a float, which would make the product exactly 1.
  const float value = float(engine_()) * 0x1p-64f;
  return value < 1.0f ? value : std::nextafter(1.0f, 0.0f);
}

void LoggingStorePages::Open(const std::string& url) { log_.Info("open store page " + url); }

}  // namespace eng
