// libFuzzer target for the preference store's file: any bytes opened as the
// store are read, salvaged or replaced, never a crash; what the store then
// holds, with one more change, is what a second open reads back. Built and
// run by scripts/fuzz; seeds: fuzz/seeds/store (stores the game wrote).
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/device/Log.h"
#include "engine/device/PrefStore.h"

namespace {

// A folder of its own, emptied before each input; removed when the fuzzer
// exits. In memory (/dev/shm) where there is one: the store syncs the disk
// at every save, which would make each input cost milliseconds.
struct Folder {
  Folder() { std::filesystem::create_directories(path); }
  ~Folder() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
  static std::filesystem::path Parent() {
    std::error_code ec;
    return std::filesystem::is_directory("/dev/shm", ec) ? std::filesystem::path("/dev/shm")
                                                          : std::filesystem::temp_directory_path();
  }
  std::string path = Parent() / ("curbside-storefuzz-" + std::to_string(getpid()));
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const Folder folder;
  for (const auto& entry : std::filesystem::directory_iterator(folder.path)) std::filesystem::remove(entry.path());
  const std::string file = folder.path + "/prefs.sqlite";
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data), std::streamsize(size));
  eng::Log log;
  log.SetEcho(false);
  std::map<std::string, eng::PrefValue> held;
  {
    eng::PrefStore store(log);
    store.Open(file);
    store.SetInt("money", store.GetInt("money") + 1);
    store.Flush();
    if (store.failing() || store.readOnly()) return 0;
    held = store.All();
  }
  eng::PrefStore again(log);
  again.Open(file);
  if (again.All() != held) std::abort();
  return 0;
}
