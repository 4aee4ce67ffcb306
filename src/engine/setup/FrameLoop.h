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
// the page's animation frames pace the game, and this never returns to its
// caller (whose locals stay alive for `frame` to use).
void RunFrameLoop(int fps, std::function<FrameOutcome()> frame);

}  // namespace eng
