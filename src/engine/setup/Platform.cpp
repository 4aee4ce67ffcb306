/*
 * Turns the settings into the device services of a run, gives a new engine pointers to them and
 * adds its systems, pointer routing first and notices last. The engine borrows the services, so it
 * is usable only while this object lives.
 */
#include "engine/setup/Platform.h"

#include "engine/device/Threads.h"

#include "engine/ui/EventSystem.h"
#include "engine/ui/SystemNotices.h"
#include "engine/world/WorldSystems.h"

namespace eng {

Platform::Platform(const PlatformSettings& settings)
    : fixedDate(settings.fixedDate ? std::optional<FixedDate>(FixedDate(*settings.fixedDate)) : std::nullopt),
      random(settings.seed),
      files(settings.backgroundFiles && kThreads),
      dataDir_(settings.dataDir.ends_with('/') ? settings.dataDir : settings.dataDir + "/") {}

Platform::~Platform() {
  engine.reset();  // before the services it uses
}

Engine& Platform::Start(std::string assetsRoot, ScreenSize screen, AndroidHost* android, AudioOutput* audio,
                        bool worldSystems) {
  Services s;
  s.log = &log;
  s.prefs = &prefs;
  // The two arms point to different classes, so one is cast to the common base; a fixed date, when
  // set, wins.
  s.date = fixedDate ? static_cast<DateSource*>(&*fixedDate) : &systemDate;
  s.random = &random;
  s.storePages = &pages;
  s.app = &app;
  s.android = android;
  s.files = &files;
  s.audio = audio;
  s.screen = screen;
  s.dataDir = dataDir_;
  engine = std::make_unique<Engine>(s, Assets(std::move(assetsRoot)));
  AddEventSystem(*engine);
  if (worldSystems) AddWorldSystems(*engine);
  engine->AddSystem(std::make_unique<SystemNotices>());
  return *engine;
}

}  // namespace eng
