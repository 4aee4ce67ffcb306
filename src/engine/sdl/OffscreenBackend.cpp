#include "engine/sdl/OffscreenBackend.h"

#include <EGL/eglext.h>

#include "engine/core/Engine.h"
#include "engine/sdl/EglDisplay.h"

namespace eng {

namespace {

const bool kRegistered = [] {
  RegisterBackend("offscreen", &OffscreenBackend::Create);
  return true;
}();

}  // namespace

std::unique_ptr<Backend> OffscreenBackend::Create(const BackendOptions& options, std::string* error) {
  // Read while EGL and the renderer start.
  auto firstPictures = std::make_unique<PicturePrefetch>(options.assetsRoot, options.firstScene);
  std::unique_ptr<OffscreenBackend> b(new OffscreenBackend);
  b->display_ = SurfacelessDisplay();
  if (b->display_ == EGL_NO_DISPLAY || !eglInitialize(b->display_, nullptr, nullptr)) {
    *error = "offscreen front end: no EGL display";
    b->display_ = EGL_NO_DISPLAY;
    return nullptr;
  }
  const EGLint attribs[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 3,
                            EGL_CONTEXT_OPENGL_PROFILE_MASK, EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT, EGL_NONE};
  if (eglBindAPI(EGL_OPENGL_API))
    b->context_ = eglCreateContext(b->display_, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attribs);
  if (b->context_ == EGL_NO_CONTEXT ||
      !eglMakeCurrent(b->display_, EGL_NO_SURFACE, EGL_NO_SURFACE, b->context_)) {
    *error = "offscreen front end: no OpenGL 3.3 context without a surface";
    return nullptr;
  }
  b->renderer_ = FrameRenderer::Create(options.assetsRoot, std::move(firstPictures), error);
  if (!b->renderer_) return nullptr;
  b->renderer_->TargetKeepsPixels(true);  // its frame buffer is only ever drawn by the renderer
  b->target_->Bind(options.width, options.height);
  // Each Render makes the context current, so this one may be made on
  // another thread than the one that draws.
  eglMakeCurrent(b->display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  return b;
}

OffscreenBackend::~OffscreenBackend() {
  if (context_ != EGL_NO_CONTEXT) {
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_);
    renderer_.reset();
    target_.reset();
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display_, context_);
  }
  // The display itself stays initialised to the end of the process: later
  // off-screen front ends reuse it, and terminating it unloads Mesa's driver
  // without all of its memory given back.
  eglReleaseThread();
}

void OffscreenBackend::Render(Engine& engine) {
  eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_);
  target_->Bind(engine.screen().width, engine.screen().height);
  renderer_->Render(engine, UiInputState{});
}

bool OffscreenBackend::Screenshot(Engine& engine, const std::string& pngPath, std::string* error) {
  Render(engine);
  const int w = target_->width(), h = target_->height();
  return WritePng(pngPath, w, h, renderer_->ReadPixels(w, h), error);
}

}  // namespace eng
