// The story's balance: each level played by the scripted good player and
// the naive one (keys and taps only) on three seeds. Reported per level and
// player: wins of 3, the mean seconds a fight took, and the player's mean
// health left. The good player should win every level at least twice; the
// naive one should lose levels 8 to 10.
//   build/curbside_bench --benchmark_filter=StoryBalance
#include <benchmark/benchmark.h>

#include "../tests/support/StoryPlayers.h"

namespace {

void BM_StoryBalance(benchmark::State& state) {
  int level = int(state.range(0));
  auto style = state.range(1) == 0 ? eng::testutil::StoryStyle::Good : eng::testutil::StoryStyle::Naive;
  int wins = 0;
  float seconds = 0, health = 0, thugsLeft = 0;
  for (auto _ : state) {
    for (std::uint64_t seed = 1; seed <= 3; ++seed) {
      eng::testutil::StoryPlayer player(level, seed, style);
      if (!player.loaded()) {
        state.SkipWithError(player.error().c_str());
        return;
      }
      eng::testutil::StoryOutcome out = player.Play();
      wins += out.won;
      seconds += out.seconds;
      health += std::max(0.0f, out.health);
      thugsLeft += float(out.thugsLeft);
    }
  }
  double runs = double(state.iterations()) * 3;
  state.counters["wins_of_3"] = wins / double(state.iterations());
  state.counters["seconds"] = seconds / runs;
  state.counters["health_left"] = health / runs;
  state.counters["thugs_left"] = thugsLeft / runs;
}
BENCHMARK(BM_StoryBalance)
    ->ArgsProduct({benchmark::CreateDenseRange(1, 10, 1), {0, 1}})
    ->ArgNames({"level", "naive"})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace
