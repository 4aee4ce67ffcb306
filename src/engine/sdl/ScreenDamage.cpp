/*
 * Works out which pixels a redraw must cover. ScreenRect projects a world box to a pixel
 * rectangle, rounding through Around. JoinRects then cuts a list of such rectangles down to a few,
 * growing them with Join, so its result can cover more than its input but not less.
 */
#include "engine/sdl/ScreenDamage.h"

#include <algorithm>
#include <cmath>
#include <glm/vec4.hpp>

namespace eng {

PixelRect PixelRect::Join(const PixelRect& o) const {
  // An empty side is left out, or its 0,0 corner would stretch the result; JoinRects starts from
  // an empty one.
  if (Area() == 0) return o;
  if (o.Area() == 0) return *this;
  return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
}

PixelRect PixelRect::Around(float left, float bottom, float right, float top, int width, int height) {
  // Clamped while still a float, since a corner near the eye can project too far out for an int.
  auto clampTo = [](float v, int limit) { return int(std::clamp(v, 0.0f, float(limit))); };
  // A span from 10.3 to 12.2 gives 9 and 14, so pixels 9 to 13.
  return {clampTo(std::floor(left) - 1, width), clampTo(std::floor(bottom) - 1, height),
          clampTo(std::ceil(right) + 1, width), clampTo(std::ceil(top) + 1, height)};
}

PixelRect ScreenRect(const glm::mat4& viewProj, glm::vec3 lo, glm::vec3 hi, int width, int height) {
  const PixelRect whole{0, 0, width, height};
  float left = INFINITY, bottom = INFINITY, right = -INFINITY, top = -INFINITY;
  for (int i = 0; i < 8; ++i) {
    glm::vec3 corner(i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z);
    glm::vec4 c = viewProj * glm::vec4(corner, 1);
    if (!(c.w > 1e-6f)) return whole;  // at or behind the eye: its picture can reach anywhere
    float x = (c.x / c.w * 0.5f + 0.5f) * float(width), y = (c.y / c.w * 0.5f + 0.5f) * float(height);
    left = std::min(left, x), right = std::max(right, x), bottom = std::min(bottom, y), top = std::max(top, y);
  }
  PixelRect r = PixelRect::Around(left, bottom, right, top, width, height);
  return r.Area() ? r : PixelRect{};
}

std::vector<PixelRect> JoinRects(std::vector<PixelRect> rects, size_t most) {
  std::erase_if(rects, [](const PixelRect& r) { return r.Area() == 0; });
  // At least one, as the pair search below needs two rectangles left to join.
  most = std::max<size_t>(most, 1);
  // Overlapping ones first (the pieces of one person), which is cheap and
  // leaves few; the search for the best pair is only for those.
  for (bool joined = true; joined;) {
    joined = false;
    for (size_t i = 0; i < rects.size(); ++i)
      for (size_t j = i + 1; j < rects.size();)
        if (rects[i].Meets(rects[j])) {
          rects[i] = rects[i].Join(rects[j]);
          // The last one fills the gap and is tested next, so j stays. A grown rectangle may now
          // meet ones already passed, hence another round.
          rects[j] = rects.back();
          rects.pop_back();
          joined = true;
        } else {
          ++j;
        }
  }
  constexpr size_t kSearched = 48;
  if (rects.size() > kSearched) {
    PixelRect all;
    for (const PixelRect& r : rects) all = all.Join(r);
    return {all};
  }
  while (rects.size() > most) {
    size_t a = 0, b = 1;
    long long best = -1;
    for (size_t i = 0; i < rects.size(); ++i)
      for (size_t j = i + 1; j < rects.size(); ++j) {
        // Two 10x10 squares side by side with a gap of 10 join to 30x10, adding 100.
        long long added = rects[i].Join(rects[j]).Area() - rects[i].Area() - rects[j].Area();
        if (best < 0 || added < best) best = added, a = i, b = j;
      }
    rects[a] = rects[a].Join(rects[b]);
    rects.erase(rects.begin() + long(b));
  }
  return rects;
}

}  // namespace eng
