// The periodic saver and the JSON export, on a game with full bag and bin
// strings. SaveJson is measured as the game runs it, with the file written by
// the background writer (the game thread's cost), and, for comparison, with
// the file written at once on tmpfs and on the disk under /tmp (the file
// create and the rename of a safe replace; the export skips disk syncs).
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Engine.h"
#include "../tests/support/TestEngine.h"
#include "inventory/BagData.h"
#include "persistence/jsonsave.h"
#include "persistence/savedata.h"
#include "scavenging/BinString.h"

namespace {

struct Game {
  explicit Game(const std::string& dataParent, bool backgroundFiles = false)
      : t(CURBSIDE_ASSETS, nullptr, dataParent, backgroundFiles) {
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
    // Every bag cell holds a stack and every bin is searched half-way, in
    // the strings the game itself writes.
    BagCells cells{};
    for (size_t i = 0; i < cells.size(); ++i) cells[i] = {int(101 + i % 24), int(1 + i)};
    prefs.SetString("bagdata", ToBagData(cells));
    for (int i = 1; i <= 4; ++i) prefs.SetString("lajixiang" + std::to_string(i), ToBinString(Bin(32)));
    for (int i = 1; i <= 6; ++i) prefs.SetString("lajitong" + std::to_string(i), ToBinString(Bin(12)));
  }
  static BinContents Bin(int cells) {
    BinContents bin;
    for (int i = 0; i < cells; ++i) bin.cells.push_back({i % 7 == 3 ? kTrapCode : 101 + i % 24, i % 2 == 0});
    bin.counter = 2;
    return bin;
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

void BM_SaveJson(benchmark::State& state) {
  Game g("/tmp", true);
  jsonsave& writer = g.Get<jsonsave>("jsonsave");
  for (auto _ : state) benchmark::DoNotOptimize(writer.SaveJson());
}
BENCHMARK(BM_SaveJson);

void BM_SaveJson_WrittenAtOnce_Tmpfs(benchmark::State& state) {
  Game g("/dev/shm");
  jsonsave& writer = g.Get<jsonsave>("jsonsave");
  for (auto _ : state) benchmark::DoNotOptimize(writer.SaveJson());
}
BENCHMARK(BM_SaveJson_WrittenAtOnce_Tmpfs);

void BM_SaveJson_WrittenAtOnce_Disk(benchmark::State& state) {
  Game g("/tmp");
  jsonsave& writer = g.Get<jsonsave>("jsonsave");
  for (auto _ : state) benchmark::DoNotOptimize(writer.SaveJson());
}
BENCHMARK(BM_SaveJson_WrittenAtOnce_Disk)->Iterations(200);

}  // namespace
