// The physics world on Bullet: trigger contacts seen by the world, a force
// that acts for one step, bodies under gravity, Place, and the character
// mover against walls and ground. Frames of 0.02 s make one physics step each.
#include <gtest/gtest.h>

#include "Probe.h"
#include "engine/world/CharacterMover.h"
#include "engine/world/Collider.h"
#include "engine/core/Engine.h"
#include "engine/world/PhysicsWorld.h"
#include "engine/world/Rigidbody.h"
#include "engine/world/WorldSystems.h"
#include "../support/TestEngine.h"

namespace eng::testutil {
namespace {

using V = std::vector<std::string>;
constexpr float kDt = PhysicsWorld::kStep;

class Physics : public ::testing::Test {
 protected:
  void SetUp() override {
    AddWorldSystems(e());
    Trace().clear();
    Solid("ground", {0, -0.5f, 0}, {60, 1, 60});
  }
  Engine& e() { return *t.engine; }
  Collider& Box(const std::string& name, glm::vec3 pos, glm::vec3 size) {
    Object& o = e().CreateObject(name);
    o.localPosition = pos;
    auto* c = o.AddBehaviour<Collider>();
    c->size = size;
    return *c;
  }
  Object& Solid(const std::string& name, glm::vec3 pos, glm::vec3 size) { return Box(name, pos, size).object(); }
  Object& Trigger(const std::string& name, glm::vec3 pos, glm::vec3 size) {
    Collider& c = Box(name, pos, size);
    c.isTrigger = true;
    c.object().AddBehaviour<Probe>()->id = name;
    return c.object();
  }
  // An upright capsule 2 m tall with its feet at the object's origin.
  CharacterMover& Walker(const std::string& name, glm::vec3 feet) {
    Object& o = e().CreateObject(name);
    o.localPosition = feet;
    auto* m = o.AddBehaviour<CharacterMover>();
    m->center = {0, 1, 0};
    o.AddBehaviour<Probe>()->id = name;
    return *m;
  }
  Rigidbody& Ball(glm::vec3 pos, float mass) {
    Object& o = e().CreateObject("ball");
    o.localPosition = pos;
    auto* c = o.AddBehaviour<Collider>();
    c->shape = "sphere";
    c->radius = 0.5f;
    auto* rb = o.AddBehaviour<Rigidbody>();
    rb->mass = mass;
    return *rb;
  }
  V Contacts() {
    V out;
    for (auto& line : std::exchange(Trace(), {}))
      if (line.rfind("enter:", 0) == 0 || line.rfind("exit:", 0) == 0) out.push_back(line);
    return out;
  }
  // Walks `m` along x in steps of `dx` for `frames` frames, gathering contacts.
  V WalkX(CharacterMover& m, float dx, int frames) {
    V all;
    for (int i = 0; i < frames; ++i) {
      m.Move({dx, 0, 0});
      t.Frames(1, kDt);
      for (auto& c : Contacts()) all.push_back(c);
    }
    return all;
  }

  TestEngine t;
};

TEST_F(Physics, WalkingThroughATriggerEntersThenExitsOnceEach) {
  Trigger("bin", {5, 1, 0}, {2, 2, 2});
  CharacterMover& m = Walker("player", {0, 0, 0});
  t.Frames(1, kDt);
  EXPECT_EQ(WalkX(m, 0.1f, 40), (V{"enter:bin:player", "enter:player:bin"}));
  EXPECT_EQ(WalkX(m, 0.1f, 60), (V{"exit:bin:player", "exit:player:bin"}));
}

TEST_F(Physics, LeavingOneTriggerForAnOverlappingOneEndsTheOldFirst) {
  Trigger("a", {2, 1, 0}, {2, 2, 2});
  Trigger("b", {4.2f, 1, 0}, {2, 2, 2});
  CharacterMover& m = Walker("player", {0, 0, 0});
  t.Frames(1, kDt);
  m.Move({2, 0, 0});
  t.Frames(1, kDt);
  EXPECT_EQ(Contacts(), (V{"enter:a:player", "enter:player:a"}));
  m.Move({2.5f, 0, 0});  // out of a and into b within one step
  t.Frames(1, kDt);
  EXPECT_EQ(Contacts(), (V{"exit:a:player", "exit:player:a", "enter:b:player", "enter:player:b"}));
}

TEST_F(Physics, DestroyingOrHidingAnOccupiedTriggerExitsOnce) {
  Object& bin = Trigger("bin", {0, 1, 0}, {2, 2, 2});
  Trigger("can", {0, 1, 0}, {2, 2, 2});
  Walker("player", {0, 0, 0});
  t.Frames(2, kDt);
  Contacts();
  e().Destroy(bin);
  t.Frames(1, kDt);
  EXPECT_EQ(Contacts(), (V{"exit:bin:player", "exit:player:bin"}));
  Object& can = *e().Root("can");
  can.SetActive(false);
  EXPECT_EQ(Contacts(), (V{"exit:can:player", "exit:player:can"}));
  t.Frames(3, kDt);
  EXPECT_EQ(Contacts(), V{});
  // Shown again while the player still stands in it: a new contact.
  can.SetActive(true);
  t.Frames(2, kDt);
  EXPECT_EQ(Contacts(), (V{"enter:can:player", "enter:player:can"}));
}

TEST_F(Physics, SceneryAndRestingTriggersMakeNoContacts) {
  // Triggers meet bodies and movers; two that stand still do not meet, nor
  // does a trigger and plain scenery.
  Trigger("a", {0, 1, 0}, {2, 2, 2});
  Trigger("b", {0.5f, 1, 0}, {2, 2, 2});
  Solid("crate", {0, 1, 0}, {1, 1, 1});
  t.Frames(5, kDt);
  EXPECT_EQ(Contacts(), V{});
}

TEST_F(Physics, MovedSceneryAndTriggersAreMetWhereTheyNowStand) {
  // Still pieces keep their bounds between steps; moving their objects
  // moves what the world sees of them.
  Object& wall = Solid("wall", {20, 2, 0}, {1, 4, 20});
  Object& bin = Trigger("bin", {-10, 1, 0}, {2, 2, 2});
  CharacterMover& m = Walker("player", {0, 0, 0});
  t.Frames(3, kDt);
  EXPECT_EQ(Contacts(), V{});
  bin.localPosition.x = 0;  // carried onto the standing player
  t.Frames(1, kDt);
  EXPECT_EQ(Contacts(), (V{"enter:bin:player", "enter:player:bin"}));
  wall.localPosition.x = 3;  // its face now at x = 2.5
  t.Frames(1, kDt);
  m.Move({10, 0, 0});
  EXPECT_LT(m.object().localPosition.x, 2.0f);
}

TEST_F(Physics, AForceActsForOneStepOnly) {
  Rigidbody& rb = Ball({0, 20, 0}, 2);
  t.Frames(1, kDt);
  rb.AddForce({0, 50, 50});
  t.Frames(1, kDt);
  // One step of (50 - 2 g) upwards and 50 forwards on 2 kg, not an impulse.
  EXPECT_NEAR(rb.velocity().z, 50.0f / 2 * kDt, 1e-4);
  EXPECT_NEAR(rb.velocity().y, (50.0f / 2 - 9.81f) * kDt - 9.81f * kDt, 1e-3);
  t.Frames(10, kDt);
  EXPECT_NEAR(rb.velocity().z, 0.5f, 1e-4);  // no further push
}

TEST_F(Physics, ABodyFallsOntoTheGroundAndPlaceStopsIt) {
  Rigidbody& rb = Ball({0, 3, 0}, 1);
  t.Frames(150, kDt);
  EXPECT_NEAR(rb.object().localPosition.y, 0.5f, 0.05f);
  EXPECT_NEAR(rb.velocity().y, 0, 0.05f);
  e().Place(rb.object(), {4, 10, 0});
  t.Frames(2, kDt);
  EXPECT_NEAR(rb.object().localPosition.x, 4, 1e-5);
  // Falling from rest for two steps, not carrying on with an old velocity.
  EXPECT_NEAR(rb.velocity().y, -2 * 9.81f * kDt, 1e-3);
}

TEST_F(Physics, TheClockStandsStillAtTimeScaleZero) {
  Rigidbody& rb = Ball({0, 5, 0}, 1);
  t.Frames(1, kDt);
  float y = rb.object().localPosition.y;
  e().SetTimeScale(0);
  t.Frames(20, kDt);
  EXPECT_EQ(rb.object().localPosition.y, y);
}

TEST_F(Physics, MoverStopsAtAWallAndSlidesAlongIt) {
  Solid("wall", {3, 2, 0}, {1, 4, 20});  // its face at x = 2.5
  CharacterMover& m = Walker("player", {0, 0, 0});
  Object& o = m.object();
  t.Frames(1, kDt);
  m.Move({10, 0, 0});  // one long move does not pass through
  EXPECT_LT(o.localPosition.x, 2.0f);
  EXPECT_GT(o.localPosition.x, 1.9f);
  for (int i = 0; i < 20; ++i) m.Move({0.3f, 0, 0.3f});
  EXPECT_LT(o.localPosition.x, 2.0f);
  EXPECT_NEAR(o.localPosition.z, 6, 0.1f);  // the sideways part is kept
}

TEST_F(Physics, MoverFallsToTheGroundAndStandsOnIt) {
  CharacterMover& m = Walker("player", {0, 3, 0});
  Object& o = m.object();
  t.Frames(1, kDt);
  m.Move({0, -0.5f, 0});
  EXPECT_FALSE(m.isGrounded());
  for (int i = 0; i < 20; ++i) m.Move({0, -0.5f, 0});
  EXPECT_TRUE(m.isGrounded());
  EXPECT_NEAR(o.localPosition.y, 0, 0.03f);
  // Walking with a pull downwards keeps it on the ground.
  for (int i = 0; i < 10; ++i) m.Move({0.2f, -0.05f, 0});
  EXPECT_TRUE(m.isGrounded());
  EXPECT_NEAR(o.localPosition.x, 2, 1e-3);
  EXPECT_NEAR(o.localPosition.y, 0, 0.03f);
}

TEST_F(Physics, MoverClimbsNoWallButWalksUpAGentleRamp) {
  Object& ramp = Solid("ramp", {5, 0, 0}, {6, 0.2f, 4});
  ramp.localRotation = glm::angleAxis(glm::radians(20.0f), glm::vec3(0, 0, 1));
  CharacterMover& m = Walker("player", {0, 0, 0});
  t.Frames(1, kDt);
  for (int i = 0; i < 60; ++i) m.Move({0.1f, -0.05f, 0});
  EXPECT_GT(m.object().localPosition.y, 0.3f);  // up the 20 degree slope
  EXPECT_TRUE(m.isGrounded());
}

}  // namespace
}  // namespace eng::testutil

namespace eng::testutil {
namespace {

TEST_F(Physics, ASphereSweepSeesOnlySceneryAndSkipsThinPieces) {
  Solid("wall", {5, 1, 0}, {1, 2, 4});  // face at x 4.5
  Solid("post", {1.5f, 1, 3}, {0.2f, 4, 0.2f});
  Trigger("mist", {2, 1, 0}, {1, 2, 4});
  Ball({3, 1, 0}, 1).useGravity = false;
  Walker("walker", {3.5f, 0, 0});
  t.Frames(1, kDt);
  auto* w = e().system<PhysicsWorld>();
  auto hit = w->SweepScenery({0, 1, 0}, {10, 1, 0}, 0.5f);
  ASSERT_TRUE(hit);
  EXPECT_NEAR(*hit, 0.4f, 0.01f);  // the sphere's front meets the wall's face
  EXPECT_FALSE(w->SweepScenery({0, 1, 0}, {3.9f, 1, 0}, 0.5f));
  EXPECT_FALSE(w->SweepScenery({0, 3.6f, 0}, {10, 3.6f, 0}, 0.5f));  // over the wall
  // Across the post: met, unless pieces that thin are skipped.
  hit = w->SweepScenery({0, 1, 3}, {10, 1, 3}, 0.5f);
  ASSERT_TRUE(hit);
  EXPECT_NEAR(*hit, 0.09f, 0.01f);
  EXPECT_FALSE(w->SweepScenery({0, 1, 3}, {10, 1, 3}, 0.5f, 1.0f));
}

}  // namespace
}  // namespace eng::testutil
