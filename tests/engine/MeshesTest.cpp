// The built-in meshes: closed, wound counter-clockwise from outside, with
// outward face normals and the documented sizes.
#include <gtest/gtest.h>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <map>
#include <string>
#include <tuple>

#include "engine/sdl/Meshes.h"

namespace eng {
namespace {

struct MeshCase {
  const char* name;
  glm::vec3 min, max;
};

const MeshCase kMeshes[] = {
    {"box", {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
    {"plane", {-0.5f, 0, -0.5f}, {0.5f, 0, 0.5f}},
    {"cylinder", {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
    {"sphere", {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
    {"capsule", {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}},
};

TEST(Meshes, EachHasItsSizeAndFacesOutward) {
  for (const MeshCase& c : kMeshes) {
    SCOPED_TRACE(c.name);
    MeshData m;
    ASSERT_TRUE(BuildMesh(c.name, &m));
    ASSERT_FALSE(m.indices.empty());
    ASSERT_EQ(m.indices.size() % 3, 0u);
    glm::vec3 lo(1e9f), hi(-1e9f);
    for (auto& v : m.vertices) lo = glm::min(lo, v.position), hi = glm::max(hi, v.position);
    for (int a = 0; a < 3; ++a) {
      EXPECT_NEAR(lo[a], c.min[a], 1e-4f);
      EXPECT_NEAR(hi[a], c.max[a], 1e-4f);
    }
    for (size_t i = 0; i < m.indices.size(); i += 3) {
      ASSERT_LT(m.indices[i + 2], m.vertices.size());
      const MeshVertex &a = m.vertices[m.indices[i]], &b = m.vertices[m.indices[i + 1]], &d = m.vertices[m.indices[i + 2]];
      glm::vec3 wound = glm::normalize(glm::cross(b.position - a.position, d.position - a.position));
      EXPECT_GT(glm::dot(wound, a.normal), 0.999f) << "triangle " << i / 3 << " winding disagrees with its normal";
      // All five are convex around the origin: a face looks away from it.
      glm::vec3 centre = (a.position + b.position + d.position) / 3.0f;
      glm::vec3 out = std::string(c.name) == "plane" ? glm::vec3(0, 1, 0) : centre;
      EXPECT_GT(glm::dot(a.normal, out), 0) << "triangle " << i / 3 << " faces inward";
    }
  }
}

TEST(Meshes, ClosedMeshesHaveNoHoles) {
  // Every edge of a closed surface is shared by exactly two triangles, once each way.
  for (const MeshCase& c : kMeshes) {
    if (std::string(c.name) == "plane") continue;
    SCOPED_TRACE(c.name);
    MeshData m;
    BuildMesh(c.name, &m);
    auto key = [](glm::vec3 p) { return glm::ivec3(glm::round(p * 1e4f)); };
    std::map<std::tuple<int, int, int, int, int, int>, int> edges;
    for (size_t i = 0; i < m.indices.size(); i += 3)
      for (int e = 0; e < 3; ++e) {
        glm::ivec3 p = key(m.vertices[m.indices[i + e]].position), q = key(m.vertices[m.indices[i + (e + 1) % 3]].position);
        ++edges[{p.x, p.y, p.z, q.x, q.y, q.z}];
      }
    for (auto& [e, n] : edges) {
      auto [px, py, pz, qx, qy, qz] = e;
      auto back = edges.find({qx, qy, qz, px, py, pz});
      ASSERT_TRUE(back != edges.end()) << "open edge";
      EXPECT_EQ(n, 1);
      EXPECT_EQ(back->second, 1);
    }
  }
}

// The triangles of a flat face share its corners, so each is lit once: a
// quad's four, a cylinder's lid its centre and rim.
TEST(Meshes, TheTrianglesOfAFlatFaceShareItsCorners) {
  const std::tuple<const char*, size_t, size_t> cases[] = {
      {"plane", 4, 6}, {"box", 24, 36}, {"cylinder", 12 * 4 + 2 * (1 + 13), 12 * 6 + 2 * 12 * 3}};
  for (auto [name, vertices, indices] : cases) {
    MeshData m;
    ASSERT_TRUE(BuildMesh(name, &m));
    EXPECT_EQ(m.vertices.size(), vertices) << name;
    EXPECT_EQ(m.indices.size(), indices) << name;
  }
}

TEST(Meshes, UnknownNameIsRefused) {
  MeshData m;
  EXPECT_FALSE(BuildMesh("cube", &m));
  EXPECT_FALSE(BuildMesh("", &m));
  EXPECT_TRUE(m.vertices.empty());
}

}  // namespace
}  // namespace eng
