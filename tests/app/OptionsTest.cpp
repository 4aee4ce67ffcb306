/*
 * Checks how command-line arguments become Options and where the default data folder comes from.
 * ParseOptions takes the arguments and a fallback folder, and either returns the options or leaves
 * one line of error text. Most tests go through Parse, which fixes that folder; the last one calls
 * ParseOptions itself to try an empty one.
 */
#include "app/Options.h"

#include <gtest/gtest.h>

namespace {

using Mode = host::StandInAds::Mode;

// The fixed folder keeps the results independent of the environment the tests run in.
std::optional<Options> Parse(std::vector<std::string_view> args, std::string* error) {
  return ParseOptions(args, "/home/p/.local/share/curbside", error);
}

TEST(Options, DefaultsDependOnHeadless) {
  std::string error;
  auto windowed = Parse({}, &error);
  ASSERT_TRUE(windowed) << error;
  EXPECT_FALSE(windowed->headless);
  EXPECT_EQ(windowed->ads, Mode::Desktop);
  EXPECT_EQ(windowed->scene, "Main");
  EXPECT_EQ(windowed->dataDir, "/home/p/.local/share/curbside");
  EXPECT_EQ(windowed->width, 1280);
  EXPECT_EQ(windowed->height, 720);
  // Seed, date and script are empty when not given, which keeps a missing seed distinct from a
  // seed of 0.
  EXPECT_FALSE(windowed->seed);
  EXPECT_FALSE(windowed->date);
  EXPECT_FALSE(windowed->script);
  EXPECT_FALSE(windowed->verbose);
  // Only the flag differs from the parse above, so the change from Desktop to Manual comes from
  // it.
  auto headless = Parse({"--headless"}, &error);
  ASSERT_TRUE(headless) << error;
  EXPECT_EQ(headless->ads, Mode::Manual);
}

TEST(Options, ReadsEveryOption) {
  std::string error;
  // Mixes both ways to give a value, after a space and after an equals sign. The lone "-" is a
  // value and not an option, the folder loses its trailing slashes, and the seed is the largest
  // 64-bit number, 2^64 - 1.
  auto o = Parse({"--headless", "--script", "-", "--data-dir", "/tmp/d//", "--scene", "Splash", "--seed", "18446744073709551615",
                  "--date=2026-12-22", "--ads", "instant", "--size", "800x600", "--fps", "30", "--verbose"},
                 &error);
  ASSERT_TRUE(o) << error;
  EXPECT_TRUE(o->headless);
  EXPECT_EQ(o->script, "-");
  EXPECT_EQ(o->dataDir, "/tmp/d");
  EXPECT_EQ(o->scene, "Splash");
  EXPECT_EQ(o->seed, 18446744073709551615ull);
  ASSERT_TRUE(o->date);
  EXPECT_EQ(o->date->DayNumber(), 20261222);
  EXPECT_EQ(o->ads, Mode::Instant);
  EXPECT_EQ(o->width, 800);
  EXPECT_EQ(o->fps, 30);
  EXPECT_EQ(o->height, 600);
  EXPECT_TRUE(o->verbose);
  auto help = Parse({"--help"}, &error);
  ASSERT_TRUE(help);
  EXPECT_TRUE(help->help);
}

TEST(Options, RefusesBadArgumentsWithOneClearLine) {
  // Near misses matter here: "-1" is taken as the seed's value and refused as a number, not
  // reported as a missing value; the twenty nines exceed 64 bits; and "0x600" is read as width 0
  // by height 600, not as a hexadecimal number.
  const std::pair<std::vector<std::string_view>, const char*> cases[] = {
      {{"--window"}, "unknown option --window"},
      {{"-h"}, "unknown option -h"},
      {{"game"}, "unexpected argument 'game'"},
      {{"--script"}, "--script needs a value"},
      {{"--scene", ""}, "--scene needs a value"},
      {{"--headless=yes"}, "--headless takes no value"},
      {{"--seed", "-1"}, "--seed: expected a whole number 0 or more, got '-1'"},
      {{"--seed", "12x"}, "--seed: expected a whole number 0 or more, got '12x'"},
      {{"--seed", "99999999999999999999"}, "--seed: expected a whole number 0 or more, got '99999999999999999999'"},
      {{"--date", "2026-13-01"}, "--date: expected a real date YYYY-MM-DD, got '2026-13-01'"},
      {{"--date", "22.12.2026"}, "--date: expected a real date YYYY-MM-DD, got '22.12.2026'"},
      {{"--ads", "always"}, "--ads: expected manual, demo, instant or desktop, got 'always'"},
      {{"--size", "800"}, "--size: expected WIDTHxHEIGHT, e.g. 1280x720, got '800'"},
      {{"--size", "0x600"}, "--size: expected WIDTHxHEIGHT, e.g. 1280x720, got '0x600'"},
      {{"--size", "800x-6"}, "--size: expected WIDTHxHEIGHT, e.g. 1280x720, got '800x-6'"},
      {{"--size", "99999x600"}, "--size: expected WIDTHxHEIGHT, e.g. 1280x720, got '99999x600'"},
      {{"--fps", "0"}, "--fps: expected a whole number from 1 to 1000, got '0'"},
      {{"--fps", "1001"}, "--fps: expected a whole number from 1 to 1000, got '1001'"},
      {{"--fps", "60.5"}, "--fps: expected a whole number from 1 to 1000, got '60.5'"},
  };
  for (auto& [args, message] : cases) {
    // Fresh for each row, so a message left by an earlier row cannot satisfy the comparison.
    std::string error;
    EXPECT_FALSE(Parse(args, &error)) << message;
    EXPECT_EQ(error, message);
  }
}

TEST(Options, DataFolderComesFromTheEnvironment) {
  EXPECT_EQ(DefaultDataDir("/x/data", "/home/p"), "/x/data/curbside");
  // An empty variable counts as unset and falls back to the home folder, just as a null one does.
  EXPECT_EQ(DefaultDataDir("", "/home/p"), "/home/p/.local/share/curbside");
  EXPECT_EQ(DefaultDataDir(nullptr, "/home/p"), "/home/p/.local/share/curbside");
  // With neither variable the result is empty, which ParseOptions refuses below unless --data-dir
  // is given.
  EXPECT_EQ(DefaultDataDir(nullptr, nullptr), "");
  std::string error;
  EXPECT_FALSE(ParseOptions({"--headless"}, "", &error));
  EXPECT_EQ(error, "no data folder: give --data-dir, or set XDG_DATA_HOME or HOME");
  EXPECT_TRUE(ParseOptions({"--data-dir", "/d"}, "", &error));
}

}  // namespace
