// Packing pictures into atlas pages: no overlaps, edges repeated into the
// border, new pages when one is full, changed rows remembered.
#include <gtest/gtest.h>

#include "engine/sdl/Atlas.h"

namespace eng {
namespace {

std::vector<uint8_t> Solid(int w, int h, uint8_t v) { return std::vector<uint8_t>(size_t(w) * h * 4, v); }

uint8_t At(Atlas& a, const Atlas::Slot& s, int x, int y) {
  return a.page(s.page).rgba[(size_t(s.y + y) * Atlas::kPageSize + s.x + x) * 4];
}

TEST(Atlas, EntriesDoNotOverlapAndKeepTheirPixels) {
  Atlas a;
  std::vector<Atlas::Slot> slots;
  for (int i = 0; i < 60; ++i) {
    int w = 10 + (i * 37) % 90, h = 8 + (i * 53) % 70;
    Atlas::Slot s;
    ASSERT_TRUE(a.Add(w, h, Solid(w, h, uint8_t(i + 1)).data(), &s));
    slots.push_back(s);
  }
  for (size_t i = 0; i < slots.size(); ++i) {
    const Atlas::Slot& s = slots[i];
    EXPECT_EQ(At(a, s, 0, 0), i + 1);
    EXPECT_EQ(At(a, s, s.w - 1, s.h - 1), i + 1);
    // Its border repeats its own edge, so filtering never reads a neighbour.
    EXPECT_EQ(At(a, s, -1, -1), i + 1);
    EXPECT_EQ(At(a, s, s.w, s.h), i + 1);
  }
  Atlas::Slot w = a.white();
  EXPECT_EQ(At(a, w, 1, 1), 255);
}

TEST(Atlas, FullPagesOpenNewOnesAndTooLargeIsRefused) {
  Atlas a;
  Atlas::Slot s;
  EXPECT_FALSE(a.Add(Atlas::kPageSize, 4, Solid(Atlas::kPageSize, 4, 1).data(), &s));
  EXPECT_FALSE(a.Add(0, 4, nullptr, &s));
  const int big = Atlas::kPageSize / 2 - 2;
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(a.Add(big, big, Solid(big, big, 7).data(), &s));
  EXPECT_EQ(a.pageCount(), 2u);
  EXPECT_EQ(s.page, 1);
}

TEST(Atlas, RemembersChangedRowsUntilUploaded) {
  Atlas a;
  Atlas::Page& p = a.page(0);
  ASSERT_TRUE(p.dirty());  // the white patch
  p.dirtyTop = Atlas::kPageSize;
  p.dirtyBottom = 0;
  Atlas::Slot s;
  a.Add(20, 30, Solid(20, 30, 3).data(), &s);
  ASSERT_TRUE(p.dirty());
  EXPECT_LE(p.dirtyTop, s.y - 1);
  EXPECT_GE(p.dirtyBottom, s.y + s.h + 1);
}

// A page takes memory for the rows its entries reach, not all 2048 up front;
// what it holds is what was put there, and the rows a glyph lands on exist.
TEST(Atlas, PagesGrowAsTheyFill) {
  Atlas a;
  const size_t row = size_t(Atlas::kPageSize) * 4;
  EXPECT_LE(a.page(0).rgba.size(), 128 * row);
  Atlas::Slot s;
  int filled = 0;
  while (a.pageCount() == 1) {
    ASSERT_TRUE(a.Add(300, 200, Solid(300, 200, 9).data(), &s));
    if (s.page == 0) {
      ++filled;
      EXPECT_GE(a.page(0).rgba.size(), size_t(s.y + s.h + 1) * row);
      EXPECT_EQ(At(a, s, s.w - 1, s.h - 1), 9);
    }
  }
  EXPECT_GT(filled, 40);
  EXPECT_EQ(a.page(0).rgba.size(), size_t(Atlas::kPageSize) * row);  // full now
  EXPECT_LE(a.page(1).rgba.size(), 256 * row);
}

}  // namespace
}  // namespace eng
