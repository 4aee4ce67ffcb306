#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/device/Device.h"
#include "engine/sdl/Gl.h"
#include "engine/sdl/FrameBuffer.h"
#include "engine/sdl/PicturePrefetch.h"
#include "engine/sdl/PngWriter.h"
#include "engine/sdl/SceneRenderer.h"
#include "engine/sdl/UiRenderer.h"

namespace eng {

class Engine;

// One frame on the current GL context and framebuffer: the 3D scene, then
// the user interface over it. Both front ends (window and off screen) draw
// through it, so a screenshot shows what the window shows.
class FrameRenderer {
 public:
  // Null with `error` set when the GL context lacks what the renderer needs.
  // `firstPictures` (may be null): the first scene's, read meanwhile.
  static std::unique_ptr<FrameRenderer> Create(const std::string& assetsRoot,
                                               std::unique_ptr<PicturePrefetch> firstPictures, std::string* error);
  // Draws the frame; unless `always`, only when its picture differs from
  // the last one drawn (same scene, same interface, same size: nothing is
  // drawn and false comes back, so the window can keep showing it).
  bool Render(Engine& engine, const UiInputState& input, bool always = true);
  // Whether the frame buffer drawn into still holds the last frame drawn
  // into it when the next one begins (an off-screen frame buffer, a window
  // shown by copying out of its back buffer). Then a frame draws only what
  // changed straight into it; else it draws into a kept picture and copies
  // that out whole.
  void TargetKeepsPixels(bool keeps) {
    targetKeeps_ = keeps;
    holds_ = false;
  }
  // The pixels (GL's way up) the last frame drew: none when it showed the
  // last one again, the whole screen when it drew everything.
  const std::vector<PixelRect>& drawnRects() const { return drawnRects_; }
  // The pixels of what was just drawn, RGBA rows from the top.
  std::vector<uint8_t> ReadPixels(int width, int height) const;
  // "frame_ms=1.23 draw_calls=17 texture_uploads=0 pixels_drawn=921600" for
  // the last frame (pixels_drawn: of the kept picture drawn again).
  std::string Stats() const;

 private:
  FrameRenderer() = default;
  // Draws the prepared frame over the last one: only the places where the
  // scene changed, when that is all that changed and little of it.
  void DrawChanges(const ScreenSize& screen, bool resized, bool uiChanged);
  // Rectangles drawn again in one frame at most: each draws every batch
  // that reaches it, and a frame stays within 30 draw calls.
  static constexpr size_t kPatches = 2;
  SceneRenderer scene_;
  UiRenderer ui_;
  FrameBuffer kept_;
  bool targetKeeps_ = false;
  bool holds_ = false;  // the picture drawn into (kept or target) is the last frame drawn
  std::vector<PixelRect> drawnRects_;
  long long pixelsDrawn_ = 0;
  RenderStats stats_;
  ScreenSize drawn_{0, 0};  // the size of the last frame drawn
  double frameMs_ = 0;
};

}  // namespace eng
