#pragma once
#include <functional>

namespace eng {

// What a frame asks of the loop that runs it.
enum class FrameOutcome {
  kNext,   // the next frame, at the loop's pace
  kIdle,   // in the background: look again a little later
  kStop,   // the loop ends
};

// Calls `frame` once a frame, at most `fps` times a second, until it answers
// kStop. On the desktop this blocks, sleeping between frames (after a stall
// it counts anew rather than racing to catch up; kIdle waits 50 ms). In the
// browser the page owns the loop: control goes back to it after every frame,
// the page's animation frames pace the game, and this returns at once: the
// page goes on calling `frame` after its caller, and main, have returned, so
// what `frame` uses must live on its own (kLoopOutlivesCaller). There the
// frames after the first wait while the page's data is still on its way.
void RunFrameLoop(int fps, std::function<FrameOutcome()> frame);

#if defined(__EMSCRIPTEN__)
inline constexpr bool kLoopOutlivesCaller = true;
#else
inline constexpr bool kLoopOutlivesCaller = false;
#endif

}  // namespace eng
