#pragma once
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <vector>

namespace eng {

// A rectangle of the frame buffer's pixels, GL's way up (row 0 at the
// bottom): x0 <= x < x1, y0 <= y < y1.
struct PixelRect {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  long long Area() const { return x1 > x0 && y1 > y0 ? (long long)(x1 - x0) * (y1 - y0) : 0; }
  bool Meets(const PixelRect& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
  PixelRect Join(const PixelRect& o) const;
  // The whole pixels a span of a `width` x `height` frame touches (GL's way
  // up, in pixels), a pixel more all round, within the frame.
  static PixelRect Around(float left, float bottom, float right, float top, int width, int height);
  bool operator==(const PixelRect&) const = default;
};

// The pixels of a `width` x `height` frame that the world box [lo, hi] can
// cover seen through `viewProj`, a pixel wider all round; the whole frame
// when the box reaches behind the eye. Empty when it lies off the frame.
PixelRect ScreenRect(const glm::mat4& viewProj, glm::vec3 lo, glm::vec3 hi, int width, int height);

// At most `most` rectangles that cover all of `rects` (empty ones dropped),
// joined two at a time, each time the two whose join adds the fewest pixels.
std::vector<PixelRect> JoinRects(std::vector<PixelRect> rects, size_t most);

}  // namespace eng
