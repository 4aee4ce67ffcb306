/*
 * Initialises EGL on thread_ and joins it in Wait, which may be called repeatedly because a joined
 * thread is no longer joinable.
 */
#include "engine/sdl/GlDriverWarmUp.h"

#include "engine/device/Threads.h"
#include "engine/sdl/EglDisplay.h"

namespace eng {

GlDriverWarmUp::GlDriverWarmUp() {
  if constexpr (kThreads)
    thread_ = std::thread([] {
      if (EGLDisplay display = SurfacelessDisplay(); display != EGL_NO_DISPLAY) eglInitialize(display, nullptr, nullptr);
      // Gives back what EGL keeps for this thread before it ends.
      eglReleaseThread();
    });
}

void GlDriverWarmUp::Wait() {
  if (thread_.joinable()) thread_.join();
}

}  // namespace eng
