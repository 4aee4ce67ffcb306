// The story's fight: a frame of the level scene with ten thugs fighting the
// player (the brawler component, navigation, physics and the level logic
// together), headless. Target: at most 1 ms.
#include <benchmark/benchmark.h>

#include "../tests/support/TestEngine.h"
#include "engine/thirdperson/Fighter.h"
#include "engine/thirdperson/ThirdPersonController.h"
#include "engine/world/WorldSystems.h"
#include "story/GameManager.h"

namespace {

void BM_LevelFightFrame(benchmark::State& state) {
  eng::testutil::TestEngine t;
  eng::AddWorldSystems(*t.engine);
  GameManager::Instance().selected_Level = 10;
  std::string error;
  if (!t.engine->LoadSceneNow("Level1", &error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  t.Frames(2);
  eng::Object* hero = t.engine->Find("3rdPersonController");
  t.engine->Find("Gameplay")->Send("ObjectivePanelOkBtn");
  t.engine->Place(*hero, {0, 0, 8});  // among the gang
  auto* fighter = hero->Get<eng::Fighter>();
  auto* hands = hero->Get<eng::ThirdPersonController>();
  hands->Aim();
  std::vector<eng::Fighter*> gang;
  for (auto& c : t.engine->Find("Enemies")->children()) gang.push_back(c->Get<eng::Fighter>());
  int frame = 0;
  auto one = [&] {
    // Everyone holds out, so the fight goes on for as long as it is timed.
    fighter->health = fighter->maxHealth;
    for (eng::Fighter* f : gang) f->health = f->maxHealth;
    if (++frame % 20 == 0) hands->Punch();
    t.engine->Frame(1.0f / 60);
  };
  for (int i = 0; i < 180; ++i) one();  // the gang has come
  for (auto _ : state) one();
  state.counters["enemies"] = double(t.engine->Find("Enemies")->childCount());
}
BENCHMARK(BM_LevelFightFrame)->Unit(benchmark::kMillisecond);

}  // namespace
