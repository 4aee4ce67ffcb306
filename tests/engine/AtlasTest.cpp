// Packing pictures into atlas pages: no overlaps, edges repeated into the
// border, new pages when one is full, entries held until uploaded.
#include <gtest/gtest.h>

#include "engine/sdl/Atlas.h"

namespace eng {
namespace {

std::vector<uint8_t> Solid(int w, int h, uint8_t v) { return std::vector<uint8_t>(size_t(w) * h * 4, v); }

// The red byte at x, y of a slot (-1 and w, h are its border), read from
// the entry that waits for the upload.
uint8_t At(Atlas& a, const Atlas::Slot& s, int x, int y) {
  for (const Atlas::Pending& p : a.page(s.page).pending)
    if (p.x == s.x - 1 && p.y == s.y - 1) return p.rgba[(size_t(y + 1) * p.w + x + 1) * 4];
  ADD_FAILURE() << "no entry waits at " << s.x << ", " << s.y;
  return 0;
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
    for (size_t j = 0; j < i; ++j) {  // borders included
      const Atlas::Slot& o = slots[j];
      bool apart = s.x + s.w + 1 <= o.x - 1 || o.x + o.w + 1 <= s.x - 1 || s.y + s.h + 1 <= o.y - 1 ||
                   o.y + o.h + 1 <= s.y - 1;
      EXPECT_TRUE(apart || s.page != o.page) << i << " and " << j;
    }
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

TEST(Atlas, HoldsEntriesUntilUploaded) {
  Atlas a;
  Atlas::Page& p = a.page(0);
  ASSERT_TRUE(p.dirty());  // the white patch
  p.pending.clear();       // as the renderer does once it has them
  EXPECT_FALSE(p.dirty());
  Atlas::Slot s;
  a.Add(20, 30, Solid(20, 30, 3).data(), &s);
  ASSERT_EQ(p.pending.size(), 1u);
  EXPECT_EQ(p.pending[0].w, 22);
  EXPECT_EQ(p.pending[0].h, 32);
  EXPECT_EQ(At(a, s, 19, 29), 3);
}

// A page takes the rows its entries reach, not all 2048 up front, and the
// rows an entry lands on are always among them.
TEST(Atlas, PagesGrowAsTheyFill) {
  Atlas a;
  EXPECT_LE(a.page(0).rows, 128);
  Atlas::Slot s;
  int filled = 0;
  while (a.pageCount() == 1) {
    ASSERT_TRUE(a.Add(300, 200, Solid(300, 200, 9).data(), &s));
    if (s.page == 0) {
      ++filled;
      EXPECT_GE(a.page(0).rows, s.y + s.h + 1);
    }
  }
  EXPECT_GT(filled, 40);
  EXPECT_EQ(a.page(0).rows, Atlas::kPageSize);  // full now
  EXPECT_LE(a.page(1).rows, 256);
}

}  // namespace
}  // namespace eng
