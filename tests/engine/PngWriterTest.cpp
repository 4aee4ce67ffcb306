// Screenshots as PNG files: every pixel comes back as written, whatever the
// picture packs like, and a picture that cannot be written says so.
#include <gtest/gtest.h>

#include <zlib.h>

#include <fstream>
#include <iterator>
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

// The picture's colour type and its pixel data, inflated by zlib itself,
// with every chunk's CRC and the stream's checksum checked, as strict
// readers do (stb_image checks neither).
struct Inflated {
  int colourType = -1;
  int badCrcs = 0;
  int status = Z_DATA_ERROR;
  std::vector<uint8_t> raw;
};

Inflated Inflate(const std::string& path, size_t rawSize) {
  std::ifstream f(path, std::ios::binary);
  std::string png((std::istreambuf_iterator<char>(f)), {});
  Inflated out;
  std::string idat;
  for (size_t at = 8; at + 12 <= png.size();) {
    auto byte = [&](size_t i) { return uint32_t(uint8_t(png[i])); };
    uint32_t n = byte(at) << 24 | byte(at + 1) << 16 | byte(at + 2) << 8 | byte(at + 3);
    if (at + 12 + n > png.size()) break;  // cut short
    std::string kind = png.substr(at + 4, 4);
    uint32_t crc = byte(at + 8 + n) << 24 | byte(at + 9 + n) << 16 | byte(at + 10 + n) << 8 | byte(at + 11 + n);
    if (crc != crc32(0, reinterpret_cast<const Bytef*>(png.data() + at + 4), 4 + n)) ++out.badCrcs;
    if (kind == "IHDR") out.colourType = png[at + 8 + 9];
    if (kind == "IDAT") idat += png.substr(at + 8, n);
    at += 12 + n;
  }
  out.raw.resize(rawSize + 1);  // one byte more than there should be
  uLongf size = out.raw.size();
  out.status = uncompress(out.raw.data(), &size, reinterpret_cast<const Bytef*>(idat.data()), uLong(idat.size()));
  out.raw.resize(size);
  return out;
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
    // An opaque picture is stored without alpha; every row is there, once,
    // and the stream's checksum holds over all of its pieces.
    const bool opaque = !c.noise;
    Inflated z = Inflate(dir / "shot.png", size_t(c.h) * (1 + size_t(c.w) * (opaque ? 3 : 4)));
    EXPECT_EQ(z.colourType, opaque ? 2 : 6);
    EXPECT_EQ(z.badCrcs, 0);
    EXPECT_EQ(z.status, Z_OK);
    EXPECT_EQ(z.raw.size(), size_t(c.h) * (1 + size_t(c.w) * (opaque ? 3 : 4)));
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
