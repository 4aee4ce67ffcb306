/*
 * Shapes are functions giving a signed distance from a point to an edge, negative inside, in
 * coordinates where the canvas runs from 0 to 1. They combine by plain arithmetic on those
 * distances. Painter samples a shape at pixel centres, turns distance into coverage and blends the
 * colour over what is already there, so later fills cover earlier ones; Done then rounds the float
 * pixels to bytes.
 */
#include "Painter.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace assetgen {

using glm::vec2;
using glm::vec4;

Shape Circle(vec2 c, float r) {
  return [=](vec2 p) { return glm::length(p - c) - r; };
}
Shape Ellipse(vec2 c, vec2 r) {  // close enough to a true distance for soft edges
  return [=](vec2 p) { return (glm::length((p - c) / r) - 1) * std::min(r.x, r.y); };
}
// The box is shrunk by round and the distance then reduced by it, so corners soften while the
// sides stay at half.
Shape Box(vec2 c, vec2 half, float round) {
  return [=](vec2 p) {
    vec2 q = glm::abs(p - c) - half + round;
    return glm::length(glm::max(q, vec2(0))) + std::min(std::max(q.x, q.y), 0.0f) - round;
  };
}
Shape Segment(vec2 a, vec2 b, float r) {
  return [=](vec2 p) {
    vec2 pa = p - a, ba = b - a;
    float h = std::clamp(glm::dot(pa, ba) / glm::dot(ba, ba), 0.0f, 1.0f);
    return glm::length(pa - ba * h) - r;
  };
}
// Takes the largest distance over the edges' lines, so the points must form a convex outline.
// Either winding works: the third point shows which side of the first edge is inside.
Shape Poly(std::vector<vec2> pts) {
  return [pts](vec2 p) {
    float d = -1e9f, sign = 0;
    for (size_t i = 0; i < pts.size(); ++i) {
      vec2 a = pts[i], b = pts[(i + 1) % pts.size()];
      vec2 n = glm::normalize(vec2(b.y - a.y, a.x - b.x));
      if (sign == 0) sign = glm::dot(pts[(i + 2) % pts.size()] - a, n) > 0 ? -1.0f : 1.0f;
      d = std::max(d, sign * glm::dot(p - a, n));
    }
    return d;
  };
}
Shape Union(Shape a, Shape b) {
  return [=](vec2 p) { return std::min(a(p), b(p)); };
}
Shape Cut(Shape a, Shape b) {
  return [=](vec2 p) { return std::max(a(p), -b(p)); };
}
Shape Ring(Shape a, float width) {
  return [=](vec2 p) { return std::abs(a(p)) - width / 2; };
}

vec4 Rgb(unsigned hex, float a) {
  return {((hex >> 16) & 255) / 255.0f, ((hex >> 8) & 255) / 255.0f, (hex & 255) / 255.0f, a};
}
const vec4 kInk = Rgb(0x2a2320);

Painter::Painter(int size) : size_(size), px_(size_t(size) * size, vec4(0)) {}

void Painter::Fill(const Shape& s, vec4 c) {
  // Blocks whose centre lies farther outside than the block's own reach are
  // skipped whole (the shapes never overstate a distance).
  const int block = 8;
  // Half the diagonal of a block, about 5.66 pixels, plus the half pixel by which a soft edge
  // spills outward.
  const float reach = block * 0.7072f + 0.5f;
  for (int by = 0; by < size_; by += block)
    for (int bx = 0; bx < size_; bx += block) {
      if (s(vec2(bx + block / 2.0f, by + block / 2.0f) / float(size_)) * size_ > reach) continue;
      for (int y = by; y < std::min(by + block, size_); ++y)
        for (int x = bx; x < std::min(bx + block, size_); ++x) {
          vec2 p((x + 0.5f) / size_, (y + 0.5f) / size_);
          // Coverage fades across one pixel: half at the edge itself, full from half a pixel
          // inside, none from half a pixel outside.
          float cover = std::clamp(0.5f - s(p) * size_, 0.0f, 1.0f);
          if (cover > 0) Blend(px_[size_t(y) * size_ + x], c, cover * c.a);
        }
    }
}

// The ink goes down first as the shape grown by outline, a fraction of the canvas, so the colour
// on top leaves only a rim showing.
void Painter::Inked(const Shape& s, vec4 c, float outline) {
  Fill([&](vec2 p) { return s(p) - outline; }, kInk);
  Fill(s, c);
}

Picture Painter::Done(int border) const {
  Picture img{size_, size_, border, {}};
  img.rgba.reserve(px_.size() * 4);
  for (vec4 c : px_)
    for (int i = 0; i < 4; ++i) img.rgba.push_back(uint8_t(std::lround(std::clamp(c[i], 0.0f, 1.0f) * 255)));
  return img;
}

// Colours are stored without alpha multiplied in, hence the division by outA; the early return
// keeps it from dividing by zero.
void Painter::Blend(vec4& dst, vec4 src, float a) {
  float outA = a + dst.a * (1 - a);
  if (outA <= 0) return;
  vec4 rgb = (src * a + dst * dst.a * (1 - a)) / outA;
  dst = vec4(rgb.r, rgb.g, rgb.b, outA);
}

}  // namespace assetgen
