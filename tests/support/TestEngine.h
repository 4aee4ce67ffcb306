#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/EventSystem.h"
#include "engine/device/FileWriter.h"
#include "../engine/TempDir.h"

namespace eng::testutil {

// An engine with memory-only preferences, a fixed date and a seeded random
// source, reading assets from `assetsRoot` (the game's own by default), with
// an Android host when one is given; the data folder is a fresh one under
// `dataParent`. Files are written at once unless `backgroundFiles` (as the
// game does). Tests and benchmarks share it.
struct TestEngine {
  explicit TestEngine(std::string assetsRoot = CURBSIDE_ASSETS, AndroidHost* android = nullptr,
                      const std::string& dataParent = "/tmp", bool backgroundFiles = false)
      : data(dataParent), files(backgroundFiles) {
    log.SetEcho(false);
    Services s;
    s.log = &log;
    s.prefs = &prefs;
    s.date = &date;
    s.random = &random;
    s.storePages = &pages;
    s.app = &app;
    s.android = android;
    s.files = &files;
    s.dataDir = data.Path() + "/";
    engine = std::make_unique<Engine>(s, Assets(std::move(assetsRoot)));
    AddEventSystem(*engine);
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

  Log log;
  PrefStore prefs{log};
  FixedDate date{LocalDate{2026, 12, 22}};
  RandomSource random{1};
  LoggingStorePages pages{log};
  AppControl app;
  TempDir data;
  FileWriter files;
  std::unique_ptr<Engine> engine;
};

// An assets folder of its own, for tests that write scene and prefab files.
struct TestAssets {
  TestAssets() {
    std::filesystem::create_directories(dir / "scenes");
    std::filesystem::create_directories(dir / "prefabs");
    std::filesystem::create_directories(dir / "text");
  }
  void Scene(const std::string& name, const std::string& json) { WriteFile(dir / ("scenes/" + name + ".json"), json); }
  void Prefab(const std::string& name, const std::string& json) { WriteFile(dir / ("prefabs/" + name + ".json"), json); }
  void TextFile(const std::string& name, const std::string& text) { WriteFile(dir / ("text/" + name), text); }
  const std::string& root() const { return dir.Path(); }
  TempDir dir;
};

}  // namespace eng::testutil
