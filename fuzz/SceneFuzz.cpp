// libFuzzer target for the scene and prefab loader: any bytes, read as a
// scene and as a prefab, either build objects that live through a frame and
// a scene switch, or are refused with a message; never a crash or a hang.
// The engine's own user-interface classes are registered; game classes are
// not, so a game scene is refused at its first one. Built and run by
// scripts/fuzz; seeds: assets/scenes and assets/prefabs.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "FuzzServices.h"
#include "engine/core/Engine.h"

namespace {

// An assets folder of its own, holding the input as scene and prefab "f";
// removed when the fuzzer exits.
struct AssetsFolder {
  AssetsFolder() {
    for (const char* sub : {"/scenes", "/prefabs", "/text"}) std::filesystem::create_directories(path + sub);
  }
  ~AssetsFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
  std::string path = std::filesystem::temp_directory_path() / ("curbside-scenefuzz-" + std::to_string(getpid()));
};

const std::string& Root() {
  static const AssetsFolder folder;
  return folder.path;
}

void Write(const std::string& path, const uint8_t* data, size_t size) {
  std::ofstream(path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), std::streamsize(size));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Write(Root() + "/scenes/f.json", data, size);
  Write(Root() + "/prefabs/f.json", data, size);
  eng::Log log;
  log.SetEcho(false);
  eng::PrefStore prefs(log);
  FuzzServices fuzz(log, prefs, Root() + "/");
  eng::Engine engine(fuzz.services, eng::Assets(Root()));
  std::string error;
  const bool loaded = engine.LoadSceneNow("f", &error);
  if (!loaded && error.empty()) std::abort();
  engine.Instantiate("f", nullptr);
  engine.Frame(1.0f / 60);
  if (loaded) {
    engine.ForEachObject([](eng::Object& o) { (void)o.Path(); });
    engine.LoadScene("f");
    engine.Frame(1.0f / 60);
  }
  return 0;
}
