// The bag of the city: restoring a full bag from "bagdata" (25 stacks, each
// with its icon created) and writing it back. Target: at most 200 us.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "../tests/support/TestEngine.h"
#include "inventory/BagData.h"
#include "inventory/BagItemGrid.h"
#include "inventory/bag.h"
#include "inventory/propinfo.h"

namespace {

void BM_RestoreFullBagAndWriteBack(benchmark::State& state) {
  eng::testutil::TestEngine t;
  t.engine->LoadSceneNow("game", nullptr);
  t.Frames(1);
  // The catalogue has 24 items; a 25th kind fills the last cell.
  ObjectInfo extra = *propinfo::Find(124);
  extra.id = 125;
  propinfo::_instance->objectInfoDict[125] = std::make_shared<const ObjectInfo>(extra);
  BagCells cells{};
  for (size_t i = 0; i < cells.size(); ++i) cells[i] = {int(101 + i), int(1 + i)};
  const std::string stored = ToBagData(cells);
  bag& b = *bag::_instance.get();
  for (auto _ : state) {
    state.PauseTiming();
    for (size_t i = 0; i < kBagCells; ++i) b.Cell(i)->disprop();
    t.Frames(1);  // the emptied cells' icons go at the end of the frame
    t.prefs.SetString("bagdata", stored);
    state.ResumeTiming();
    b.showbagdata();
    b.savebag();
  }
  if (t.prefs.GetString("bagdata") != stored) state.SkipWithError("the bag did not come back the same");
}
BENCHMARK(BM_RestoreFullBagAndWriteBack)->Unit(benchmark::kMicrosecond);

}  // namespace
