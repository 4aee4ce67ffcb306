// Telling whether an object or anything above it has moved: bit for bit, so
// that a change a float comparison would miss (0 to -0) or a NaN (never equal
// to itself) does not fool it, and a cached world pose follows every change.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Engine.h"
#include "engine/world/LocalPose.h"
#include "engine/world/PoseCache.h"
#include "../support/TestEngine.h"

namespace eng::testutil {
namespace {

TEST(LocalPose, SameOnlyWhileEveryBitOfThePoseIsAsItWas) {
  struct Case {
    const char* what;
    float scaleY;  // as the pose starts
    std::function<void(Object&)> change;
    bool same;
  };
  const float nan = std::nanf("");
  const Case cases[] = {
      {"untouched", 1, [](Object&) {}, true},
      {"written again with the same values", 1, [](Object& o) { o.localPosition = glm::vec3(1, 2, 3); }, true},
      {"a NaN kept as it was", nan, [](Object&) {}, true},
      {"x moved by the least step", 1, [](Object& o) { o.localPosition.x = std::nextafter(1.0f, 2.0f); }, false},
      {"z from 0 to -0", 1, [](Object& o) { o.localScale.z = -0.0f; }, false},
      {"turned a little", 1, [](Object& o) { o.localRotation.w = std::nextafter(o.localRotation.w, 0.0f); }, false},
      {"the last turn component", 1, [](Object& o) { o.localRotation.z = 1e-30f; }, false},
      {"scale y", 1, [](Object& o) { o.localScale.y = 2; }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestEngine t;
    Object& o = t.engine->CreateObject("o");
    o.localPosition = {1, 2, 3};
    o.localScale = {1, c.scaleY, 0};
    LocalPose before = LocalPose::Of(o);
    c.change(o);
    EXPECT_EQ(before.Same(o), c.same);
  }
}

TEST(PoseCache, FollowsAChangeAnywhereOnTheWayUp) {
  TestEngine t;
  Object& top = t.engine->CreateObject("top");
  Object& middle = t.engine->CreateObject("middle", &top);
  Object& o = t.engine->CreateObject("o", &middle);
  o.localPosition = {0, 0, 1};
  PoseCache cache;
  EXPECT_EQ(cache.Of(o).position, glm::vec3(0, 0, 1));
  top.localPosition = {5, 0, 0};
  EXPECT_EQ(cache.Of(o).position, o.WorldPosition());
  middle.localRotation = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
  EXPECT_EQ(cache.Of(o).position, o.WorldPosition());
  EXPECT_EQ(cache.Of(o).rotation, o.WorldRotation());
  top.localScale = {2, 2, 2};
  EXPECT_EQ(cache.Of(o).position, o.WorldPosition());
  o.SetParent(&top);  // a shorter way up
  EXPECT_EQ(cache.Of(o).position, o.WorldPosition());
}

}  // namespace
}  // namespace eng::testutil
