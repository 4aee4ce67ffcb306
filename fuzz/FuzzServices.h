#pragma once
// The engine's services for a fuzz target that builds an Engine: a fixed
// date (2026-12-22), a random source seeded with 1, store pages that only
// log, and no window or host. Keep it alive as long as the engine.
#include <string>

#include "engine/core/Engine.h"

struct FuzzServices {
  FuzzServices(eng::Log& log, eng::PrefStore& prefs, std::string dataDir = "") : pages(log) {
    services.log = &log;
    services.prefs = &prefs;
    services.date = &date;
    services.random = &random;
    services.storePages = &pages;
    services.app = &app;
    services.dataDir = std::move(dataDir);
  }
  eng::FixedDate date{{2026, 12, 22}};
  eng::RandomSource random{1};
  eng::LoggingStorePages pages;
  eng::AppControl app;
  eng::Services services;
};
