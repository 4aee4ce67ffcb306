// What the scene renderer draws each mesh as: kept from frame to frame, yet
// always what working it out afresh gives, and culled by the view only when
// no part of it can show.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/sdl/LitShapes.h"
#include "engine/sdl/ViewVolume.h"

namespace eng {
namespace {

bool SameShapes(const LitShapes::Shapes& a, const LitShapes::Shapes& b) {
  return a.mesh == b.mesh && a.list.size() == b.list.size() &&
         (a.list.empty() || std::memcmp(a.list.data(), b.list.data(), a.list.size() * sizeof a.list[0]) == 0);
}

TEST(LitShapes, KeptShapesFollowTheMeshAndTheLamps) {
  struct Scene {
    std::string mesh = "plane";
    glm::mat4 world = glm::scale(glm::translate(glm::mat4(1), {0, 0, 20}), {10, 1, 40});
    bool solid = true;
    std::vector<PointLightSpot> lamps{{{0, 3, 10}, 6}};
  };
  struct Case {
    const char* what;
    std::function<void(Scene&)> change;
  };
  const Case cases[] = {
      {"nothing changes", [](Scene&) {}},
      {"moved", [](Scene& s) { s.world = glm::translate(s.world, {0, 0, 0.1f}); }},
      {"a lamp moved", [](Scene& s) { s.lamps[0].position.z = 30; }},
      {"a lamp added", [](Scene& s) { s.lamps.push_back({{2, 3, 25}, 6}); }},
      {"the lamps gone", [](Scene& s) { s.lamps.clear(); }},
      {"see-through", [](Scene& s) { s.solid = false; }},
      {"a box now", [](Scene& s) { s.mesh = "box"; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Scene scene;
    LitShapes kept;
    const int key = 0;
    kept.Begin(scene.lamps);
    kept.Of(&key, scene.mesh, scene.world, scene.solid);
    kept.End();
    c.change(scene);
    kept.Begin(scene.lamps);
    const LitShapes::Shapes& now = kept.Of(&key, scene.mesh, scene.world, scene.solid);
    LitShapes fresh;
    fresh.Begin(scene.lamps);
    EXPECT_TRUE(SameShapes(now, fresh.Of(&key, scene.mesh, scene.world, scene.solid)));
    kept.End();
  }
  // The street with its lamp goes out in pieces; without lamps, whole.
  LitShapes shapes;
  const int key = 0;
  Scene lit;
  shapes.Begin(lit.lamps);
  EXPECT_GT(shapes.Of(&key, lit.mesh, lit.world, true).list.size(), 4u);
  shapes.Begin({});
  EXPECT_EQ(shapes.Of(&key, lit.mesh, lit.world, true).list.size(), 1u);
}

TEST(ViewVolume, OnlyWhatLiesWhollyOutsideTheViewIsLeftOut) {
  // Looking down -z from the origin, 90 degrees across, from 0.5 to 100.
  glm::mat4 viewProj = glm::perspective(glm::radians(90.0f), 1.0f, 0.5f, 100.0f);
  struct Case {
    const char* what;
    glm::vec3 lo, hi;
    bool out;
  };
  const Case cases[] = {
      {"ahead", {-1, -1, -11}, {1, 1, -9}, false},
      {"behind", {-1, -1, 9}, {1, 1, 11}, true},
      {"far to the left", {-30, -1, -11}, {-20, 1, -9}, true},
      {"above", {-1, 20, -11}, {1, 30, -9}, true},
      {"past the far plane", {-1, -1, -130}, {1, 1, -110}, true},
      {"across the near plane", {-1, -1, -1}, {1, 1, 1}, false},
      {"round the eye", {-200, -200, -200}, {200, 200, 200}, false},
      {"a corner in view only", {0.5f, 0.5f, -5}, {30, 30, -4}, false},
      {"to the left, reaching behind the eye", {-30, -1, -2}, {-3, 1, 5}, true},
  };
  for (const Case& c : cases) EXPECT_EQ(OutOfView(viewProj, c.lo, c.hi), c.out) << c.what;
}

}  // namespace
}  // namespace eng
