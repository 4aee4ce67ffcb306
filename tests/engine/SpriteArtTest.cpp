// The painted pictures: every name the game asks for exists, each is visible,
// and no two look alike.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/sdl/SpriteArt.h"

namespace eng {
namespace {

// Paints the built-in pictures by name and measures the RGBA bytes that come back. The names below
// are written out rather than taken from SpriteNames(), so a picture dropped from that list is
// still asked for. Coverage and Difference reduce pictures to single numbers, and the tests hold
// those against limits for visibility and likeness.
std::vector<std::string> Required() {
  std::vector<std::string> names = {"on",          "off",         "image/panel", "image/button",
                                    "image/pip",   "image/pip_on", "image/coin", "image/heart",
                                    "image/food",  "image/water", "image/bag",   "image/trash",
                                    "image/stick", "image/knob",  "image/jump",  "image/search",
                                    "image/talk",  "image/punch"};
  // Both ends are included, which makes 24 items; 100 and 125, just outside, are checked as
  // refused further down.
  for (int id = 101; id <= 124; ++id) names.push_back("image/item" + std::to_string(id));
  return names;
}

// Share of pixels that are not fully transparent.
double Coverage(const SpriteImage& s) {
  size_t n = 0;
  // Starts at 3 because alpha is the fourth byte of each pixel; the comparison adds 1 or 0.
  for (size_t i = 3; i < s.rgba.size(); i += 4) n += s.rgba[i] > 0;
  return double(n) / (s.width * s.height);
}

// Mean difference per channel of two pictures of the same size, 0..255.
double Difference(const SpriteImage& a, const SpriteImage& b) {
  double sum = 0;
  // The second picture is indexed by the length of the first, so it must hold at least as many
  // bytes.
  for (size_t i = 0; i < a.rgba.size(); ++i) sum += std::abs(int(a.rgba[i]) - int(b.rgba[i]));
  // Alpha counts as a channel: pixels that differ by 16 in one channel of the four average 4.0,
  // which is not yet above the test's limit.
  return sum / a.rgba.size();
}

TEST(SpriteArt, EveryNeededPictureIsPaintedAndVisible) {
  for (const std::string& name : Required()) {
    SCOPED_TRACE(name);
    SpriteImage s;
    ASSERT_TRUE(DrawSprite(name, &s));
    ASSERT_GT(s.width, 0);
    ASSERT_EQ(s.rgba.size(), size_t(s.width) * s.height * 4);
    EXPECT_GT(Coverage(s), 0.1);
    // The borders of both sides together must leave at least one column in the middle to stretch.
    EXPECT_LT(s.border * 2, s.width);
  }
}

TEST(SpriteArt, NoTwoPicturesLookAlike) {
  std::vector<std::string> names = SpriteNames();
  std::vector<SpriteImage> images(names.size());
  for (size_t i = 0; i < names.size(); ++i) DrawSprite(names[i], &images[i]);
  for (size_t i = 0; i < names.size(); ++i)
    for (size_t j = i + 1; j < names.size(); ++j) {
      if (images[i].width != images[j].width) continue;
      EXPECT_GT(Difference(images[i], images[j]), 4.0) << names[i] << " and " << names[j] << " look the same";
    }
}

TEST(SpriteArt, PanelsStretchAndUnknownNamesAreRefused) {
  SpriteImage panel, button;
  ASSERT_TRUE(DrawSprite("image/panel", &panel));
  ASSERT_TRUE(DrawSprite("image/button", &button));
  EXPECT_GT(panel.border, 0);
  EXPECT_GT(button.border, 0);
  SpriteImage s;
  for (const char* bad : {"", "image/", "image/item100", "image/item125", "Image/coin", "image/coin "})
    EXPECT_FALSE(DrawSprite(bad, &s)) << bad;
  SpriteImage p = PlaceholderSprite();
  EXPECT_EQ(p.rgba.size(), size_t(p.width) * p.height * 4);
  EXPECT_GT(Coverage(p), 0.9);
}

}  // namespace
}  // namespace eng
