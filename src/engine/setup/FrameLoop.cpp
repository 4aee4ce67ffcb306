#include "engine/setup/FrameLoop.h"

#include <chrono>
#include <thread>

#if defined(__EMSCRIPTEN__)
#include <emscripten.h>
#endif

namespace eng {

#if defined(__EMSCRIPTEN__)

namespace {

std::function<FrameOutcome()> pageFrame;  // the page's loop, for as long as the page lives
bool firstFrameDone = false;

// The page's data comes in two downloads (web/packages.py): the first holds
// what the title's first frame reads, the rest follows. Every later frame
// waits until the rest is there, so that the game never finds a file missing
// that is only on its way; what the player does meanwhile waits in SDL's
// queue.
bool DataOnItsWay() { return EM_ASM_INT(return Module.dataOnItsWay ? 1 : 0); }

void BrowserFrame() {
  if (firstFrameDone && DataOnItsWay()) return;
  FrameOutcome outcome = pageFrame();
  if (!firstFrameDone) {
    firstFrameDone = true;
    // The page takes its loading screen away now (and notes the time).
    EM_ASM(if (Module.onFirstFrame) Module.onFirstFrame(););
  }
  if (outcome == FrameOutcome::kStop) emscripten_cancel_main_loop();
}

}  // namespace

void RunFrameLoop(int, std::function<FrameOutcome()> frame) {
  pageFrame = std::move(frame);
  // 0: at the page's animation frames. Returning (rather than unwinding the
  // stack, which runs its destructors with WebAssembly's own exceptions)
  // leaves the caller's objects to the caller.
  emscripten_set_main_loop(BrowserFrame, 0, false);
}

#else

void RunFrameLoop(int fps, std::function<FrameOutcome()> frame) {
  using Clock = std::chrono::steady_clock;
  const auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
  auto next = Clock::now();
  for (;;) {
    switch (frame()) {
      case FrameOutcome::kStop:
        return;
      case FrameOutcome::kIdle:
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        next = Clock::now();
        continue;
      case FrameOutcome::kNext:
        break;
    }
    next += period;
    if (next < Clock::now()) next = Clock::now();
    std::this_thread::sleep_until(next);
  }
}

#endif

}  // namespace eng
