#include "app/AssetsFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "../engine/TempDir.h"

namespace {

namespace fs = std::filesystem;

// A folder with scenes/ in it, as the game's assets have.
void MakeAssets(const fs::path& folder) { fs::create_directories(folder / "scenes"); }

TEST(AssetsFolder, InstalledBesideTheBinaryElseTheSourceTree) {
  eng::testutil::TempDir dir("/tmp");
  fs::path root = dir.Path();
  MakeAssets(root / "usr/share/curbside/assets");
  MakeAssets(root / "src/assets");
  fs::create_directories(root / "src/build");
  std::string looked;

  EXPECT_EQ(FindAssetsFolder(nullptr, root / "usr/bin/curbside", &looked),
            (root / "usr/share/curbside/assets").string());
  EXPECT_EQ(FindAssetsFolder("", root / "src/build/curbside", &looked), (root / "src/assets").string());
  // The variable wins, even over an installed copy.
  EXPECT_EQ(FindAssetsFolder("/my/assets", root / "usr/bin/curbside", &looked), "/my/assets");
}

TEST(AssetsFolder, NoneFoundNamesThePlacesTried) {
  eng::testutil::TempDir dir("/tmp");
  fs::path root = dir.Path();
  fs::create_directories(root / "opt/bin");
  fs::create_directories(root / "opt/assets");  // no scenes/ in it: not the game's
  std::string looked;
  EXPECT_FALSE(FindAssetsFolder(nullptr, root / "opt/bin/curbside", &looked));
  EXPECT_EQ(looked, (root / "opt/share/curbside/assets").string() + ", " + (root / "opt/assets").string());
}

}  // namespace
