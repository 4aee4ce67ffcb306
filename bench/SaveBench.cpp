// The periodic saver and the JSON export, on a game with full bag and bin
// strings. SaveJson is measured with the data folder on tmpfs (the work of
// the call) and on the disk under /tmp (the file create and rename of a safe
// replace; the export skips disk syncs).
#include <benchmark/benchmark.h>

#include <string>

#include "engine/Engine.h"
#include "../tests/support/TestEngine.h"
#include "persistence/jsonsave.h"
#include "persistence/savedata.h"

namespace {

struct Game {
  explicit Game(const std::string& dataParent) : t(CURBSIDE_ASSETS, nullptr, dataParent) {
    eng::Engine* engine = t.engine.get();
    eng::PrefStore& prefs = t.prefs;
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
  template <class T>
  T& Get(const char* object) {
    return *t.engine->Root(object)->Get<T>();
  }

  eng::testutil::TestEngine t;
};

void BM_SaveData(benchmark::State& state) {
  Game g("/tmp");
  savedata& saver = g.Get<savedata>("savedata");
  for (auto _ : state) saver.SaveData();
}
BENCHMARK(BM_SaveData);

void BM_SaveJson_Tmpfs(benchmark::State& state) {
  Game g("/dev/shm");
  jsonsave& writer = g.Get<jsonsave>("jsonsave");
  for (auto _ : state) benchmark::DoNotOptimize(writer.SaveJson());
}
BENCHMARK(BM_SaveJson_Tmpfs);

void BM_SaveJson_Disk(benchmark::State& state) {
  Game g("/tmp");
  jsonsave& writer = g.Get<jsonsave>("jsonsave");
  for (auto _ : state) benchmark::DoNotOptimize(writer.SaveJson());
}
BENCHMARK(BM_SaveJson_Disk)->Iterations(200);

}  // namespace
