#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/device/Device.h"
#include "engine/device/FileWriter.h"
#include "engine/device/Log.h"
#include "engine/device/PrefStore.h"
#include "engine/setup/PageStorage.h"

namespace eng {

// How the device services of a run are made. The preference store lives in
// memory until `prefs.Open` gives it a file.
struct PlatformSettings {
  std::string dataDir;                  // the persistent data folder
  std::optional<LocalDate> fixedDate;   // absent: the system's date
  std::uint64_t seed = 1;               // of the random source
  bool backgroundFiles = true;          // file writes on a worker thread
};

// The device services of a running game and the engine built on them: the one
// place that wires them together, for the program, the tests and the
// benchmarks. The host and the sound output are not the platform's own; they
// are handed to Start.
class Platform {
 public:
  explicit Platform(const PlatformSettings& settings);
  Platform(const Platform&) = delete;
  ~Platform();

  // Builds the engine on these services with the pointer routing and, when
  // `worldSystems`, physics, animation, navigation and tweens.
  Engine& Start(std::string assetsRoot, ScreenSize screen, AndroidHost* android, AudioOutput* audio,
                bool worldSystems);

  Log log;
  PrefStore prefs{log};
  PageStorage pageStorage{prefs};  // the browser's copy of the saves
  std::optional<FixedDate> fixedDate;  // set when the date is fixed
  SystemDate systemDate;
  RandomSource random;
  LoggingStorePages pages{log};
  AppControl app;
  FileWriter files;
  std::unique_ptr<Engine> engine;  // after Start

 private:
  std::string dataDir_;
};

}  // namespace eng
