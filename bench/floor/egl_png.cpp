// The headless floor: a surfaceless EGL context (Mesa), a 1280x720 frame
// buffer cleared once, read back and written as a PNG by the game's own
// writer (compiled in from src/). Nothing else.
//   egl_png OUT.png
#define GL_GLEXT_PROTOTYPES 1
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GL/gl.h>
#include <GL/glext.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/sdl/PngWriter.h"

// Returns 2 for a wrong argument count, 1 when the EGL set-up or the PNG fails, and 0 once the
// file is written.
int main(int argc, char** argv) {
  if (argc != 2) return 2;
  const int w = 1280, h = 720;
  auto get = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
  // Asked without a display, this lists the client extensions, or gives null where EGL cannot do
  // so; the default display then serves instead.
  const char* ext = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
  EGLDisplay display = get && ext && std::string(ext).find("EGL_MESA_platform_surfaceless") != std::string::npos
                           ? get(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr)
                           : eglGetDisplay(EGL_DEFAULT_DISPLAY);
  // OpenGL must be bound before the context is made, since EGL otherwise creates one for OpenGL
  // ES.
  if (display == EGL_NO_DISPLAY || !eglInitialize(display, nullptr, nullptr) || !eglBindAPI(EGL_OPENGL_API)) return 1;
  const EGLint attribs[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 3,
                            EGL_CONTEXT_OPENGL_PROFILE_MASK, EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT, EGL_NONE};
  EGLContext context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attribs);
  // No surface is bound, so there is no default frame buffer to draw on: the clear and the
  // read-back need the fbo made below.
  if (context == EGL_NO_CONTEXT || !eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) return 1;
  GLuint fbo, color, depth;
  glGenFramebuffers(1, &fbo);
  glGenRenderbuffers(1, &color);
  glGenRenderbuffers(1, &depth);
  glBindRenderbuffer(GL_RENDERBUFFER, color);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, w, h);
  glBindRenderbuffer(GL_RENDERBUFFER, depth);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, w, h);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
  glViewport(0, 0, w, h);
  glClearColor(0.2f, 0.3f, 0.4f, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  std::vector<unsigned char> up(size_t(w) * h * 4), down(up.size());
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, up.data());
  // GL returns the bottom row first and a PNG starts with the top one, so the rows are copied in
  // reverse: row 0 of down takes row 719 of up, 5120 bytes.
  for (int y = 0; y < h; ++y) std::memcpy(&down[size_t(y) * w * 4], &up[size_t(h - 1 - y) * w * 4], size_t(w) * 4);
  std::string error;
  return eng::WritePng(argv[1], w, h, down, &error) ? 0 : 1;
}
