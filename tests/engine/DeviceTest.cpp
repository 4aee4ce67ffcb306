/*
 * Checks the device services that make a run repeatable: calendar dates, where today's date comes
 * from, seeded random draws and the store page opener that only logs. The date tests go from
 * fields to text and back, with DayNumber as the single integer they compare. The random tests
 * depend on the order of calls, since each draw moves its generator on. The same seed must
 * therefore be followed by the same calls before two generators can be compared.
 */
#include <gtest/gtest.h>

#include <climits>
#include <ctime>
#include <set>
#include <vector>

#include "engine/device/Device.h"
#include "engine/device/Log.h"

namespace eng {
namespace {

struct DateCase {
  LocalDate date;
  int dayNumber;
  const char* longText;
};

// The day number packs the date as year * 10000 + month * 100 + day, so 2026-12-22 is 20261222 and
// numbers sort as dates do. The 2100 row falls just after a February of 28 days, as a century not
// divisible by 400 is no leap year; counting a 29th would shift its weekday.
TEST(LocalDate, DayNumberAndLongText) {
  const DateCase cases[] = {
      {{2026, 12, 22}, 20261222, "Tuesday, December 22, 2026"},
      {{2000, 1, 1}, 20000101, "Saturday, January 1, 2000"},
      {{2024, 2, 29}, 20240229, "Thursday, February 29, 2024"},
      {{1970, 1, 1}, 19700101, "Thursday, January 1, 1970"},
      {{2023, 12, 31}, 20231231, "Sunday, December 31, 2023"},
      {{2100, 3, 1}, 21000301, "Monday, March 1, 2100"},
      {{1900, 2, 28}, 19000228, "Wednesday, February 28, 1900"},
      {{2025, 6, 9}, 20250609, "Monday, June 9, 2025"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.longText);
    EXPECT_EQ(c.date.DayNumber(), c.dayNumber);
    EXPECT_EQ(c.date.LongText(), c.longText);
  }
}

// The fields are printed as they stand, padded to two digits, and not rolled over: February 29,
// 2023 does not turn into March 1.
TEST(LocalDate, LongTextOfImpossibleDateIsIso) {
  EXPECT_EQ((LocalDate{2023, 2, 29}.LongText()), "2023-02-29");
  EXPECT_EQ((LocalDate{2023, 13, 1}.LongText()), "2023-13-01");
}

// Year 1 gives 10101, which is 1 * 10000 + 100 + 1: the leading zeros of the text do not survive
// in an integer.
TEST(LocalDate, ParseAccepts) {
  const std::pair<const char*, int> cases[] = {
      {"2026-12-22", 20261222}, {"2024-02-29", 20240229}, {"2000-02-29", 20000229},
      {"0001-01-01", 10101},    {"2026-04-30", 20260430}, {"9999-12-31", 99991231},
  };
  for (const auto& [text, dayNumber] : cases) {
    SCOPED_TRACE(text);
    auto date = LocalDate::Parse(text);
    ASSERT_TRUE(date.has_value());
    EXPECT_EQ(date->DayNumber(), dayNumber);
  }
}

// The form is exactly four, two and two digits with dashes between and nothing around them. The
// rows with signs matter because common number parsers take "+1" or "-2" as a number.
TEST(LocalDate, ParseRejects) {
  const char* cases[] = {
      "2023-02-29",  // not a leap year
      "1900-02-29",  // century, not a leap year
      "2026-13-01",  "2026-00-10",  "2026-04-31", "2026-01-00", "2026-01-32", "0000-01-01",
      "2026-1-05",   "2026-01-5",   "20261222",   "2026/12/22", "",           "abcd-ef-gh",
      "2026-12-22x", " 2026-12-22", "+026-12-22", "2026-+1-22", "2026-12--2",
  };
  for (const char* text : cases) {
    EXPECT_FALSE(LocalDate::Parse(text).has_value()) << text;
  }
}

// Midnight may pass while the test runs, so the clock is read on both sides of the call and either
// day is accepted.
TEST(DateSource, SystemDateIsTheLocalDate) {
  auto local = [] {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    // tm_year counts from 1900 and tm_mon from 0, hence the two additions.
    return (tm.tm_year + 1900) * 10000 + (tm.tm_mon + 1) * 100 + tm.tm_mday;
  };
  int before = local();
  int today = SystemDate().Today().DayNumber();
  int after = local();
  EXPECT_TRUE(today == before || today == after) << today;
}

TEST(DateSource, FixedDateChangesOnlyWhenSet) {
  FixedDate date({2026, 12, 22});
  // Reading through the base class shows that a holder of a plain DateSource sees the date set
  // later on the FixedDate.
  DateSource& source = date;
  EXPECT_EQ(source.Today().DayNumber(), 20261222);
  date.Set({2027, 1, 1});
  EXPECT_EQ(source.Today().DayNumber(), 20270101);
}

// Takes the generator by reference, so the caller's own sequence moves on by n draws and a second
// call continues where this one stopped.
std::vector<int> Draws(RandomSource& random, int n) {
  std::vector<int> out;
  for (int i = 0; i < n; ++i) out.push_back(random.Range(0, 1000000));
  return out;
}

TEST(RandomSource, SameSeedSameSequence) {
  RandomSource a(42), b(42), c(43);
  EXPECT_EQ(Draws(a, 50), Draws(b, 50));
  // Both have made the same 50 draws by now, so the next value must agree too.
  EXPECT_EQ(a.Value01(), b.Value01());
  EXPECT_NE(Draws(a, 50), Draws(c, 50));

  RandomSource fresh(7);
  std::vector<int> first = Draws(fresh, 20);
  float firstValue = fresh.Value01();
  // By now a has drawn many values; seeding must drop all of that state, so that it repeats what a
  // new generator with seed 7 gives, in whole numbers and then in fractions.
  a.Seed(7);
  EXPECT_EQ(Draws(a, 20), first);
  EXPECT_EQ(a.Value01(), firstValue);
}

// The draws every build must give: worked out from the generator's standard
// definition and the mapping described in Device.h, not from this code (they
// are also what libstdc++'s own distributions give; libc++'s differ).
TEST(RandomSource, DrawsMatchTheTableOnEveryBuild) {
  // One row is a seed, an inclusive range and the first eight draws from it. The INT_MIN to
  // INT_MAX row spans 2^32 values, one more than a 32-bit count can hold.
  struct Case {
    std::uint64_t seed;
    int lo, hi;
    std::vector<int> draws;
  };
  const Case cases[] = {
      {5, 1, 9, {7, 1, 3, 7, 1, 1, 2, 7}},
      {7, 1, 110, {83, 105, 13, 99, 16, 7, 92, 100}},
      {42, 0, 1000000, {755156, 639032, 752145, 136272, 903269, 94068, 574570, 372888}},
      {1, INT_MIN, INT_MAX,
       {-1572487841, -1561619888, -209530393, -2057185275, -640387726, 1766769362, -125618635, -1827830535}},
  };
  for (const Case& c : cases) {
    RandomSource random(c.seed);
    std::vector<int> got;
    for (std::size_t i = 0; i < c.draws.size(); ++i) got.push_back(random.Range(c.lo, c.hi));
    EXPECT_EQ(got, c.draws) << "seed " << c.seed << " range " << c.lo << ".." << c.hi;
  }
  // The fractions are compared exactly, not within a tolerance, because a difference in the last
  // bit would already mean that builds disagree.
  RandomSource random(99);
  for (float expected : {0.434544504f, 0.98112148f, 0.670098066f, 0.139264137f})
    EXPECT_EQ(random.Value01(), expected);
}

TEST(RandomSource, RangeIsInclusive) {
  RandomSource random(1);
  std::set<int> seen;
  for (int i = 0; i < 1000; ++i) seen.insert(random.Range(-1, 2));
  // Comparing whole sets checks two things at once: both ends of the range do come up, and nothing
  // outside it does.
  EXPECT_EQ(seen, (std::set<int>{-1, 0, 1, 2}));

  for (int i = 0; i < 100; ++i) {
    int v = random.Range(INT_MIN, INT_MAX);
    EXPECT_GE(v, INT_MIN);
  }
}

// A range whose hi lies below its lo counts as empty and gives lo, with no swapping of the ends:
// Range(7, 2) is 7.
TEST(RandomSource, EmptyOrSingleRangeGivesLo) {
  RandomSource random(1);
  EXPECT_EQ(random.Range(5, 5), 5);
  EXPECT_EQ(random.Range(7, 2), 7);
  EXPECT_EQ(random.Range(-3, -9), -3);
}

TEST(RandomSource, Value01StaysInUnitInterval) {
  RandomSource random(99);
  double sum = 0;
  const int n = 20000;
  for (int i = 0; i < n; ++i) {
    float v = random.Value01();
    ASSERT_GE(v, 0.0f);
    ASSERT_LT(v, 1.0f);
    sum += v;
  }
  // The mean of 20000 even draws strays from 0.5 by about 0.002 as a standard deviation, so 0.02
  // is a wide margin that still catches a lopsided mapping.
  EXPECT_NEAR(sum / n, 0.5, 0.02);
}

TEST(StorePages, LoggingStorePagesWritesTheUrl) {
  Log log;
  log.SetEcho(false);
  LoggingStorePages pages(log);
  pages.Open("market://details?id=curbside");
  // A cursor of zero asks for the log from its first line, so the size check also shows that
  // opening a page logs one line and no more.
  std::uint64_t cursor = 0;
  auto lines = log.Since(cursor);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].level, LogLevel::Info);
  EXPECT_EQ(lines[0].text, "open store page market://details?id=curbside");
}

}  // namespace
}  // namespace eng
