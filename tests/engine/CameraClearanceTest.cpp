// The camera clearance: the eye stays in front of scenery between it and the
// target's head (never inside it, also while the scenery closes in), eases
// back out once the way is clear, passes small pieces by and fades what small
// still blocks the view, a character whole.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/core/Engine.h"
#include "engine/world/Animator.h"
#include "engine/world/CameraClearance.h"
#include "engine/world/Collider.h"
#include "engine/world/MeshRenderer.h"
#include "engine/world/WorldSystems.h"
#include "../support/TestEngine.h"

namespace eng::testutil {
namespace {

constexpr float kDt = 1.0f / 50;

class Clearance : public ::testing::Test {
 protected:
  void SetUp() override {
    AddWorldSystems(e());
    Solid("ground", {0, -0.5f, 0}, {60, 1, 60});
    target = &e().CreateObject("target");
    rig = &e().CreateObject("rig");
    rig->localPosition = {0, 1.5f, -8};  // level with the head, 8 m behind
    eye = &e().CreateObject("eye", rig);
    clearance = eye->AddBehaviour<CameraClearance>();
    clearance->target = target->ref();
  }
  Engine& e() { return *t.engine; }
  Object& Solid(const std::string& name, glm::vec3 pos, glm::vec3 size, bool drawn = false) {
    Object& o = e().CreateObject(name);
    o.localPosition = pos;
    o.AddBehaviour<Collider>()->size = size;
    if (drawn) {
      o.localScale = size;
      o.Get<Collider>()->size = {1, 1, 1};
      o.AddBehaviour<MeshRenderer>();
    }
    return o;
  }
  float EyeZ() const { return eye->WorldPosition().z; }

  TestEngine t;
  Object* target = nullptr;
  Object* rig = nullptr;
  Object* eye = nullptr;
  CameraClearance* clearance = nullptr;
};

TEST_F(Clearance, TheEyeStaysInFrontOfAWallAndEasesBackOut) {
  t.Frames(2, kDt);
  EXPECT_NEAR(EyeZ(), -8, 1e-4);  // a clear view: the eye where the rig wants it
  Object& wall = Solid("wall", {0, 2, -4}, {10, 6, 0.5f});
  t.Frames(1, kDt);
  // In front of the wall's face (z -3.75) by the sphere and the margin, at once.
  EXPECT_GE(EyeZ(), -3.75f + clearance->radius + clearance->margin - 1e-3f);
  EXPECT_LT(EyeZ(), -2.5f);
  wall.SetActive(false);
  t.Frames(1, kDt);
  EXPECT_GT(EyeZ(), -7.5f);  // eased, not thrown back
  t.Frames(150, kDt);
  EXPECT_NEAR(EyeZ(), -8, 1e-3);
}

TEST_F(Clearance, ABackingCameraIsNeverInsideTheWallAndEasesInAhead) {
  Solid("wall", {0, 2, -9}, {10, 6, 0.5f});  // face at z -8.75
  rig->localPosition.z = -4;
  t.Frames(30, kDt);
  EXPECT_NEAR(EyeZ(), -4, 1e-3);
  float easedAhead = false;
  for (int i = 0; i < 60; ++i) {  // the rig backs through the wall
    rig->localPosition.z -= 0.1f;
    t.Frames(1, kDt);
    EXPECT_GE(EyeZ(), -8.75f + clearance->radius) << "frame " << i;
    if (rig->localPosition.z > -8.75f + clearance->radius && EyeZ() > rig->localPosition.z + 0.05f) easedAhead = true;
  }
  EXPECT_TRUE(easedAhead);  // drawn in before the wall reached the eye
}

TEST_F(Clearance, SmallPiecesArePassedByAndFadedWhileTheyBlock) {
  Object& post = Solid("post", {0, 2.5f, -4}, {0.2f, 5, 0.2f}, true);
  Object& walker = e().CreateObject("walker");
  walker.localPosition = {0, 0, -6};
  walker.AddBehaviour<Animator>();
  Object& body = e().CreateObject("body", &walker);
  body.localPosition = {0, 1.5f, 0};
  body.localScale = {0.5f, 1, 0.3f};
  body.AddBehaviour<MeshRenderer>();
  Object& arm = e().CreateObject("arm", &walker);
  arm.localPosition = {0.6f, 1, 0};
  auto* armMesh = arm.AddBehaviour<MeshRenderer>();
  Object& house = Solid("house", {6, 3, -4}, {4, 6, 4}, true);
  t.Frames(2, kDt);
  EXPECT_NEAR(EyeZ(), -8, 1e-3);  // the post did not pull the eye in
  EXPECT_LT(post.Get<MeshRenderer>()->fade, 1);
  EXPECT_LT(armMesh->fade, 1);  // off the line of sight, but part of the walker
  EXPECT_EQ(house.Get<MeshRenderer>()->fade, 1);
  EXPECT_EQ(clearance->faded().size(), 2u);
  walker.localPosition.x = 3;
  post.localPosition.x = -3;
  t.Frames(1, kDt);
  EXPECT_EQ(post.Get<MeshRenderer>()->fade, 1);
  EXPECT_EQ(armMesh->fade, 1);
  EXPECT_TRUE(clearance->faded().empty());
}

}  // namespace
}  // namespace eng::testutil
