// The game's pictures as checked in under assets/sprites and read by the
// front end: every name the game asks for is there, each is visible, and no
// two look alike.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/core/Assets.h"
#include "engine/sdl/SpriteLoader.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

// Checks the picture files through the same loader and path lookup, with kAssets as the shared
// root. One test merges a fixed name list with the sprite names found in scene and prefab JSON,
// then loads each and checks its size, visibility and border. Another walks the sprites folder
// itself and compares pictures pairwise. The last covers stretch borders and names that must be
// refused.
const Assets kAssets(CURBSIDE_ASSETS);

std::vector<std::string> Required() {
  std::vector<std::string> names = {"on",          "off",         "image/panel", "image/button",
                                    "image/pip",   "image/pip_on", "image/coin", "image/heart",
                                    "image/food",  "image/water", "image/bag",   "image/trash",
                                    "image/stick", "image/knob",  "image/jump",  "image/search",
                                    "image/talk",  "image/punch", "image/5",    "image/cover1",
                                    "image/cover2", "image/lock"};
  // Both ends are included, so 24 item names join the 22 above.
  for (int id = 101; id <= 124; ++id) names.push_back("image/item" + std::to_string(id));
  return names;
}

SpriteImage Read(const std::string& name) {
  SpriteImage s;
  std::string error;
  // EXPECT, because gtest's ASSERT cannot be used in a function that returns a value; after a
  // failed load the caller still gets an image and must check it.
  EXPECT_TRUE(SpriteLoader::Load(kAssets.SpritePath(name), &s, &error)) << error;
  return s;
}

// Every picture file under assets/sprites, by sprite name.
std::vector<std::string> AllNames() {
  std::vector<std::string> names;
  fs::path root = fs::path(kAssets.root()) / "sprites";
  for (auto& f : fs::recursive_directory_iterator(root))
    if (f.path().extension() == ".png") names.push_back(fs::relative(f.path(), root).replace_extension().string());
  // Directory iteration has no fixed order; sorting keeps failure output stable.
  std::sort(names.begin(), names.end());
  return names;
}

// Every "sprite" a scene or prefab file gives an Image.
void CollectSprites(const nlohmann::json& j, std::set<std::string>& out) {
  if (j.is_object()) {
    // A non-string or empty "sprite" is skipped, but the recursion below still visits its siblings
    // and children.
    if (auto it = j.find("sprite"); it != j.end() && it->is_string() && !it->get<std::string>().empty())
      out.insert(it->get<std::string>());
    for (auto& [key, value] : j.items()) CollectSprites(value, out);
  } else if (j.is_array()) {
    for (auto& value : j) CollectSprites(value, out);
  }
}

// Share of pixels that are not fully transparent.
double Coverage(const SpriteImage& s) {
  size_t n = 0;
  // Alpha is the fourth byte of each pixel, hence the start at 3; an alpha of 1 counts as much as
  // 255.
  for (size_t i = 3; i < s.rgba.size(); i += 4) n += s.rgba[i] > 0;
  return double(n) / (s.width * s.height);
}

// Mean difference per channel of two pictures of the same size, 0..255.
double Difference(const SpriteImage& a, const SpriteImage& b) {
  double sum = 0;
  // Indexes b by a's length, so callers must compare sizes first.
  for (size_t i = 0; i < a.rgba.size(); ++i) sum += std::abs(int(a.rgba[i]) - int(b.rgba[i]));
  return sum / a.rgba.size();
}

TEST(Pictures, EveryNeededPictureIsThereAndVisible) {
  std::vector<std::string> names = Required();
  std::set<std::string> named;
  for (const char* folder : {"scenes", "prefabs"})
    for (auto& f : fs::directory_iterator(fs::path(kAssets.root()) / folder))
      CollectSprites(nlohmann::json::parse(std::ifstream(f.path()), nullptr, false), named);
  // Unparsable JSON yields a discarded value that adds no names instead of throwing; this minimum
  // catches a scan that found almost nothing.
  EXPECT_GT(named.size(), 10u);
  names.insert(names.end(), named.begin(), named.end());
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    SpriteImage s = Read(name);
    ASSERT_GT(s.width, 0);
    ASSERT_EQ(s.rgba.size(), size_t(s.width) * s.height * 4);
    EXPECT_GT(Coverage(s), 0.1);
    // Leaves a middle to stretch: at width 32, a border of 15 passes and 16 fails.
    EXPECT_LT(s.border * 2, s.width);
  }
}

TEST(Pictures, NoTwoPicturesLookAlike) {
  std::vector<std::string> names = AllNames();
  // Keeps the pair loop from passing on an empty or sparse folder.
  ASSERT_GE(names.size(), Required().size());
  std::vector<SpriteImage> images;
  for (const std::string& name : names) images.push_back(Read(name));
  for (size_t i = 0; i < names.size(); ++i)
    for (size_t j = i + 1; j < names.size(); ++j) {
      if (images[i].width != images[j].width || images[i].height != images[j].height) continue;
      // Alpha counts too: in 2x2 pictures, one byte off by 64 averages 64 / 16 = 4.0, which still
      // fails.
      EXPECT_GT(Difference(images[i], images[j]), 4.0) << names[i] << " and " << names[j] << " look the same";
    }
}

TEST(Pictures, PanelsStretchAndOtherNamesFindNoPicture) {
  EXPECT_GT(Read("image/panel").border, 0);
  EXPECT_GT(Read("image/button").border, 0);
  EXPECT_EQ(Read("image/coin").border, 0);
  SpriteImage s;
  // Just outside 101..124 on either side, then wrong case, then an extension included.
  for (const char* missing : {"image/item100", "image/item125", "Image/coin", "image/coin.png"})
    EXPECT_FALSE(SpriteLoader::Load(kAssets.SpritePath(missing), &s, nullptr)) << missing;
  for (const char* bad : {"", "image/", "image/coin ", "../sprites/image/coin"}) EXPECT_FALSE(SafeAssetName(bad)) << bad;
}

}  // namespace
}  // namespace eng
