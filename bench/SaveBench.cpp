// The periodic saver and the JSON export, on a game with full bag and bin
// strings. SaveJson is measured with the data folder on tmpfs (the work of
// the call) and on the disk under /tmp (with the two fsyncs of a safe replace).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "persistence/jsonsave.h"
#include "persistence/savedata.h"

namespace {

struct Game {
  explicit Game(const char* folderTemplate) {
    std::string name = folderTemplate;
    folder = mkdtemp(name.data()) ? name : "/tmp";
    log.SetEcho(false);
    eng::Services s;
    s.log = &log;
    s.prefs = &prefs;
    s.date = &date;
    s.random = &random;
    s.storePages = &pages;
    s.app = &app;
    s.dataDir = folder + "/";
    engine = std::make_unique<eng::Engine>(s, eng::Assets(CURBSIDE_ASSETS));
    engine->LoadSceneNow("Main", nullptr);
    engine->Frame(1.0f / 60);
    engine->LoadScene("game");
    engine->Frame(1.0f / 60);
    prefs.SetInt("data", 2);
    prefs.SetString("playername", "玩家2");
    for (const char* key : {"hp", "hungry", "water"}) prefs.SetInt(key, 87);
    prefs.SetInt("money", 12345);
    prefs.SetInt("today", 20261222);
    std::string bag;
    for (int cell = 0; cell < 25; ++cell) bag += (cell ? ";" : "") + std::to_string(101 + cell % 24) + ",3";
    prefs.SetString("bagdata", bag);
    for (int i = 1; i <= 4; ++i) prefs.SetString("lajixiang" + std::to_string(i), "1,0,104,0,0,117,0,0,0,3");
    for (int i = 1; i <= 6; ++i) prefs.SetString("lajitong" + std::to_string(i), "0,1,0,0,110,0,0,0,0,2");
  }
  ~Game() {
    engine.reset();
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  }
  template <class T>
  T& Get(const char* object) {
    return *engine->Root(object)->Get<T>();
  }

  std::string folder;
  eng::Log log;
  eng::PrefStore prefs{log};
  eng::FixedDate date{eng::LocalDate{2026, 12, 22}};
  eng::RandomSource random{1};
  eng::LoggingStorePages pages{log};
  eng::AppControl app;
  std::unique_ptr<eng::Engine> engine;
};

void BM_SaveData(benchmark::State& state) {
  Game g("/tmp/curbside-bench-XXXXXX");
  savedata& saver = g.Get<savedata>("savedata");
  for (auto _ : state) saver.SaveData();
}
BENCHMARK(BM_SaveData);

void BM_SaveJson_Tmpfs(benchmark::State& state) {
  Game g("/dev/shm/curbside-bench-XXXXXX");
  jsonsave& writer = g.Get<jsonsave>("jsonsave");
  for (auto _ : state) benchmark::DoNotOptimize(writer.SaveJson());
}
BENCHMARK(BM_SaveJson_Tmpfs);

void BM_SaveJson_Disk(benchmark::State& state) {
  Game g("/tmp/curbside-bench-XXXXXX");
  jsonsave& writer = g.Get<jsonsave>("jsonsave");
  for (auto _ : state) benchmark::DoNotOptimize(writer.SaveJson());
}
BENCHMARK(BM_SaveJson_Disk)->Iterations(200);

}  // namespace
