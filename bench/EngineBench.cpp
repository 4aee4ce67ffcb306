// Frame cost of many shown objects, and loading a large scene file.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Behaviour.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "../tests/support/TestEngine.h"

namespace {

// A behaviour with a small per-frame step, like most of the game's.
class Spinner : public eng::Behaviour {
 public:
  float angle = 0;
  void Fields(eng::FieldVisitor& v) override { v("angle", angle); }
  void Update() override { angle += engine().time().deltaTime; }
};
CURBSIDE_CLASS(Spinner);

void BM_FrameOf1000Objects(benchmark::State& state) {
  eng::testutil::TestEngine b("/nonexistent");
  eng::Object& root = b.engine->CreateObject("root");
  for (int i = 0; i < 1000; ++i) b.engine->CreateObject(std::to_string(i), &root).AddBehaviour<Spinner>();
  b.engine->Frame(1.0f / 60);
  for (auto _ : state) b.engine->Frame(1.0f / 60);
}
BENCHMARK(BM_FrameOf1000Objects)->Unit(benchmark::kMicrosecond);

void BM_LoadSceneOf500Objects(benchmark::State& state) {
  std::string dir = std::filesystem::temp_directory_path() / "curbside-bench-assets";
  std::filesystem::create_directories(dir + "/scenes");
  {
    std::ofstream out(dir + "/scenes/big.json");
    out << R"({"objects": [{"name": "root", "children": [)";
    for (int i = 0; i < 499; ++i) {
      if (i) out << ",";
      out << R"({"name": "o)" << i << R"(", "position": [1, 2, 3], "rect": {"size": [10, 10]},
               "components": [{"class": "Spinner", "angle": 0.5}, {"class": "Text", "text": "cell", "fontSize": 20}]})";
    }
    out << "]}]}";
  }
  eng::testutil::TestEngine b(dir);
  for (auto _ : state) {
    // Touch the file so each round parses it again, as a first load does.
    std::filesystem::last_write_time(dir + "/scenes/big.json", std::filesystem::file_time_type::clock::now());
    if (!b.engine->LoadSceneNow("big", nullptr)) state.SkipWithError("load failed");
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_LoadSceneOf500Objects)->Unit(benchmark::kMillisecond);

}  // namespace
