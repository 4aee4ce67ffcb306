#pragma once
#include <cstdint>
#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <vector>

namespace assetgen {

// A picture in RGBA bytes (straight alpha), rows from the top. border > 0
// marks a frame that keeps its pixel size when the picture is stretched.
struct Picture {
  int width = 0, height = 0;
  int border = 0;
  std::vector<uint8_t> rgba;
};

// A signed distance in picture units (0..1 across, y down): negative inside.
using Shape = std::function<float(glm::vec2)>;

Shape Circle(glm::vec2 c, float r);
Shape Ellipse(glm::vec2 c, glm::vec2 r);
Shape Box(glm::vec2 c, glm::vec2 half, float round = 0);
Shape Segment(glm::vec2 a, glm::vec2 b, float r);
Shape Poly(std::vector<glm::vec2> pts);  // convex, corners in either order
Shape Union(Shape a, Shape b);
Shape Cut(Shape a, Shape b);
Shape Ring(Shape a, float width);

glm::vec4 Rgb(unsigned hex, float a = 1);
extern const glm::vec4 kInk;  // outlines

// Paints shapes over each other with soft edges on a square picture.
class Painter {
 public:
  explicit Painter(int size);
  void Fill(const Shape& s, glm::vec4 c);
  // The shape with a dark outline around it, the cartoon look of the icons.
  void Inked(const Shape& s, glm::vec4 c, float outline = 0.035f);
  Picture Done(int border = 0) const;

 private:
  static void Blend(glm::vec4& dst, glm::vec4 src, float a);
  int size_;
  std::vector<glm::vec4> px_;
};

}  // namespace assetgen
