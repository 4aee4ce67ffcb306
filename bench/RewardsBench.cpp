// Scratching a ticket: one OnMouseMove on the 512x256 mask with brush 4
// (target: at most 50 us), and a stroke across the whole ticket, which must
// upload the mask at most once a frame (the counter "uploads_per_frame").
#include <benchmark/benchmark.h>

#include <algorithm>

#include "../tests/support/TestEngine.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Texture.h"
#include "engine/ui/Ui.h"
#include "rewards/rawImage.h"

namespace {

// The city with a ticket open; its cover with brush 4, and the cover's centre on screen.
struct Ticket {
  Ticket() {
    std::string error;
    if (!t.engine->LoadSceneNow("game", &error)) return;
    t.Frames(2);
    t.engine->Instantiate("caipiao", t.engine->Find("Canvas"));
    t.Frames(2);
    eng::Object* o = t.engine->Find("Canvas/caipiao(Clone)/ticket/cover");
    cover = o ? o->Get<rawImage>() : nullptr;
    eng::UiBox box;
    if (!cover || !eng::BoxOf(*t.engine, *o, &box)) return;
    cover->brushScale = 4;
    centre = eng::ToScreen(t.engine->screen(), (box.min + box.max) * 0.5f);
  }
  eng::testutil::TestEngine t;
  rawImage* cover = nullptr;
  glm::vec2 centre{0};
};

void BM_ScratchMouseMove(benchmark::State& state) {
  Ticket ticket;
  if (!ticket.cover) return state.SkipWithError("no ticket");
  ticket.cover->start = {0, 0};
  long i = 0;
  for (auto _ : state) {
    // A finger sweeping to and fro across the ticket, 8 pixels a move.
    float x = float(i % 120) * 8 - 480, y = float(i / 120 % 60) * 4 - 120;
    ticket.cover->OnMouseMove(ticket.centre + glm::vec2(x, -y) * 0.5f);
    ++i;
  }
}
BENCHMARK(BM_ScratchMouseMove)->Unit(benchmark::kMicrosecond);

void BM_ScratchStrokeAcrossTheTicket(benchmark::State& state) {
  Ticket ticket;
  if (!ticket.cover) return state.SkipWithError("no ticket");
  eng::EventSystem& events = Events(*ticket.t.engine);
  unsigned most = 0;
  for (auto _ : state) {
    // Corner to corner and back in 60 frames, with four pointer moves a frame.
    glm::vec2 from = ticket.centre + glm::vec2(-255, -127), to = ticket.centre + glm::vec2(255, 127);
    events.PointerDown(from);
    for (int frame = 0; frame < 60; ++frame) {
      for (int k = 1; k <= 4; ++k) {
        float f = float(frame * 4 + k) / 240;
        events.PointerMove(from + (to - from) * (f < 0.5f ? 2 * f : 2 - 2 * f));
      }
      if (frame == 59) events.PointerUp(from);
      unsigned before = ticket.cover->texRender->version();
      ticket.t.engine->Frame(1.0f / 60);
      most = std::max(most, ticket.cover->texRender->version() - before);
    }
  }
  state.counters["uploads_per_frame"] = most;
  if (most > 1) state.SkipWithError("the mask went up more than once in a frame");
}
BENCHMARK(BM_ScratchStrokeAcrossTheTicket)->Unit(benchmark::kMillisecond);

}  // namespace
