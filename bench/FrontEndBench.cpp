// The front end on the demo scene (200 meshes, 100 interface elements, 30
// texts): the first frame from nothing (GL context, shaders, pictures and
// glyphs made, scene loaded, drawn and finished), and an idle frame after.
// Off screen, so it runs without a display; skipped without GL.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Backend.h"
#include "engine/core/Engine.h"
#include "../tests/support/TestEngine.h"

namespace {

using DemoEngine = eng::testutil::TestEngine;

// An off-screen front end with the demo scene loaded and its first frame
// drawn; null (the benchmark skipped) without GL.
std::unique_ptr<eng::Backend> DrawFirstFrame(benchmark::State& state, DemoEngine& demo) {
  std::string error;
  auto backend = eng::CreateBackend("offscreen", eng::BackendOptions{.assetsRoot = CURBSIDE_ASSETS}, &error);
  if (!backend) {
    state.SkipWithError(("no off-screen GL: " + error).c_str());
    return nullptr;
  }
  demo.engine->LoadSceneNow("FrontEndDemo", &error);
  demo.engine->Frame(1.0f / 60);
  backend->Render(*demo.engine);
  return backend;
}

void BM_FirstFrame(benchmark::State& state) {
  for (auto _ : state) {
    DemoEngine demo;
    auto backend = DrawFirstFrame(state, demo);
    if (!backend) return;
    // Reading the frame back waits until it is really drawn.
    std::string error;
    backend->Screenshot(*demo.engine, "/dev/null", &error);
  }
}
BENCHMARK(BM_FirstFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_IdleFrame(benchmark::State& state) {
  DemoEngine demo;
  auto backend = DrawFirstFrame(state, demo);
  if (!backend) return;
  for (auto _ : state) {
    demo.engine->Frame(1.0f / 60);
    backend->Render(*demo.engine);
  }
  state.SetLabel(backend->Stats());
}
BENCHMARK(BM_IdleFrame)->Unit(benchmark::kMillisecond);

}  // namespace
