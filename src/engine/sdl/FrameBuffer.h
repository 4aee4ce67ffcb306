#pragma once
#include "engine/sdl/Gl.h"

namespace eng {

// A frame buffer object with a colour and a depth buffer of one size: what
// the off-screen front end draws into, and the picture the renderer keeps
// from frame to frame (a window's own buffer holds nothing once shown).
class FrameBuffer {
 public:
  FrameBuffer() = default;
  FrameBuffer(const FrameBuffer&) = delete;
  FrameBuffer& operator=(const FrameBuffer&) = delete;
  ~FrameBuffer();
  // Binds it for drawing, made anew when the size changed (`remade` says
  // so); false where the context cannot make one.
  bool Bind(int width, int height, bool* remade = nullptr);
  GLuint id() const { return fbo_; }
  int width() const { return width_; }
  int height() const { return height_; }

 private:
  GLuint fbo_ = 0, color_ = 0, depth_ = 0;
  int width_ = 0, height_ = 0;
  bool failed_ = false;
};

}  // namespace eng
