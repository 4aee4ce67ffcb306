// A city scene the loader refuses, reached from the loading bar: the menu
// comes back fresh with a notice for a few seconds, and the refusal is
// logged once.
#include <gtest/gtest.h>

#include <filesystem>

#include "../ads/FakeAndroidHost.h"
#include "../support/TestEngine.h"
#include "app/PathResolver.h"
#include "persistence/Main.h"

namespace {

// The game's assets with a damaged city scene.
struct BrokenCityAssets {
  BrokenCityAssets() {
    std::filesystem::copy(CURBSIDE_ASSETS, dir.Path(), std::filesystem::copy_options::recursive);
    eng::testutil::WriteFile(dir / "scenes/game.json",
                             R"({"objects": [{"name": "x", "components": [{"class": "NoSuchClass"}]}]})");
  }
  eng::testutil::TempDir dir;
};

class RefusedScene : public ::testing::Test {
 protected:
  bool Shown(const std::string& path) {
    eng::Object* o = ResolvePath(*t.engine, path);
    return o && o->shown();
  }
  int Refusals() {
    std::uint64_t cursor = 0;
    int n = 0;
    for (auto& l : t.log.Since(cursor)) n += l.text.find("NoSuchClass") != std::string::npos;
    return n;
  }

  BrokenCityAssets assets;
  FakeAndroidHost host;
  eng::testutil::TestEngine t{assets.dir.Path(), &host};
};

TEST_F(RefusedScene, LoadingBarGoesBackToAFreshMenuWithANotice) {
  std::string error;
  ASSERT_TRUE(t.engine->LoadSceneNow("Main", &error)) << error;
  t.Frames(1);
  Main& menu = *ResolvePath(*t.engine, "Canvas")->Get<Main>();
  menu.enterplay();
  menu.createnewfile(1);
  menu.createnewname();
  ASSERT_TRUE(Shown("Canvas/loading"));
  t.Frames(5 * 60 + 2);  // the bar fills and asks for the city
  EXPECT_EQ(t.engine->sceneName(), "Main");
  EXPECT_FALSE(Shown("Canvas/loading"));
  EXPECT_TRUE(Shown("Canvas/main1"));
  EXPECT_TRUE(Shown("SystemNotice/box/scene"));
  EXPECT_FALSE(Shown("SystemNotice/box/saving"));
  t.Frames(120);
  EXPECT_EQ(Refusals(), 1);
  t.Frames(5 * 60);
  EXPECT_EQ(ResolvePath(*t.engine, "SystemNotice"), nullptr);
}

}  // namespace
