// Opening a trash box's search panel: creating the panel with its 32 cells
// and drawing its contents (the traps and the items). Target: at most 1 ms.
#include <benchmark/benchmark.h>

#include "../tests/support/TestEngine.h"
#include "engine/core/Engine.h"
#include "scavenging/SearchPanel.h"

namespace {

void BM_OpenBoxPanel(benchmark::State& state) {
  eng::testutil::TestEngine t;
  t.engine->LoadSceneNow("game", nullptr);
  t.Frames(1);
  eng::Object* canvas = t.engine->Find("Canvas");
  int traps = 0;
  for (auto _ : state) {
    eng::Object* panel = t.engine->Instantiate("laji1", canvas);
    auto* p = panel ? panel->Get<SearchPanel>() : nullptr;
    if (!p) {
      state.SkipWithError("no box panel");
      break;
    }
    p->EnsureItems();  // the set-up's draw of the traps, then the items
    state.PauseTiming();
    traps = int(p->mNumberList.size());
    t.engine->Destroy(*panel);
    t.Frames(1);
    state.ResumeTiming();
  }
  if (traps != 3) state.SkipWithError("the panel did not draw its three traps");
}
BENCHMARK(BM_OpenBoxPanel)->Unit(benchmark::kMicrosecond);

}  // namespace
