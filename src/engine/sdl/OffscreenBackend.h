#pragma once
#include <EGL/egl.h>

#include <memory>
#include <string>

#include "engine/core/Backend.h"
#include "engine/sdl/FrameBuffer.h"
#include "engine/sdl/FrameRenderer.h"

namespace eng {

// Drawing without a window, for screenshots of headless runs: a surfaceless
// EGL context (Mesa; no display server needed) rendering into a framebuffer
// object the size of the engine's screen. No input and no sound. Registered
// as the "offscreen" front end.
class OffscreenBackend : public Backend {
 public:
  static std::unique_ptr<Backend> Create(const BackendOptions& options, std::string* error);
  ~OffscreenBackend() override;

  bool Pump(Engine&) override { return true; }
  void Render(Engine& engine) override;
  bool Screenshot(Engine& engine, const std::string& pngPath, std::string* error) override;
  std::string Stats() const override { return renderer_->Stats(); }

 private:
  OffscreenBackend() = default;

  EGLDisplay display_ = EGL_NO_DISPLAY;
  EGLContext context_ = EGL_NO_CONTEXT;
  std::unique_ptr<FrameBuffer> target_ = std::make_unique<FrameBuffer>();
  std::unique_ptr<FrameRenderer> renderer_;
};

}  // namespace eng
