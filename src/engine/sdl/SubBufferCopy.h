#pragma once
#include <SDL.h>

#include <memory>
#include <vector>

#include "engine/sdl/ScreenDamage.h"

namespace eng {

// Shows pieces of a window's back buffer without swapping it
// (GLX_MESA_copy_sub_buffer, on X11 with Mesa's GL): the back buffer then
// still holds the frame, so the next one draws only what changed, and only
// that goes to the screen. Only for a software rasteriser, which has no
// vertical sync to lose and pays for every pixel a swap copies; a GPU swaps
// cheaply and in step with the display, where unsynced copies could tear.
// Null elsewhere, or where the window system has no such copy: the window
// then swaps whole frames. The window's GL context must be current.
class SubBufferCopy {
 public:
  static std::unique_ptr<SubBufferCopy> For(SDL_Window* window);
  // Puts these pixels of the back buffer (GL's way up) on the screen.
  void Show(const std::vector<PixelRect>& rects);

 private:
  // The X display and window, kept out of this header; unused where there is no X11.
  [[maybe_unused]] void* display_ = nullptr;
  [[maybe_unused]] unsigned long window_ = 0;
  [[maybe_unused]] void (*copy_)() = nullptr;
};

}  // namespace eng
