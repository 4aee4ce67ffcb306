// The loot table of a filled bin cell: the edges of each range and each
// item's share of the 110 draws.
#include <gtest/gtest.h>

#include <map>

#include "scavenging/LootTable.h"

namespace {

TEST(LootTable, EachDrawGivesTheItemOfItsRange) {
  const std::pair<int, int> edges[] = {{1, 101},   {9, 109},   {10, 110},  {14, 110},  {15, 111},  {49, 117},
                                       {50, 118},  {64, 118},  {65, 119},  {84, 119},  {85, 120},  {94, 120},
                                       {95, 121},  {107, 121}, {108, 122}, {109, 123}, {110, 124}, {0, 0},
                                       {111, 0}};
  for (auto [r, id] : edges) EXPECT_EQ(ItemOfDraw(r), id) << r;
  std::map<int, int> shares;
  for (int r = 1; r <= 110; ++r) ++shares[ItemOfDraw(r)];
  for (int id = 101; id <= 124; ++id) {
    const int want = id <= 109 || id >= 122 ? 1 : id <= 117 ? 5 : id == 118 ? 15 : id == 119 ? 20 : id == 120 ? 10 : 13;
    EXPECT_EQ(shares[id], want) << id;
  }
}

}  // namespace
