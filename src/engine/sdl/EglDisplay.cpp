/*
 * Asks EGL for its client extensions, which needs no display yet, and picks the surfaceless
 * platform only when both the entry point and the extension are there.
 */
#include "engine/sdl/EglDisplay.h"

#include <EGL/eglext.h>

#include <string>

namespace eng {

EGLDisplay SurfacelessDisplay() {
  auto get = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
  // Null where EGL has no client extensions, so it is tested before a string is made of it.
  const char* ext = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
  if (get && ext && std::string(ext).find("EGL_MESA_platform_surfaceless") != std::string::npos)
    return get(EGL_PLATFORM_SURFACELESS_MESA, reinterpret_cast<void*>(EGL_DEFAULT_DISPLAY), nullptr);
  return eglGetDisplay(EGL_DEFAULT_DISPLAY);
}

}  // namespace eng
