// A frame of the city with the player walking: the stick's steps, the touched
// object, the follow camera, the arrow and the world systems (physics,
// animation with the pose rig), headless. Target: at most 0.5 ms.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "../tests/support/TestEngine.h"
#include "engine/world/WorldSystems.h"

namespace {

void BM_CityFrameWithPlayer(benchmark::State& state) {
  eng::testutil::TestEngine t;
  eng::AddWorldSystems(*t.engine);
  for (const char* key : {"hp", "hungry", "water"}) t.prefs.SetInt(key, 100);  // alive for the whole run
  std::string error;
  if (!t.engine->LoadSceneNow("game", &error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  t.Frames(2);
  eng::Input& in = t.engine->input();
  eng::Object* body = t.engine->Root("Player");
  float nearest = 1e9f, farthest = -1e9f;
  long frame = 0;
  for (auto _ : state) {
    // Up the street and back, five seconds each way: running both ways, then walking.
    if (frame % 300 == 0) {
      if (eng::Object* stats = t.engine->Root("playgame"))  // fed, so that the city goes on
        for (const char* op : {"addhungry", "addwater", "addhp"}) stats->Send(op, {100});
      bool up = frame % 600 == 0;
      in.KeyUp(up ? "s" : "w");
      in.KeyDown(up ? "w" : "s");
      if (frame % 1200 == 0) in.KeyDown("shift");
      if (frame % 1200 == 600) in.KeyUp("shift");
    }
    t.engine->Frame(1.0f / 60);
    nearest = std::min(nearest, body->WorldPosition().z);
    farthest = std::max(farthest, body->WorldPosition().z);
    ++frame;
  }
  state.counters["walked_m"] = farthest - nearest;  // shows that the body kept walking
  if (t.engine->sceneName() != "game") state.SkipWithError("the city ended during the run");
}
BENCHMARK(BM_CityFrameWithPlayer)->Unit(benchmark::kMicrosecond);

}  // namespace
