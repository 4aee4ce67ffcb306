// Pictures drawn from the files of the assets folder: a file's own colours on
// screen, and a damaged or missing file drawn as the placeholder in the
// image's tint with one warning per name. Skipped where no GL context can be made.
#include <gtest/gtest.h>
#include <stb/stb_image.h>
#define STB_IMAGE_WRITE_STATIC  // this test's own copy of the writer
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include <filesystem>

#include "engine/core/Backend.h"
#include "engine/ui/Image.h"
#include "../support/TestEngine.h"

namespace eng::testutil {
namespace {

// Two images side by side: "good" at the bottom left, "bad" at the top right,
// both 200 pixels a side and tinted half red.
const char* kScene = R"({"objects": [
  {"name": "Canvas", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}, "components": [{"class": "Canvas"}],
   "children": [
     {"name": "good", "rect": {"anchor": [0, 0], "pivot": [0, 0], "size": [200, 200]},
      "components": [{"class": "Image", "sprite": "test/good", "color": [1, 0.5, 1, 1]}]},
     {"name": "bad", "rect": {"anchor": [1, 1], "pivot": [1, 1], "size": [200, 200]},
      "components": [{"class": "Image", "sprite": "test/bad", "color": [1, 0.5, 1, 1]}]}]}]})";

class SpriteFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    backend = CreateBackend("offscreen", BackendOptions{.assetsRoot = CURBSIDE_ASSETS}, &error);
    if (!backend) GTEST_SKIP() << "no off-screen GL here: " << error;
    std::filesystem::create_directories(assets.dir / "sprites/test");
    assets.Scene("s", kScene);
  }
  // The colour of one screen pixel of the next frame.
  glm::ivec3 Pixel(int x, int y) {
    std::string path = dir / "shot.png", error;
    EXPECT_TRUE(backend->Screenshot(*t.engine, path, &error)) << error;
    std::string png = ReadFile(path);
    int w, h, n;
    uint8_t* px = stbi_load_from_memory(reinterpret_cast<const uint8_t*>(png.data()), int(png.size()), &w, &h, &n, 3);
    EXPECT_TRUE(px && x < w && y < h);
    glm::ivec3 c(-1);
    if (px && x < w && y < h) c = {px[(y * w + x) * 3], px[(y * w + x) * 3 + 1], px[(y * w + x) * 3 + 2]};
    stbi_image_free(px);
    return c;
  }
  int Warnings(const std::string& name) {
    uint64_t cursor = 0;
    int n = 0;
    for (auto& l : t.log.Since(cursor)) n += l.text.find("picture \"" + name + "\"") != std::string::npos;
    return n;
  }
  TestAssets assets;
  TestEngine t{assets.root()};
  TempDir dir;
  std::unique_ptr<Backend> backend;
};

TEST_F(SpriteFiles, AFileShowsInItsOwnColoursAndADamagedOneAsThePlaceholder) {
  std::vector<uint8_t> blue(size_t(8) * 8 * 4);
  for (size_t i = 0; i < blue.size(); i += 4) blue[i + 2] = blue[i + 3] = 255;
  stbi_write_png((assets.dir / "sprites/test/good.png").c_str(), 8, 8, 4, blue.data(), 8 * 4);
  WriteFile(assets.dir / "sprites/test/bad.png", std::string("\x89PNG\r\n\x1a\n", 8) + "cut off here");
  ASSERT_TRUE(t.engine->LoadSceneNow("s", nullptr));
  t.Frames(1);
  EXPECT_EQ(Pixel(100, 720 - 100), glm::ivec3(0, 0, 255));
  // The placeholder's grey middle (158) in the tint.
  EXPECT_EQ(Pixel(1280 - 100, 100), glm::ivec3(158, 79, 158));
  backend->Render(*t.engine);
  EXPECT_EQ(Warnings("test/good"), 0);
  EXPECT_EQ(Warnings("test/bad"), 1);
}

// The atlas texture has only the rows in use; a tall picture grows it, and
// both it and what was drawn from the texture before show where they should.
TEST_F(SpriteFiles, PicturesKeepTheirPlaceWhenTheAtlasTextureGrows) {
  // w x h pixels: `top` over the upper half, `bottom` under it.
  auto picture = [&](const std::string& name, int w, int h, glm::ivec3 top, glm::ivec3 bottom) {
    std::vector<uint8_t> px(size_t(w) * h * 4);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        glm::ivec3 c = y < h / 2 ? top : bottom;
        uint8_t* p = &px[(size_t(y) * w + x) * 4];
        p[0] = uint8_t(c.r), p[1] = uint8_t(c.g), p[2] = uint8_t(c.b), p[3] = 255;
      }
    stbi_write_png((assets.dir / ("sprites/test/" + name + ".png")).c_str(), w, h, 4, px.data(), w * 4);
  };
  picture("good", 8, 8, {0, 0, 255}, {255, 255, 255});
  picture("tall", 40, 1000, {0, 255, 0}, {255, 0, 0});
  ASSERT_TRUE(t.engine->LoadSceneNow("s", nullptr));
  t.Frames(1);
  EXPECT_EQ(Pixel(100, 720 - 180), glm::ivec3(0, 0, 255));
  EXPECT_EQ(Pixel(100, 720 - 20), glm::ivec3(255, 128, 255));  // in the half-green tint
  t.engine->Find("Canvas/bad")->Get<Image>()->sprite = "test/tall";
  t.Frames(1);
  EXPECT_EQ(Pixel(100, 720 - 180), glm::ivec3(0, 0, 255));
  EXPECT_EQ(Pixel(100, 720 - 20), glm::ivec3(255, 128, 255));
  EXPECT_EQ(Pixel(1280 - 100, 20), glm::ivec3(0, 128, 0));
  EXPECT_EQ(Pixel(1280 - 100, 180), glm::ivec3(255, 0, 0));
}

TEST_F(SpriteFiles, AMissingFileAndAnUnusableNameAreThePlaceholderToo) {
  assets.Scene("s", R"({"objects": [
    {"name": "Canvas", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}, "components": [{"class": "Canvas"}],
     "children": [
       {"name": "a", "rect": {"anchor": [0, 0], "pivot": [0, 0], "size": [200, 200]},
        "components": [{"class": "Image", "sprite": "test/none"}]},
       {"name": "b", "rect": {"anchor": [1, 1], "pivot": [1, 1], "size": [200, 200]},
        "components": [{"class": "Image", "sprite": "../scenes/s"}]}]}]})");
  ASSERT_TRUE(t.engine->LoadSceneNow("s", nullptr));
  t.Frames(1);
  EXPECT_EQ(Pixel(100, 720 - 100), glm::ivec3(158, 158, 158));
  EXPECT_EQ(Pixel(1280 - 100, 100), glm::ivec3(158, 158, 158));
  EXPECT_EQ(Warnings("test/none"), 1);
  EXPECT_EQ(Warnings("../scenes/s"), 1);
}

}  // namespace
}  // namespace eng::testutil
