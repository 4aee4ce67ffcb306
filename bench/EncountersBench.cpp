// A frame of the city with its passers-by walking between their waypoints on
// the navigation mesh and the player running up and down the street among
// them: physics, navigation, animation with the pose rigs and the game's
// logic, headless. BM_CityWalkers/N has N walkers in all: /6 is the shipped
// city as it is, larger N add walkers of the walking kinds. Targets: the
// shipped city at most 25 us a frame, 200 walkers at most 1 ms, and the cost
// of a walker about the same from 20 walkers to 200.
#include <benchmark/benchmark.h>

#include <glm/geometric.hpp>
#include <vector>

#include "../tests/support/TestEngine.h"
#include "encounters/Walker.h"
#include "engine/world/WorldSystems.h"

namespace {

std::vector<eng::Object*> Walkers(eng::Engine& engine) {
  std::vector<eng::Object*> walkers;
  engine.ForEachObject([&](eng::Object& o) {
    if (o.Get<Walker>()) walkers.push_back(&o);
  });
  return walkers;
}

// `count` more walkers of the walking kinds, each on a round of four of the
// city's waypoints, spread over the waypoints.
void PeopleTheStreet(eng::Engine& engine, int count) {
  eng::Object* city = engine.Root("city");
  eng::Object* points = city->FindChild("waypoints");
  const char* kinds[] = {"tyrantman", "oldman", "youngman", "youngwoman", "badman"};
  const int n = int(points->childCount());
  for (int i = 0; i < count; ++i) {
    eng::Object* person = engine.Instantiate(kinds[i % 5], city);
    auto* walker = static_cast<Walker*>(person->GetByClass(kinds[i % 5]));
    for (int k = 0; k < 4; ++k) walker->targetpos.push_back(points->child((i + 3 * k) % n)->ref());
    glm::vec3 spread(0.6f * float(i / n % 4), 0, 1 + 0.6f * float(i / n / 4));
    engine.Place(*person, points->child(i % n)->WorldPosition() + spread);
  }
}

void BM_CityWalkers(benchmark::State& state) {
  eng::testutil::TestEngine t;
  eng::AddWorldSystems(*t.engine);
  for (const char* key : {"hp", "hungry", "water"}) t.prefs.SetInt(key, 100);
  std::string error;
  if (!t.engine->LoadSceneNow("game", &error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  t.Frames(2);
  const int shipped = int(Walkers(*t.engine).size());
  if (state.range(0) < shipped) {
    state.SkipWithError("fewer walkers than the shipped city has");
    return;
  }
  PeopleTheStreet(*t.engine, int(state.range(0)) - shipped);
  t.Frames(2);
  std::vector<eng::Object*> walkers = Walkers(*t.engine);
  std::vector<glm::vec3> last;
  for (eng::Object* w : walkers) last.push_back(w->WorldPosition());
  double walked = 0;
  eng::Input& in = t.engine->input();
  in.KeyDown("shift");
  long frame = 0;
  for (auto _ : state) {
    if (frame % 600 == 0) {
      if (eng::Object* stats = t.engine->Root("playgame"))  // fed, so that the city goes on
        for (const char* op : {"addhungry", "addwater", "addhp"}) stats->Send(op, {100});
      if (eng::Object* panels = t.engine->Find("Canvas/DialogManager"))  // whatever the thug said
        for (int i = 0; i < 2; ++i) panels->child(i)->SetActive(false);
      bool up = frame % 1200 == 0;
      in.KeyUp(up ? "s" : "w");
      in.KeyDown(up ? "w" : "s");
    }
    t.engine->Frame(1.0f / 60);
    if (++frame % 60 == 0)  // shows that the people keep walking
      for (size_t i = 0; i < walkers.size(); ++i) {
        walked += glm::distance(walkers[i]->WorldPosition(), last[i]);
        last[i] = walkers[i]->WorldPosition();
      }
  }
  state.counters["walkers"] = double(walkers.size());
  state.counters["walked_m_per_walker"] = walked / double(walkers.size());
  state.counters["time_per_walker"] =
      benchmark::Counter(double(walkers.size()), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  if (t.engine->sceneName() != "game") state.SkipWithError("the city ended during the run");
}
BENCHMARK(BM_CityWalkers)->Arg(6)->Arg(20)->Arg(50)->Arg(100)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace
