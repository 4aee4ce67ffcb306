// The world simulation's cost: a frame of a city block with 50 walking
// agents, 200 buildings, 20 bin triggers and a walking player (physics,
// navigation and animation together), and building the navigation mesh of
// a 200 m x 200 m block layout.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

#include "engine/world/Animator.h"
#include "engine/world/CharacterMover.h"
#include "engine/core/ClassRegistry.h"
#include "engine/world/Collider.h"
#include "engine/world/NavAgent.h"
#include "engine/world/Navigation.h"
#include "engine/world/WorldSystems.h"
#include "../tests/support/TestEngine.h"

namespace {

using eng::Object;

// Picks a new street corner whenever the current one is reached, as the
// city's passers-by do.
class BenchWalker : public eng::Behaviour {
 public:
  // Points at the City's list and does not own it. Update reads it unchecked, so it must be set
  // before the object is made active.
  std::vector<glm::vec3>* corners = nullptr;
  unsigned seed = 1;
  size_t next = 0;
  void Update() override {
    auto* agent = object().Get<eng::NavAgent>();
    agent->SetDestination((*corners)[next]);
    // Each arrival draws once from a new generator, so the same seed gives the same run of
    // corners. Seed 1 becomes 8, minstd_rand gives 8 * 48271 = 386168, and modulo the City's 210
    // corners that is corner 188.
    if (agent->remainingDistance() < 0.5f) next = std::minstd_rand(seed += 7)() % corners->size();
  }
};
CURBSIDE_CLASS(BenchWalker);

// Walks the player up and down a street through its mover.
class BenchStroller : public eng::Behaviour {
 public:
  float t = 0;
  void Update() override {
    t += engine().time().deltaTime;
    // Twenty seconds each way at 4 m/s asks for 80 m up and 80 m back. The downward 0.05 is per
    // frame, not scaled by time.
    float dir = std::fmod(t, 40.0f) < 20 ? 1.0f : -1.0f;
    object().Get<eng::CharacterMover>()->Move(glm::vec3(0, -0.05f, 4 * dir * engine().time().deltaTime));
  }
};
CURBSIDE_CLASS(BenchStroller);

constexpr float kPitch = 13;  // a 9 m building and a 4 m street
constexpr int kColumns = 15;

struct City {
  City() {
    std::filesystem::create_directories(assets.dir / "animators");
    eng::testutil::WriteFile(assets.dir / "animators/walker.json", R"({
      "parameters": {"tyrantmanstate": 2}, "defaultState": "walk",
      "states": [{"name": "idle", "length": 2, "pose": "idle"}, {"name": "walk", "length": 1, "pose": "walk"}],
      "transitions": [{"from": "*", "to": "idle", "when": [["tyrantmanstate", "==", 0]]},
                      {"from": "*", "to": "walk", "when": [["tyrantmanstate", "==", 2]]}]})");
    eng::AddWorldSystems(e());
    // One metre thick and centred at -0.5, so its top lies at y = 0, the height of the corners.
    Box("ground", {0, -0.5f, 0}, {200, 1, 200}, false);
    for (int i = 0; i < 200; ++i) {
      float height = 6 + float(i % 5) * 3;
      // Half the height lifts the box onto the ground, and 4.5 is half its width: building 0
      // covers x from -97 to -88, building 1 from -84 to -75. The last, 199, falls in row 13,
      // column 4.
      glm::vec3 at(-97 + kPitch * float(i % kColumns) + 4.5f, height / 2, -97 + kPitch * float(i / kColumns) + 4.5f);
      Box("building", at, {9, height, 9}, false);
    }
    // The middles of the street crossings: column 1 gives x = -86, halfway between the building
    // that ends at -88 and the one that starts at -84. 14 rows of 15 make 210 corners.
    for (int row = 0; row < 14; ++row)
      for (int col = 0; col < 15; ++col) corners.push_back({-97 + kPitch * float(col) - 2, 0, -97 + kPitch * float(row) - 2});
    for (int i = 0; i < 20; ++i) Box("bin", corners[i * 9 % corners.size()] + glm::vec3(1, 0.5f, 1), {1, 1, 1}, true);
    for (int i = 0; i < 50; ++i) {
      // Steps of 4 end at 196, below 210, so no two walkers start on the same corner.
      Object& o = Hidden("walker", corners[i * 4 % corners.size()]);
      auto* agent = o.AddBehaviour<eng::NavAgent>();
      agent->speed = 1.5f;
      auto* c = o.AddBehaviour<eng::Collider>();
      c->shape = "capsule";
      c->center = {0, 1, 0};
      auto* a = o.AddBehaviour<eng::Animator>();
      a->controller = "walker";
      // The agent moves the walker, so the animation must not move it as well.
      a->applyRootMotion = false;
      auto* w = o.AddBehaviour<BenchWalker>();
      w->corners = &corners;
      w->seed = unsigned(i + 1);
      w->next = size_t(i * 11) % corners.size();
      o.SetActive(true);
    }
    Object& player = Hidden("Player", corners[3]);
    player.AddBehaviour<eng::CharacterMover>()->center = {0, 1, 0};
    auto* trigger = player.AddBehaviour<eng::Collider>();
    trigger->isTrigger = true;
    trigger->size = {1.5f, 2, 1.5f};
    trigger->center = {0, 1, 0};
    player.AddBehaviour<BenchStroller>();
    player.SetActive(true);
  }
  eng::Engine& e() { return *t.engine; }
  // Leaves the object inactive so that the caller can add and set up its components first; the
  // caller must then call SetActive(true).
  Object& Hidden(const std::string& name, glm::vec3 at) {
    Object& o = e().CreateObject(name);
    o.SetActive(false);
    o.localPosition = at;
    return o;
  }
  void Box(const std::string& name, glm::vec3 at, glm::vec3 size, bool trigger) {
    Object& o = Hidden(name, at);
    auto* c = o.AddBehaviour<eng::Collider>();
    c->size = size;
    c->isTrigger = trigger;
    o.SetActive(true);
  }
  eng::testutil::TestAssets assets;
  // Takes its root from assets, so it must stay declared after it.
  eng::testutil::TestEngine t{assets.root()};
  std::vector<glm::vec3> corners;
};

void BM_WorldFrame50Agents200Colliders20Triggers(benchmark::State& state) {
  City city;
  for (int i = 0; i < 120; ++i) city.e().Frame(1.0f / 60);  // mesh built, walkers under way
  for (auto _ : state) city.e().Frame(1.0f / 60);
  int onMesh = 0;
  city.e().ForEachObject([&](Object& o) {
    if (auto* a = o.Get<eng::NavAgent>()) onMesh += a->onMesh();
  });
  state.counters["agentsOnMesh"] = onMesh;
}
BENCHMARK(BM_WorldFrame50Agents200Colliders20Triggers)->Unit(benchmark::kMicrosecond);

// Times only the rebuild from the City's boxes. The City's constructor has already added the world
// systems, which the lookup of Navigation relies on.
void BM_NavMeshOf200mCityBlock(benchmark::State& state) {
  City city;
  auto* nav = city.e().system<eng::Navigation>();
  for (auto _ : state) benchmark::DoNotOptimize(nav->Rebuild(city.e()));
}
BENCHMARK(BM_NavMeshOf200mCityBlock)->Unit(benchmark::kMillisecond);

}  // namespace
