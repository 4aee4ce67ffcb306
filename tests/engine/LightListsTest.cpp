// Which lamps reach which piece of the scene: the nearest few by distance
// to a box, and large lit surfaces cut into pieces that still cover exactly
// the surface, with the lamps that reach each piece.
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/sdl/LightLists.h"

namespace eng {
namespace {

TEST(LightLists, TheNearestLightsThatReachABoxComeFirst) {
  const glm::vec3 lo(0), hi(2, 1, 2);
  struct Case {
    const char* what;
    std::vector<PointLightSpot> lights;
    glm::vec4 expected;
    int reach;
  };
  const Case cases[] = {
      {"no lights", {}, glm::vec4(-1), 0},
      {"just out of range", {{{5, 0.5f, 1}, 3}}, glm::vec4(-1), 0},
      {"inside the box", {{{1, 0.5f, 1}, 0.5f}}, {0, -1, -1, -1}, 1},
      {"nearest first", {{{4, 0.5f, 1}, 3}, {{1, 2, 1}, 3}, {{-9, 0, 0}, 3}}, {1, 0, -1, -1}, 2},
      {"the farthest drops out",
       {{{6, 0, 0}, 5}, {{3, 0, 0}, 5}, {{5, 0, 0}, 5}, {{2.5f, 0, 0}, 5}, {{4, 0, 0}, 5}, {{-0.25f, 0, 0}, 5}},
       {5, 3, 1, 4},
       6},
  };
  for (const Case& c : cases) {
    int reach = -1;
    EXPECT_EQ(LightsReaching(c.lights, lo, hi, &reach), c.expected) << c.what;
    EXPECT_EQ(reach, c.reach) << c.what;
  }
}

TEST(LightLists, AWorldBoxFollowsScaleAndTurn) {
  glm::mat4 m = glm::rotate(glm::translate(glm::mat4(1), {10, 0, 0}), glm::radians(90.0f), {0, 1, 0});
  m = glm::scale(m, {4, 2, 1});
  glm::vec3 lo, hi;
  WorldBox(m, glm::vec3(0.5f), &lo, &hi);
  EXPECT_NEAR(lo.x, 9.5f, 1e-5f);
  EXPECT_NEAR(hi.x, 10.5f, 1e-5f);
  EXPECT_NEAR(lo.z, -2, 1e-5f);
  EXPECT_NEAR(hi.z, 2, 1e-5f);
  EXPECT_NEAR(hi.y - lo.y, 2, 1e-5f);
}

// The corners of a plane piece in world units.
void Bounds(const glm::mat4& m, glm::vec2* lo, glm::vec2* hi) {
  glm::vec3 a(m * glm::vec4(-0.5f, 0, -0.5f, 1)), b(m * glm::vec4(0.5f, 0, 0.5f, 1));
  *lo = glm::min(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z));
  *hi = glm::max(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z));
}

TEST(LightLists, ALongStreetIsCutOnlyWhereALampReachesIt) {
  // A street 10 wide and 100 long, one lamp over its near end.
  glm::mat4 street = glm::scale(glm::translate(glm::mat4(1), {0, 0, 50}), {10, 1, 100});
  std::vector<PointLightSpot> lamp{{{0, 3, 2}, 6}};
  ASSERT_TRUE(WorthCutting(street, {0.5f, 0, 0.5f}, lamp, 3));
  std::vector<LitPiece> pieces;
  CutForLights(street, lamp, 3, 0.01f, &pieces);
  ASSERT_GT(pieces.size(), 4u);
  ASSERT_LT(pieces.size(), 100u);  // the unlit far end stays in a few large pieces
  float area = 0;
  glm::vec2 all_lo(1e9f), all_hi(-1e9f);
  for (const LitPiece& p : pieces) {
    glm::vec2 lo, hi;
    Bounds(p.model, &lo, &hi);
    all_lo = glm::min(all_lo, lo);
    all_hi = glm::max(all_hi, hi);
    area += (hi.x - lo.x) * (hi.y - lo.y);
    bool lit = p.lights.x >= 0;
    // A lit piece is small, and carries the lamp exactly when the lamp reaches it.
    if (lit) {
      EXPECT_LE(std::max(hi.x - lo.x, hi.y - lo.y), 3.02f);
    }
    glm::vec3 box_lo(lo.x, 0, lo.y), box_hi(hi.x, 0, hi.y);
    EXPECT_EQ(lit, LightsReaching(lamp, box_lo, box_hi).x >= 0);
  }
  // Together they cover the street, edges where they were, overlapping only a little.
  EXPECT_NEAR(all_lo.x, -5, 1e-3f);
  EXPECT_NEAR(all_hi.x, 5, 1e-3f);
  EXPECT_NEAR(all_lo.y, 0, 1e-3f);
  EXPECT_NEAR(all_hi.y, 100, 1e-3f);
  EXPECT_GE(area, 1000);
  EXPECT_LT(area, 1000 * 1.02f);
}

TEST(LightLists, AnUnlitPlaneStaysWhole) {
  glm::mat4 street = glm::scale(glm::mat4(1), {10, 1, 100});
  std::vector<PointLightSpot> far{{{0, 3, 500}, 6}};
  EXPECT_FALSE(WorthCutting(street, {0.5f, 0, 0.5f}, far, 3));
  std::vector<LitPiece> pieces;
  CutForLights(street, far, 3, 0.01f, &pieces);
  ASSERT_EQ(pieces.size(), 1u);
  EXPECT_EQ(pieces[0].model, street);
  EXPECT_EQ(pieces[0].lights, glm::vec4(-1));
}

TEST(LightLists, BoxFacesLieOnTheBoxAndFaceOut) {
  glm::mat4 box = glm::scale(glm::translate(glm::mat4(1), {1, 2, 3}), {2, 4, 6});
  const glm::vec3 centre(1, 2, 3), half(1, 2, 3);
  int seen[3][2] = {};
  for (const glm::mat4& face : BoxFaces(box)) {
    glm::vec3 at(face * glm::vec4(0, 0, 0, 1));
    glm::vec3 out = glm::normalize(glm::transpose(glm::inverse(glm::mat3(face))) * glm::vec3(0, 1, 0));
    glm::vec3 offset = (at - centre) / half;  // a unit step out along the face's own axis
    EXPECT_NEAR(glm::length(offset), 1, 1e-5f);
    EXPECT_GT(glm::dot(out, offset), 0.999f);
    int axis = std::abs(offset.x) > 0.5f ? 0 : std::abs(offset.y) > 0.5f ? 1 : 2;
    ++seen[axis][offset[axis] > 0];
    // The face spans the box across its other two axes.
    glm::vec3 corner(face * glm::vec4(0.5f, 0, 0.5f, 1));
    for (int a = 0; a < 3; ++a)
      if (a != axis) {
        EXPECT_NEAR(std::abs(corner[a] - centre[a]), half[a], 1e-4f);
      }
  }
  for (auto& axis : seen) EXPECT_EQ(axis[0] + axis[1] * 10, 11);
}

}  // namespace
}  // namespace eng
