#include "engine/sdl/Meshes.h"

#include <cmath>
#include <functional>
#include <vector>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/trigonometric.hpp>

namespace eng {

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr int kSides = 12;  // around cylinders, spheres and capsules
constexpr int kRings = 8;   // from pole to pole of a sphere

// Collects faces and gives every face its own vertices with the face
// normal, so that shading is flat; the two triangles of a flat quad share
// its corners, so that each corner is lit once.
struct Faces {
  MeshData* out;
  static bool Collapsed(glm::vec3 n) { return glm::dot(n, n) < 1e-12f; }  // at a pole
  void Corners(std::initializer_list<glm::vec3> corners, glm::vec3 n) {
    for (glm::vec3 p : corners) out->vertices.push_back({p, glm::normalize(n)});
  }
  void Tri(glm::vec3 a, glm::vec3 b, glm::vec3 c) {
    glm::vec3 n = glm::cross(b - a, c - a);
    if (Collapsed(n)) return;
    const auto first = uint16_t(out->vertices.size());
    Corners({a, b, c}, n);
    out->indices.insert(out->indices.end(), {first, uint16_t(first + 1), uint16_t(first + 2)});
  }
  void Quad(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d) {  // a b c d counter-clockwise, flat
    glm::vec3 n = glm::cross(b - a, c - a);
    if (Collapsed(n) || Collapsed(glm::cross(c - a, d - a))) {
      Tri(a, b, c);
      Tri(a, c, d);
      return;
    }
    const auto first = uint16_t(out->vertices.size());
    Corners({a, b, c, d}, n);
    out->indices.insert(out->indices.end(), {first, uint16_t(first + 1), uint16_t(first + 2), first,
                                             uint16_t(first + 2), uint16_t(first + 3)});
  }
  // A flat polygon: triangles from `centre` to each two points of `rim` (counter-clockwise), all
  // sharing the centre and the corners.
  void Fan(glm::vec3 centre, const std::vector<glm::vec3>& rim) {
    const glm::vec3 n = glm::cross(rim[0] - centre, rim[1] - centre);
    const auto first = uint16_t(out->vertices.size());
    out->vertices.push_back({centre, glm::normalize(n)});
    for (glm::vec3 p : rim) out->vertices.push_back({p, glm::normalize(n)});
    for (size_t i = 0; i + 1 < rim.size(); ++i)
      out->indices.insert(out->indices.end(), {first, uint16_t(first + 1 + i), uint16_t(first + 2 + i)});
  }
};

void Box(Faces& f) {
  const float h = 0.5f;
  glm::vec3 p[8];
  for (int i = 0; i < 8; ++i) p[i] = {i & 1 ? h : -h, i & 2 ? h : -h, i & 4 ? h : -h};
  f.Quad(p[1], p[3], p[7], p[5]);  // +x
  f.Quad(p[0], p[4], p[6], p[2]);  // -x
  f.Quad(p[2], p[6], p[7], p[3]);  // +y
  f.Quad(p[0], p[1], p[5], p[4]);  // -y
  f.Quad(p[4], p[5], p[7], p[6]);  // +z
  f.Quad(p[0], p[2], p[3], p[1]);  // -z
}

void Plane(Faces& f) { f.Quad({-0.5f, 0, -0.5f}, {-0.5f, 0, 0.5f}, {0.5f, 0, 0.5f}, {0.5f, 0, -0.5f}); }

glm::vec3 Around(int side, float radius, float y) {
  float a = 2 * kPi * side / kSides;
  return {radius * std::cos(a), y, -radius * std::sin(a)};
}

void Cylinder(Faces& f) {
  std::vector<glm::vec3> top, bottom;
  for (int s = 0; s < kSides; ++s)
    f.Quad(Around(s, 0.5f, -0.5f), Around(s + 1, 0.5f, -0.5f), Around(s + 1, 0.5f, 0.5f), Around(s, 0.5f, 0.5f));
  for (int s = 0; s <= kSides; ++s) {
    top.push_back(Around(s, 0.5f, 0.5f));
    bottom.push_back(Around(kSides - s, 0.5f, -0.5f));  // counter-clockwise seen from below
  }
  f.Fan({0, 0.5f, 0}, top);
  f.Fan({0, -0.5f, 0}, bottom);
}

// A body of revolution around y, ring r at height y(r) with radius w(r),
// from the bottom pole (r = 0) to the top pole (r = rings).
void Revolve(Faces& f, int rings, const std::function<glm::vec2(int)>& ringAt) {
  for (int r = 0; r < rings; ++r) {
    glm::vec2 lo = ringAt(r), hi = ringAt(r + 1);
    for (int s = 0; s < kSides; ++s)
      f.Quad(Around(s, lo.x, lo.y), Around(s + 1, lo.x, lo.y), Around(s + 1, hi.x, hi.y), Around(s, hi.x, hi.y));
  }
}

glm::vec2 SphereRing(int r, int rings, float radius) {
  float a = kPi * r / rings - kPi / 2;
  return {radius * std::cos(a), radius * std::sin(a)};
}

void Sphere(Faces& f) {
  Revolve(f, kRings, [](int r) { return SphereRing(r, kRings, 0.5f); });
}

// Two half spheres with a straight middle between them.
void Capsule(Faces& f) {
  const int half = kRings / 2;
  Revolve(f, kRings + 1, [](int r) {
    if (r <= half) return SphereRing(r, kRings, 0.5f) - glm::vec2(0, 0.5f);
    return SphereRing(r - 1, kRings, 0.5f) + glm::vec2(0, 0.5f);
  });
}

}  // namespace

bool BuildMesh(std::string_view name, MeshData* out) {
  *out = {};
  Faces f{out};
  if (name == "box") Box(f);
  else if (name == "plane") Plane(f);
  else if (name == "cylinder") Cylinder(f);
  else if (name == "sphere") Sphere(f);
  else if (name == "capsule") Capsule(f);
  else return false;
  return true;
}

}  // namespace eng
