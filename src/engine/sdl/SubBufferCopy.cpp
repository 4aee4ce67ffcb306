/*
 * Copies chosen rectangles of an X11 window's back buffer to the screen through GLX. For checks
 * the GL renderer, the window system and the extension in turn and gives null at the first that
 * does not fit, so an object it returns has a display, a window and a copy function. Show relies
 * on that and tests none of them. Where SDL's headers lack X11 support, For gives null at once.
 */
#include "engine/sdl/SubBufferCopy.h"

#include <SDL_syswm.h>

#include <cstring>

#include "engine/sdl/Gl.h"

#if defined(SDL_VIDEO_DRIVER_X11)
#include <GL/glx.h>
#endif

namespace eng {

#if defined(SDL_VIDEO_DRIVER_X11)
using GlxCopy = void (*)(Display*, GLXDrawable, int x, int y, int width, int height);

namespace {

// Mesa's software rasterisers name themselves in the renderer string.
bool SoftwareRasteriser() {
  const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  if (!renderer) return false;
  for (const char* name : {"llvmpipe", "softpipe", "swrast"})
    if (std::strstr(renderer, name)) return true;
  return false;
}

}  // namespace
#endif

std::unique_ptr<SubBufferCopy> SubBufferCopy::For([[maybe_unused]] SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
  if (!SoftwareRasteriser()) return nullptr;
  SDL_SysWMinfo info;
  // SDL reads the version from the struct to know its layout, so it is set before the query.
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return nullptr;
  Display* display = info.info.x11.display;
  // GLX through the window's own GL library, which SDL loaded: the game links
  // none, so that a run without a window maps no X11.
  using GlxExtensions = const char* (*)(Display*, int);
  auto glxExtensions = reinterpret_cast<GlxExtensions>(SDL_GL_GetProcAddress("glXQueryExtensionsString"));
  const char* extensions = glxExtensions ? glxExtensions(display, DefaultScreen(display)) : nullptr;
  // Checked before the lookup, since GLX can return an address even for a function it does not
  // support.
  if (!extensions || !std::strstr(extensions, "GLX_MESA_copy_sub_buffer")) return nullptr;
  auto copy = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
  if (!copy) return nullptr;
  std::unique_ptr<SubBufferCopy> c(new SubBufferCopy);
  c->display_ = display;
  c->window_ = info.info.x11.window;
  c->copy_ = copy;
  return c;
#else
  return nullptr;
#endif
}

void SubBufferCopy::Show([[maybe_unused]] const std::vector<PixelRect>& rects) {
#if defined(SDL_VIDEO_DRIVER_X11)
  auto copy = reinterpret_cast<GlxCopy>(copy_);
  // Empty rectangles are skipped; x1 and y1 lie just past the last pixel.
  for (const PixelRect& r : rects)
    if (r.Area() > 0) copy(static_cast<Display*>(display_), window_, r.x0, r.y0, r.x1 - r.x0, r.y1 - r.y0);
#endif
}

}  // namespace eng
