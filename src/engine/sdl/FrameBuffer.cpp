/*
 * Makes the GL objects on the first usable Bind and keeps their names from then on, giving them
 * new storage only when the size changes.
 */
#include "engine/sdl/FrameBuffer.h"

namespace eng {

FrameBuffer::~FrameBuffer() {
  if (fbo_) glDeleteFramebuffers(1, &fbo_);
  if (color_) glDeleteRenderbuffers(1, &color_);
  if (depth_) glDeleteRenderbuffers(1, &depth_);
}

bool FrameBuffer::Bind(int width, int height, bool* remade) {
  if (remade) *remade = false;
  // An incomplete frame buffer is final: once failed_ is set, later calls stop here whatever the
  // size.
  if (failed_ || width <= 0 || height <= 0) return false;
  if (fbo_ && width == width_ && height == height_) {
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    return true;
  }
  if (!fbo_) {
    glGenFramebuffers(1, &fbo_);
    glGenRenderbuffers(1, &color_);
    glGenRenderbuffers(1, &depth_);
  }
  glBindRenderbuffer(GL_RENDERBUFFER, color_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
  glBindRenderbuffer(GL_RENDERBUFFER, depth_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
  // Stays bound even when the check below fails, so the caller then has to bind its own target
  // again.
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
  width_ = width;
  height_ = height;
  // New storage has undefined contents: the caller must not draw over it as if the old picture
  // were there.
  if (remade) *remade = true;
  failed_ = glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE;
  return !failed_;
}

}  // namespace eng
