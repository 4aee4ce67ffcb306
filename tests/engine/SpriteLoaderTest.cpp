// Reading pictures from PNG files: pixels as written, the border file beside
// a stretching picture, and a clean refusal of anything missing or damaged.
#include <gtest/gtest.h>
#define STB_IMAGE_WRITE_STATIC  // this test's own copy of the writer
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include <filesystem>
#include <random>

#include "TempDir.h"
#include "engine/sdl/SpriteLoader.h"

namespace eng::testutil {
namespace {

// A 3x2 picture with a different colour and opacity in every pixel.
const std::vector<uint8_t> kPixels = {255, 0, 0, 255,  0, 255, 0, 128,  0, 0, 255, 0,
                                      10, 20, 30, 40,  250, 240, 230, 220,  1, 2, 3, 4};

std::string Png(int w, int h, const std::vector<uint8_t>& rgba, int channels = 4) {
  std::string out;
  auto write = [](void* context, void* data, int size) {
    static_cast<std::string*>(context)->append(static_cast<const char*>(data), size_t(size));
  };
  stbi_write_png_to_func(write, &out, w, h, channels, rgba.data(), w * channels);
  return out;
}

TEST(SpriteLoader, ReadsThePixelsAsWritten) {
  TempDir dir;
  WriteFile(dir / "p.png", Png(3, 2, kPixels));
  SpriteImage s;
  std::string error;
  ASSERT_TRUE(SpriteLoader::Load(dir / "p.png", &s, &error)) << error;
  EXPECT_EQ(s.width, 3);
  EXPECT_EQ(s.height, 2);
  EXPECT_EQ(s.border, 0);
  EXPECT_EQ(s.rgba, kPixels);
  // An empty image-data chunk before the real one changes nothing (the
  // decoder would copy into a buffer it has not made yet).
  const std::string png = Png(3, 2, kPixels);
  const size_t idat = png.find("IDAT") - 4;
  const std::string emptyFirst = png.substr(0, idat) + std::string("\0\0\0\0IDAT", 8) + "CRC!" + png.substr(idat);
  ASSERT_TRUE(SpriteLoader::Decode(emptyFirst, &s, &error)) << error;
  EXPECT_EQ(s.rgba, kPixels);
  // A picture without alpha reads opaque.
  ASSERT_TRUE(SpriteLoader::Decode(Png(1, 1, {9, 8, 7}, 3), &s, &error)) << error;
  EXPECT_EQ(s.rgba, (std::vector<uint8_t>{9, 8, 7, 255}));
}

TEST(SpriteLoader, ABorderFileBesideThePictureMakesItStretch) {
  TempDir dir;
  std::vector<uint8_t> grey(size_t(40) * 20 * 4, 200);
  WriteFile(dir / "frame.png", Png(40, 20, grey));
  WriteFile(dir / "frame.json", "{\"border\": 9}\n");
  SpriteImage s;
  std::string error;
  ASSERT_TRUE(SpriteLoader::Load(dir / "frame.png", &s, &error)) << error;
  EXPECT_EQ(s.border, 9);
  // Not a border the picture can have, or not a border file at all: refused.
  for (const char* bad : {"{\"border\": 10}", "{\"border\": -1}", "{\"border\": 2.5}", "{\"border\": \"3\"}",
                          "{\"edge\": 3}", "[3]", "{\"border\": 3", "", "{\"border\": 99999999999}"}) {
    SCOPED_TRACE(bad);
    WriteFile(dir / "frame.json", bad);
    EXPECT_FALSE(SpriteLoader::Load(dir / "frame.png", &s, &error));
    EXPECT_NE(error.find("frame.json"), std::string::npos) << error;
  }
}

TEST(SpriteLoader, MissingAndDamagedFilesAreRefusedWithTheReason) {
  TempDir dir;
  SpriteImage s;
  std::string error;
  EXPECT_FALSE(SpriteLoader::Load(dir / "none.png", &s, &error));
  EXPECT_EQ(error.find("does not exist"), 0u) << error;
  WriteFile(dir / "text.png", "this is not a picture");
  EXPECT_FALSE(SpriteLoader::Load(dir / "text.png", &s, &error));
  EXPECT_EQ(error.find("cannot be read: " + dir / "text.png"), 0u) << error;
  for (const std::string& bad : {std::string(), std::string("\x89PNG\r\n\x1a\n"), std::string(100, '\0')})
    EXPECT_FALSE(SpriteLoader::Decode(bad, &s, &error));
  // A picture larger than kMaxSize a side is refused before it is unpacked.
  std::vector<uint8_t> wide(size_t(SpriteLoader::kMaxSize + 1) * 4, 255);
  EXPECT_FALSE(SpriteLoader::Decode(Png(SpriteLoader::kMaxSize + 1, 1, wide), &s, &error));
}

TEST(SpriteLoader, NoCutOrBitFlipMakesItReadOutOfBounds) {
  // Run under the address sanitizer, this catches a read or write past a buffer.
  std::vector<uint8_t> px(size_t(16) * 16 * 4);
  for (size_t i = 0; i < px.size(); ++i) px[i] = uint8_t(i * 37);
  const std::string good = Png(16, 16, px);
  SpriteImage s;
  for (size_t n = 0; n < good.size(); ++n) SpriteLoader::Decode(good.substr(0, n), &s, nullptr);
  std::mt19937 random(7);
  for (int k = 0; k < 3000; ++k) {
    std::string bad = good;
    for (int flips = 1 + k % 4; flips > 0; --flips) bad[random() % bad.size()] ^= char(1 << (random() % 8));
    if (SpriteLoader::Decode(bad, &s, nullptr)) {
      ASSERT_EQ(s.rgba.size(), size_t(s.width) * s.height * 4);
    }
  }
}

TEST(SpriteLoader, ThePlaceholderIsAGreyTileThatStretches) {
  SpriteImage p = SpriteLoader::Placeholder();
  ASSERT_EQ(p.rgba.size(), size_t(p.width) * p.height * 4);
  size_t covered = 0;
  for (size_t i = 0; i < p.rgba.size(); i += 4) {
    covered += p.rgba[i + 3] > 0;
    EXPECT_EQ(p.rgba[i], p.rgba[i + 1]);  // no hue of its own: it takes the image's tint
    EXPECT_EQ(p.rgba[i], p.rgba[i + 2]);
  }
  EXPECT_GT(double(covered) / (p.width * p.height), 0.9);
  EXPECT_GT(p.border, 0);
  EXPECT_LT(p.border * 2, p.width);
  const uint8_t* middle = &p.rgba[(size_t(p.height / 2) * p.width + p.width / 2) * 4];
  EXPECT_EQ(middle[0], 0x9e);
  EXPECT_EQ(middle[3], 255);
}

}  // namespace
}  // namespace eng::testutil
