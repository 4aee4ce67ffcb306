#pragma once
#include <EGL/egl.h>

namespace eng {

// The EGL display that needs no display server (Mesa's surfaceless
// platform), else the default one; not yet initialised.
EGLDisplay SurfacelessDisplay();

}  // namespace eng
