// The stored bag string: its writer and reader together, and the reader
// against damaged text.
#include <gtest/gtest.h>

#include <climits>
#include <random>

#include "inventory/BagData.h"

namespace {

std::string Zeros(size_t n) {
  std::string s;
  for (size_t i = 0; i < n; ++i) s += "0,";
  return s;
}

TEST(BagData, WritesEveryCellInOrderInTwoCommaEndedLists) {
  BagCells cells{};
  cells[0] = {110, 3};
  cells[2] = {118, 1};
  EXPECT_EQ(ToBagData(cells), "110,0,118," + Zeros(22) + "|3,0,1," + Zeros(22));
  EXPECT_EQ(ToBagData(BagCells{}), Zeros(25) + "|" + Zeros(25));  // an emptied bag is never "0"
}

TEST(BagData, ReadsBackTheSameCells) {
  BagCells cells{};
  std::mt19937 random(7);
  for (auto& c : cells) c = {int(random() % 30), int(random())};
  cells[4] = {INT_MAX, INT_MIN};
  cells[24] = {-5, 0};
  BagRead read = FromBagData(ToBagData(cells));
  EXPECT_FALSE(read.damaged());
  EXPECT_EQ(read.cells, cells);
}

TEST(BagData, AbsentAndZeroAreAnEmptyBag) {
  for (const char* text : {"", "0"}) {
    BagRead read = FromBagData(text);
    EXPECT_FALSE(read.damaged()) << text;
    EXPECT_EQ(read.cells, BagCells{}) << text;
  }
}

TEST(BagData, EntriesAfterTheTwentyFifthAreIgnored) {
  BagRead read = FromBagData("101," + Zeros(24) + "102,103,|2," + Zeros(24) + "9,9,");
  EXPECT_FALSE(read.damaged());
  EXPECT_EQ(read.cells[0], (BagStack{101, 2}));
  EXPECT_EQ(read.cells[24], (BagStack{0, 0}));
}

TEST(BagData, DamagedTextKeepsThePositionsBeforeTheDamage) {
  struct Case {
    std::string text;
    size_t readable;
  } cases[] = {
      {"110,0,118,|3,0,1,", 3},                        // lists of three
      {"110,0,118," + Zeros(22) + "|3,x,1," + Zeros(22), 1},  // a count that is no number
      {"110,,118," + Zeros(22) + "|3,0,1," + Zeros(22), 1},   // an empty id
      {"110,0,118," + Zeros(22), 0},                    // no count list
      {"110,0,118," + Zeros(22) + "|3,0," + Zeros(22), 24},  // one count short
      {"1 10,0|3,0", 0},
      {"|", 0},
      {"110,0,99999999999,|3,0,1,", 2},
      {"110|3", 1},  // a last entry without its comma still reads
      {"110,|3,|4,", 1},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.text);
    BagRead read = FromBagData(c.text);
    EXPECT_EQ(read.readable, c.readable);
    EXPECT_TRUE(read.damaged());
    if (c.readable > 0) {
      EXPECT_EQ(read.cells[0], (BagStack{110, 3}));
    }
    for (size_t i = c.readable; i < kBagCells; ++i) EXPECT_EQ(read.cells[i], BagStack{}) << i;
  }
}

}  // namespace
