// The bin string: its one writer and one reader together, a worked example
// read and written back, and damaged strings refused whole.
#include <gtest/gtest.h>

#include "scavenging/BinString.h"

namespace {

bool Catalogue(int id) { return id >= 101 && id <= 124; }

// A can's contents: every cell empty and covered but those given.
BinContents Can(std::initializer_list<std::pair<size_t, BinCell>> cells, int counter) {
  BinContents c{std::vector<BinCell>(12), counter};
  for (auto& [p, cell] : cells) c.cells[p] = cell;
  return c;
}

std::string Repeat(const std::string& entry, int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += entry;
  return s;
}

TEST(BinString, TheWorkedExampleReadsAndWritesBack) {
  BinContents c = Can({{4, {kTrapCode, false}}, {7, {118, true}}}, 1);
  const std::string text = "0,0,0,0,5,0,0,118,0,0,0,0,|0,0,0,0,0,0,0,1,0,0,0,0,|1";
  EXPECT_EQ(ToBinString(c), text);
  BinRead read = FromBinString(text, 12, Catalogue);
  ASSERT_TRUE(read.contents);
  EXPECT_EQ(*read.contents, c);
  EXPECT_EQ(read.damage, "");
}

TEST(BinString, WhatTheWriterWritesTheReaderReadsBack) {
  BinContents box{std::vector<BinCell>(32), 3};
  for (size_t p = 0; p < 32; ++p) box.cells[p] = {p % 7 == 0 ? kTrapCode : p % 3 == 0 ? int(101 + p % 24) : 0, p % 2 == 1};
  const BinContents cases[] = {box, Can({}, 1), Can({{0, {124, true}}, {11, {kTrapCode, true}}}, -2)};
  for (const BinContents& c : cases) {
    BinRead read = FromBinString(ToBinString(c), c.cells.size(), Catalogue);
    ASSERT_TRUE(read.contents) << ToBinString(c) << ": " << read.damage;
    EXPECT_EQ(*read.contents, c);
  }
}

TEST(BinString, ZeroOrNothingMeansNoContentsYet) {
  for (const char* text : {"0", ""}) {
    BinRead read = FromBinString(text, 12, Catalogue);
    EXPECT_FALSE(read.contents) << text;
    EXPECT_EQ(read.damage, "") << text;
  }
}

TEST(BinString, ADamagedStringIsRefusedWhole) {
  const std::string zeros = Repeat("0,", 12);
  const std::string cases[] = {
      zeros + "|" + zeros,                                   // two parts
      zeros + "|" + zeros + "|1|",                           // four parts
      Repeat("0,", 11) + "|" + zeros + "|1",                 // a cell short
      Repeat("0,", 13) + "|" + zeros + "|1",                 // a cell over
      zeros + "|" + Repeat("0,", 11) + "0|1",                // the last cover has no comma
      zeros + "|" + zeros.substr(0, 22) + ",0,|1",           // an empty cover entry
      "x," + Repeat("0,", 11) + "|" + zeros + "|1",          // a code that is no number
      "999," + Repeat("0,", 11) + "|" + zeros + "|1",        // an id the catalogue lacks
      "-5," + Repeat("0,", 11) + "|" + zeros + "|1",         // a negative code
      " 5," + Repeat("0,", 11) + "|" + zeros + "|1",         // a space
      "+5," + Repeat("0,", 11) + "|" + zeros + "|1",         // a plus sign
      zeros + "|2," + Repeat("0,", 11) + "|1",               // a cover of 2
      zeros + "|" + zeros + "|",                             // no counter
      zeros + "|" + zeros + "|one",                          // a counter that is no number
      zeros + "|" + zeros + "|99999999999",                  // beyond an int
      "garbage",
  };
  for (const std::string& text : cases) {
    BinRead read = FromBinString(text, 12, Catalogue);
    EXPECT_FALSE(read.contents) << text;
    EXPECT_NE(read.damage, "") << text;
  }
  // A can's string is not a box's.
  EXPECT_FALSE(FromBinString(zeros + "|" + zeros + "|1", 32, Catalogue).contents);
}

}  // namespace
