#include "engine/device/Device.h"

#include <fmt/format.h>

#include <chrono>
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

int LocalDate::DayNumber() const { return year * 10000 + month * 100 + day; }

std::string LocalDate::LongText() const {
  static constexpr const char* kWeekdays[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                              "Thursday", "Friday", "Saturday"};
  static constexpr const char* kMonths[] = {"January",   "February", "March",    "April",
                                            "May",       "June",     "July",     "August",
                                            "September", "October",  "November", "December"};
  auto ymd = Ymd(*this);
  if (!ymd.ok()) return fmt::format("{:04}-{:02}-{:02}", year, month, day);  // not a real date
  std::chrono::weekday weekday{std::chrono::sys_days{ymd}};
  return fmt::format("{}, {} {}, {}", kWeekdays[weekday.c_encoding()], kMonths[month - 1], day, year);
}

std::optional<LocalDate> LocalDate::Parse(std::string_view text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  auto year = Digits(text.substr(0, 4));
  auto month = Digits(text.substr(5, 2));
  auto day = Digits(text.substr(8, 2));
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

int RandomSource::Range(int lo, int hiInclusive) {
  if (lo >= hiInclusive) return lo;
  return std::uniform_int_distribution<int>(lo, hiInclusive)(engine_);
}

float RandomSource::Value01() { return std::uniform_real_distribution<float>(0.0f, 1.0f)(engine_); }

void LoggingStorePages::Open(const std::string& url) { log_.Info("open store page " + url); }

}  // namespace eng
