#pragma once
#include <thread>

namespace eng {

// Starts the system's GL driver on a thread of its own while SDL starts:
// an EGL display, initialised, loads and starts the driver's libraries
// (Mesa's and LLVM's, or a vendor's), which the window's GL context then
// finds loaded. Loading them is most of what making the first window costs.
// Wait() comes before the window is made, so that the driver is never
// started from two threads at once. The display stays initialised to the
// end of the process (terminating it would unload the driver again). Where
// the build has no threads nothing is done.
class GlDriverWarmUp {
 public:
  GlDriverWarmUp();
  ~GlDriverWarmUp() { Wait(); }
  GlDriverWarmUp(const GlDriverWarmUp&) = delete;
  GlDriverWarmUp& operator=(const GlDriverWarmUp&) = delete;

  void Wait();

 private:
  std::thread thread_;
};

}  // namespace eng
