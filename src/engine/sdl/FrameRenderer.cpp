/*
 * Prepares scene and interface, decides whether the picture changed, and draws either the changed
 * rectangles or the whole screen. Render chooses where that lands: straight in the target if it
 * keeps its pixels, else in kept_, which is then copied out. holds_ links the two steps:
 * DrawChanges may patch only while it is true, so whatever loses the old picture has to clear it
 * first.
 */
#include "engine/sdl/FrameRenderer.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <fmt/format.h>

#include "engine/core/Engine.h"

namespace eng {

std::unique_ptr<FrameRenderer> FrameRenderer::Create(const std::string& assetsRoot,
                                                     std::unique_ptr<PicturePrefetch> firstPictures,
                                                     std::string* error) {
  std::unique_ptr<FrameRenderer> r(new FrameRenderer);
  r->ui_.ReadAhead(std::move(firstPictures));
  if (!r->scene_.Init(error) || !r->ui_.Init(assetsRoot + "/" + kUiFont, assetsRoot + "/" + kTitleFont, error))
    return nullptr;
  return r;
}

bool FrameRenderer::Render(Engine& engine, const UiInputState& input, bool always) {
  auto start = std::chrono::steady_clock::now();
  stats_ = {};
  const ScreenSize& screen = engine.screen();
  // Both halves are prepared every frame, so that each remembers this one.
  bool sceneChanged = scene_.Prepare(engine, screen.width, screen.height);
  bool uiChanged = ui_.Prepare(engine, input, stats_);
  const bool resized = screen.width != drawn_.width || screen.height != drawn_.height;
  bool draw = always || sceneChanged || uiChanged || resized;
  pixelsDrawn_ = 0;
  drawnRects_.clear();
  if (draw) {
    GLint target = 0;
    // The target is whatever the caller has bound; it is noted here because kept_.Bind replaces
    // the binding.
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
    glViewport(0, 0, screen.width, screen.height);
    bool remade = false;
    if (targetKeeps_) {
      DrawChanges(screen, resized, uiChanged);
    } else if (kept_.Bind(screen.width, screen.height, &remade)) {
      // A remade buffer has lost the last frame, so this one must be drawn whole.
      holds_ = holds_ && !remade;
      DrawChanges(screen, resized, uiChanged);
      glBindFramebuffer(GL_READ_FRAMEBUFFER, kept_.id());
      glBindFramebuffer(GL_DRAW_FRAMEBUFFER, GLuint(target));
      // Copied whole even after a patch, as this target is not known to hold the rest of the
      // picture.
      glBlitFramebuffer(0, 0, screen.width, screen.height, 0, 0, screen.width, screen.height, GL_COLOR_BUFFER_BIT,
                        GL_NEAREST);
      // Joins the read and draw bindings again, so that ReadPixels reads the target and not kept_.
      glBindFramebuffer(GL_FRAMEBUFFER, GLuint(target));
    } else {  // straight onto the target, whole
      glBindFramebuffer(GL_FRAMEBUFFER, GLuint(target));
      // Cleared before drawing because nothing promises that the target still shows the last
      // frame.
      holds_ = false;
      DrawChanges(screen, resized, uiChanged);
    }
    drawn_ = screen;
  }
  frameMs_ = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  return draw;
}

void FrameRenderer::DrawChanges(const ScreenSize& screen, bool resized, bool uiChanged) {
  const PixelRect whole{0, 0, screen.width, screen.height};
  // The interface is asked for its damage only when it changed. A false from either Damage gives
  // up patching, and the rectangles gathered so far are replaced by the whole screen.
  bool patch = holds_ && !resized && scene_.Damage(&drawnRects_) && (!uiChanged || ui_.Damage(&drawnRects_));
  holds_ = true;
  long long area = 0;
  if (patch) {
    drawnRects_ = JoinRects(std::move(drawnRects_), kPatches);
    for (const PixelRect& r : drawnRects_) area += r.Area();
  }
  // Drawing most of the frame in pieces costs more than drawing it whole.
  if (!patch || area * 2 > whole.Area()) {
    // At 1280x720 (921600 pixels) patches of 460800 pixels together are still drawn as patches;
    // one pixel more leads here.
    scene_.Submit(stats_);
    ui_.Submit(stats_);
    drawnRects_ = {whole};
    pixelsDrawn_ = whole.Area();
    return;
  }
  glEnable(GL_SCISSOR_TEST);
  for (const PixelRect& r : drawnRects_) {
    glScissor(r.x0, r.y0, r.x1 - r.x0, r.y1 - r.y0);
    // The scene is told the rectangle, while the interface is submitted in full each time and cut
    // only by the scissor.
    scene_.Submit(stats_, &r);
    ui_.Submit(stats_);
  }
  glDisable(GL_SCISSOR_TEST);
  pixelsDrawn_ = area;
}

std::vector<uint8_t> FrameRenderer::ReadPixels(int width, int height) const {
  std::vector<uint8_t> px(size_t(width) * height * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
  // GL's rows go up from the bottom: turned over in place.
  const size_t row = size_t(width) * 4;
  // With an odd height the middle row stays put: of 5 rows, 0 swaps with 4 and 1 with 3.
  for (int y = 0; y < height / 2; ++y)
    std::swap_ranges(px.begin() + y * row, px.begin() + (y + 1) * row, px.begin() + (height - 1 - y) * row);
  for (size_t i = 3; i < px.size(); i += 4) px[i] = 255;  // the screen has no see-through parts
  return px;
}

std::string FrameRenderer::Stats() const {
  return fmt::format("frame_ms={:.2f} draw_calls={} texture_uploads={} pixels_drawn={}", frameMs_, stats_.drawCalls,
                     stats_.textureUploads, pixelsDrawn_);
}

}  // namespace eng
