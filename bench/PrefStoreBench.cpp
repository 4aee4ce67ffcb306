/*
 * Times single writes and reads of int keys in a file-backed preference store, and a flush after
 * all hundred are set. Each benchmark builds its own store, filled and flushed before the timed
 * loop starts. The single writes and reads go round the keys in turn.
 */
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/device/Log.h"
#include "engine/device/PrefStore.h"

namespace {

// A file-backed store with 100 int keys, as the game has.
struct Store {
  Store() {
    char name[] = "/tmp/curbside-bench-XXXXXX";
    folder = mkdtemp(name) ? name : "/tmp";
    log.SetEcho(false);
    store.Open(folder + "/prefs.db");
    for (int i = 0; i < 100; ++i) keys.push_back("key_" + std::to_string(i));
    for (const auto& key : keys) store.SetInt(key, 1);
    store.Flush();
  }
  ~Store() {
    store.Flush();
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  }

  std::string folder;
  eng::Log log;
  // Built from log, so it must stay declared after it.
  eng::PrefStore store{log};
  std::vector<std::string> keys;
};

void BM_SetInt(benchmark::State& state) {
  Store s;
  int i = 0;
  for (auto _ : state) {
    s.store.SetInt(s.keys[i % 100], i);
    ++i;
  }
}
BENCHMARK(BM_SetInt);

void BM_GetInt(benchmark::State& state) {
  Store s;
  int i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(s.store.GetInt(s.keys[i % 100]));
    ++i;
  }
}
BENCHMARK(BM_GetInt);

// The once-a-second save of every key changed.
void BM_Flush100(benchmark::State& state) {
  Store s;
  int i = 0;
  for (auto _ : state) {
    // Each round raises every key by 100 over the last: key_0 gets 1, then 101.
    for (const auto& key : s.keys) s.store.SetInt(key, ++i);
    s.store.Flush();
  }
}
BENCHMARK(BM_Flush100)->Unit(benchmark::kMillisecond);

}  // namespace
