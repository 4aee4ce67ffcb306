// The first scene's pictures read ahead: the names come from the scene and
// the prefabs it names (patches too, not what starts inactive, each prefab
// once even when it names itself), and each picture is handed over once.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "TempDir.h"
#include "engine/sdl/PicturePrefetch.h"
#include "engine/sdl/PngWriter.h"

namespace eng::testutil {
namespace {

class ReadAhead : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* folder : {"scenes", "prefabs", "sprites/image"}) std::filesystem::create_directories(dir / folder);
    WriteFile(dir / "scenes/First.json", R"([
      {"name": "Canvas", "components": [{"class": "Image", "sprite": "image/back"}], "children": [
        {"prefab": "Row", "patch": {"icon": {"components": [{"class": "Image", "sprite": "image/patched"}]}}},
        {"prefab": "Row"},
        {"name": "later", "active": false, "components": [{"class": "Image", "sprite": "image/hidden"}]},
        {"prefab": "../outside"},
        {"prefab": "Missing"}]}])");
    WriteFile(dir / "prefabs/Row.json", R"({"name": "Row", "components": [{"class": "Image", "sprite": "image/row"}],
      "children": [{"name": "icon", "components": [{"class": "Image", "sprite": ""}]}, {"prefab": "Row"}]})");
    std::string error;
    for (const char* name : {"back", "row", "patched", "hidden"})
      ASSERT_TRUE(WritePng(dir / (std::string("sprites/image/") + name + ".png"), 2, 1, {1, 2, 3, 4, 5, 6, 7, 8}, &error));
  }
  TempDir dir;
};

TEST_F(ReadAhead, TheFirstScenesPicturesAreNamedOnce) {
  std::vector<std::string> names = PicturePrefetch::ScenePictures(dir.Path(), "First");
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"image/back", "image/patched", "image/row"}));
  EXPECT_TRUE(PicturePrefetch::ScenePictures(dir.Path(), "Other").empty());
  EXPECT_TRUE(PicturePrefetch::ScenePictures(dir.Path(), "../scenes/First").empty());
  WriteFile(dir / "scenes/Broken.json", "[{\"name\": ");
  EXPECT_TRUE(PicturePrefetch::ScenePictures(dir.Path(), "Broken").empty());
}

TEST_F(ReadAhead, EachPictureIsHandedOverOnceAsRead) {
  PicturePrefetch ahead(dir.Path(), "First");
  auto row = ahead.Take("image/row");
  ASSERT_TRUE(row);
  EXPECT_EQ(row->width, 2);
  EXPECT_EQ(row->rgba, (std::vector<uint8_t>{1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_FALSE(ahead.Take("image/row"));     // the caller has it now
  EXPECT_FALSE(ahead.Take("image/hidden"));  // not shown first: not read
  EXPECT_FALSE(ahead.Take("image/none"));
}

}  // namespace
}  // namespace eng::testutil
