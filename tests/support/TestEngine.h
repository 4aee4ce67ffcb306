#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "engine/setup/Platform.h"
#include "../engine/TempDir.h"

namespace eng::testutil {

// An engine with memory-only preferences, a fixed date and a seeded random
// source, reading assets from `assetsRoot` (the game's own by default), with
// an Android host when one is given; the data folder is a fresh one under
// `dataParent`. Files are written at once unless `backgroundFiles` (as the
// game does). World systems are left to the test. Tests and benchmarks share it.
struct TestEngine {
  explicit TestEngine(std::string assetsRoot = CURBSIDE_ASSETS, AndroidHost* android = nullptr,
                      const std::string& dataParent = "/tmp", bool backgroundFiles = false)
      : data(dataParent), platform(Settings(data.Path(), backgroundFiles)) {
    log.SetEcho(false);
    platform.Start(std::move(assetsRoot), ScreenSize{}, android, nullptr, false);
  }
  void Frames(int n, float dt = 1.0f / 60) {
    for (int i = 0; i < n; ++i) engine->Frame(dt);
  }
  // True when some log line so far contains `text`.
  bool Logged(const std::string& text) const {
    uint64_t cursor = 0;
    for (auto& l : log.Since(cursor))
      if (l.text.find(text) != std::string::npos) return true;
    return false;
  }

  TempDir data;
  Platform platform;
  Log& log = platform.log;
  PrefStore& prefs = platform.prefs;
  FixedDate& date = *platform.fixedDate;
  RandomSource& random = platform.random;
  LoggingStorePages& pages = platform.pages;
  AppControl& app = platform.app;
  FileWriter& files = platform.files;
  std::unique_ptr<Engine>& engine = platform.engine;

 private:
  static PlatformSettings Settings(const std::string& dataDir, bool backgroundFiles) {
    PlatformSettings s;
    s.dataDir = dataDir;
    s.fixedDate = LocalDate{2026, 12, 22};
    s.backgroundFiles = backgroundFiles;
    return s;
  }
};

// An assets folder of its own, for tests that write scene and prefab files.
struct TestAssets {
  TestAssets() {
    std::filesystem::create_directories(dir / "scenes");
    std::filesystem::create_directories(dir / "prefabs");
    std::filesystem::create_directories(dir / "text/strings");
  }
  void Scene(const std::string& name, const std::string& json) { WriteFile(dir / ("scenes/" + name + ".json"), json); }
  void Prefab(const std::string& name, const std::string& json) { WriteFile(dir / ("prefabs/" + name + ".json"), json); }
  void TextFile(const std::string& name, const std::string& text) { WriteFile(dir / ("text/" + name), text); }
  const std::string& root() const { return dir.Path(); }
  TempDir dir;
};

}  // namespace eng::testutil
