// Glyphs from the game's font: Chinese included, each size and character
// rasterised once, missing characters shown as "?".
#include <gtest/gtest.h>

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

TEST(Glyphs, AMissingFontIsAnError) {
  Atlas atlas;
  std::string error;
  EXPECT_EQ(Glyphs::Open("/no/such/font.ttf", atlas, &error), nullptr);
  EXPECT_NE(error.find("/no/such/font.ttf"), std::string::npos);
}

}  // namespace
}  // namespace eng
