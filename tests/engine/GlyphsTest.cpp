// Glyphs from the game's font: Chinese included, each size and character
// rasterised once, missing characters shown as "?", a stand-in font while
// the full one has not arrived.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "TempDir.h"
#include "engine/sdl/Glyphs.h"

namespace eng {
namespace {

class GlyphsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    glyphs = Glyphs::Open(std::string(CURBSIDE_ASSETS) + "/" + kUiFont, atlas, &error);
    ASSERT_TRUE(glyphs) << error;
  }
  Atlas atlas;
  std::unique_ptr<Glyphs> glyphs;
};

TEST_F(GlyphsTest, ChineseAndLatinAreDrawnOncePerSize) {
  const Glyphs::Glyph& wan = glyphs->Get(U'玩', 28);
  EXPECT_GT(wan.slot.w, 0);
  EXPECT_GT(wan.advance, 20);
  EXPECT_EQ(glyphs->rasterised(), 1);
  glyphs->Get(U'玩', 28);
  EXPECT_EQ(glyphs->rasterised(), 1);
  const Glyphs::Glyph& big = glyphs->Get(U'玩', 56);
  EXPECT_EQ(glyphs->rasterised(), 2);
  EXPECT_GT(big.advance, wan.advance * 1.8f);
  EXPECT_GT(glyphs->Get(U'A', 28).slot.w, 0);
  EXPECT_GT(glyphs->LineHeight(28), 28);
  EXPECT_EQ(glyphs->Get(U' ', 28).slot.w, 0);  // blank: takes room, draws nothing
  EXPECT_GT(glyphs->Get(U' ', 28).advance, 0);
}

TEST_F(GlyphsTest, MissingCharactersShowAsQuestionMarks) {
  const Glyphs::Glyph& q = glyphs->Get(U'?', 20);
  const Glyphs::Glyph& missing = glyphs->Get(U'\U0001F9FF', 20);
  EXPECT_EQ(missing.advance, q.advance);
  EXPECT_EQ(missing.slot.w, q.slot.w);
}

TEST(Glyphs, AStandInServesUntilTheFullFontArrivesAndItsGlyphsStay) {
  const std::string font = std::string(CURBSIDE_ASSETS) + "/" + kUiFont;
  testutil::TempDir dir;
  std::filesystem::copy_file(font, dir / "title.ttf");
  Atlas atlas;
  std::string error;
  auto glyphs = Glyphs::Open(dir / "full.ttc", atlas, &error, dir / "title.ttf");
  ASSERT_TRUE(glyphs) << error;
  EXPECT_TRUE(glyphs->standingIn());
  const Glyphs::Glyph& wan = glyphs->Get(U'玩', 28);
  EXPECT_GT(wan.slot.w, 0);
  EXPECT_EQ(&glyphs->Get(U'\U0001F9FF', 28), &glyphs->Get(U'?', 28));  // lacking: "?" for now
  EXPECT_TRUE(glyphs->standingIn());

  std::filesystem::copy_file(font, dir / "full.ttc");
  int before = glyphs->rasterised();
  EXPECT_GT(glyphs->Get(U'A', 28).slot.w, 0);
  EXPECT_FALSE(glyphs->standingIn());
  EXPECT_EQ(&glyphs->Get(U'玩', 28), &wan);
  EXPECT_EQ(glyphs->rasterised(), before + 1);
}

TEST(Glyphs, WithoutEitherFontItIsAnError) {
  testutil::TempDir dir;
  Atlas atlas;
  std::string error;
  EXPECT_EQ(Glyphs::Open(dir / "full.ttc", atlas, &error, dir / "title.ttf"), nullptr);
  EXPECT_NE(error.find("full.ttc"), std::string::npos);
}

TEST(Glyphs, AMissingFontIsAnError) {
  Atlas atlas;
  std::string error;
  EXPECT_EQ(Glyphs::Open("/no/such/font.ttf", atlas, &error), nullptr);
  EXPECT_NE(error.find("/no/such/font.ttf"), std::string::npos);
}

// The font is read piece by piece as FreeType asks: a file that is empty,
// not a font or cut short is refused (or, cut late, draws what it has)
// without reading past its end, and leaves nothing open behind it.
TEST(Glyphs, DamagedFontFilesAreRefusedWithoutHarm) {
  std::ifstream in(std::string(CURBSIDE_ASSETS) + "/" + kUiFont, std::ios::binary);
  const std::string font((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_GT(font.size(), 100000u);
  testutil::TempDir dir;
  struct Case {
    const char* what;
    std::string bytes;
    bool opens;
  } const cases[] = {
      {"empty", "", false},
      {"not a font", std::string(5000, 'x'), false},
      {"its first bytes", font.substr(0, 64), false},
      {"its first 4 KiB", font.substr(0, 4096), false},
      {"all of it", font, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::ofstream(dir / "font.ttc", std::ios::binary | std::ios::trunc) << c.bytes;
    Atlas atlas;
    std::string error;
    auto glyphs = Glyphs::Open(dir / "font.ttc", atlas, &error);
    EXPECT_EQ(glyphs != nullptr, c.opens) << error;
    if (glyphs) {
      EXPECT_GT(glyphs->Get(U'玩', 28).advance, 0);
    }
  }
}

}  // namespace
}  // namespace eng
