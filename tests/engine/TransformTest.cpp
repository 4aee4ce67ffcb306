// Turning objects: about a point, and to face a direction with or without
// an up hint, under a turned parent.
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Engine.h"
#include "../support/TestEngine.h"

namespace eng::testutil {
namespace {

void ExpectNear(glm::vec3 a, glm::vec3 b) { EXPECT_LT(glm::length(a - b), 1e-4f) << a.x << " " << a.y << " " << a.z; }

class Turning : public ::testing::Test {
 protected:
  Object& Child() {
    Object& parent = e().CreateObject("parent");
    parent.localPosition = {5, 0, 0};
    parent.localRotation = glm::angleAxis(glm::radians(40.0f), glm::vec3(0, 1, 0));
    return e().CreateObject("child", &parent);
  }
  Engine& e() { return *t.engine; }
  TestEngine t;
};

TEST_F(Turning, RotateAroundOrbitsPositionAndFacingTogether) {
  Object& o = Child();
  o.SetWorldPosition({0, 0, -4});
  o.SetWorldRotation(glm::quat(1, 0, 0, 0));
  o.RotateAround({0, 0, 0}, {0, 1, 0}, 90);
  ExpectNear(o.WorldPosition(), {-4, 0, 0});
  ExpectNear(o.Forward(), {1, 0, 0});  // still facing the point
  o.RotateAround({0, 0, 0}, {0, 0, 0}, 90);  // no axis: no turn
  ExpectNear(o.WorldPosition(), {-4, 0, 0});
}

TEST_F(Turning, LookAlongFacesTheDirectionWithTheUpHintOrByTheShortestTurn) {
  Object& o = Child();
  o.LookAlong({1, -1, 0});
  ExpectNear(o.Forward(), glm::normalize(glm::vec3(1, -1, 0)));
  EXPECT_NEAR((o.WorldRotation() * glm::vec3(1, 0, 0)).y, 0, 1e-4);  // no roll with +y up
  // No up hint: the shortest turn from the current facing keeps the side axis.
  o.SetWorldRotation(glm::quat(1, 0, 0, 0));
  o.LookAlong({0, 0, -1}, glm::vec3(0));
  ExpectNear(o.Forward(), {0, 0, -1});
  o.SetWorldRotation(glm::quat(1, 0, 0, 0));
  o.LookAlong({1, 0, 0}, glm::vec3(0));
  ExpectNear(o.Forward(), {1, 0, 0});
  ExpectNear(o.WorldRotation() * glm::vec3(0, 1, 0), {0, 1, 0});
  o.LookAlong({0, 1, 0});  // along the hint itself: shortest turn
  ExpectNear(o.Forward(), {0, 1, 0});
  glm::quat before = o.WorldRotation();
  o.LookAlong(glm::vec3(0));  // nowhere: unchanged
  EXPECT_EQ(o.WorldRotation(), before);
}

}  // namespace
}  // namespace eng::testutil
