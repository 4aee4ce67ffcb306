// Screenshots as PNG files: every pixel comes back as written, whatever the
// picture packs like, and a picture that cannot be written says so.
#include <gtest/gtest.h>

#include <random>

#include "TempDir.h"
#include "engine/sdl/PngWriter.h"
#include "engine/sdl/SpriteLoader.h"

namespace eng::testutil {
namespace {

std::vector<uint8_t> Picture(int w, int h, bool noise) {
  std::vector<uint8_t> rgba(size_t(w) * h * 4);
  std::mt19937 random(3);
  for (size_t i = 0; i < rgba.size(); ++i) rgba[i] = noise ? uint8_t(random()) : uint8_t(i % 4 == 3 ? 255 : 40 + i % 4);
  return rgba;
}

TEST(PngWriter, PixelsComeBackAsWritten) {
  struct Case { int w, h; bool noise; };
  // One pixel; a flat screen that packs to almost nothing; noise that does
  // not pack at all and spans many deflate blocks.
  for (Case c : {Case{1, 1, true}, Case{1280, 720, false}, Case{640, 360, true}}) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    TempDir dir;
    const std::vector<uint8_t> rgba = Picture(c.w, c.h, c.noise);
    std::string error;
    ASSERT_TRUE(WritePng(dir / "shot.png", c.w, c.h, rgba, &error)) << error;
    SpriteImage back;
    ASSERT_TRUE(SpriteLoader::Load(dir / "shot.png", &back, &error)) << error;
    EXPECT_EQ(back.width, c.w);
    EXPECT_EQ(back.height, c.h);
    EXPECT_TRUE(back.rgba == rgba);
  }
}

TEST(PngWriter, APictureThatCannotBeWrittenSaysSo) {
  TempDir dir;
  std::string error;
  EXPECT_FALSE(WritePng(dir / "no/such/folder/shot.png", 2, 2, Picture(2, 2, false), &error));
  EXPECT_NE(error.find("cannot write"), std::string::npos);
  error.clear();
  EXPECT_FALSE(WritePng(dir / "short.png", 2, 2, Picture(2, 1, false), &error));  // fewer pixels than the size
  EXPECT_FALSE(WritePng(dir / "empty.png", 0, 0, {}, &error));
}

}  // namespace
}  // namespace eng::testutil
