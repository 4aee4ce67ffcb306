// The driver's `wait 3600` in the demo scene: an hour of game time, headless
// (216000 frames at the default 1/60 s). The target is under 1 s of wall time.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <sstream>

#include "app/Runtime.h"
#include "app/ScriptRunner.h"

namespace {

void BM_DriverWaitAnHourInDemo(benchmark::State& state) {
  char dir[] = "/tmp/curbside-bench-XXXXXX";
  if (!mkdtemp(dir)) {
    state.SkipWithError("no temporary folder");
    return;
  }
  Options o;
  o.headless = true;
  o.ads = host::StandInAds::Mode::Manual;
  o.dataDir = dir;
  o.scene = "Demo";
  o.seed = 1;
  o.script = "-";
  std::string error;
  auto script = ParseScript("wait 3600\n", &error);
  for (auto _ : state) {
    state.PauseTiming();
    auto game = Runtime::Create(o, CURBSIDE_ASSETS, &error);
    if (!game) {
      state.SkipWithError(error.c_str());
      break;
    }
    std::ostringstream out, err;
    state.ResumeTiming();
    int status = ScriptRunner(*game, out, err).Run(*script);
    benchmark::DoNotOptimize(status);
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_DriverWaitAnHourInDemo)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
