// The camera clearance: the eye stays in front of scenery between it and the
// target's head (never inside it, also while the scenery closes in), eases
// back out once the way is clear, passes small pieces by and fades what small
// still blocks the view, a character whole, and with a low point set none of
// the target's body is hidden by a character passing in front of it.
#include <gtest/gtest.h>

#include <functional>
#include <glm/geometric.hpp>

#include "engine/core/Engine.h"
#include "engine/world/Animator.h"
#include "engine/world/CameraClearance.h"
#include "engine/world/Collider.h"
#include "engine/world/MeshRenderer.h"
#include "engine/world/PoseRig.h"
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

TEST_F(Clearance, ATightPlaceSwingsTheViewUpOverTheTargetAndBackDown) {
  clearance->liftMax = 50;
  const glm::vec3 head(0, 1.5f, 0);
  t.Frames(2, kDt);
  EXPECT_EQ(clearance->lift(), 0);  // nothing in the way: nothing swings
  // A wall just behind the target, lower than a house: there is room above it.
  Object& wall = Solid("wall", {0, 0.6f, -2}, {10, 3.2f, 0.5f});  // face at z -1.75, top at 2.2
  for (int i = 0; i < 90; ++i) {
    t.Frames(1, kDt);
    glm::vec3 p = eye->WorldPosition();
    // The sphere of the near plane never reaches into the wall.
    glm::vec3 nearest = glm::clamp(p, glm::vec3(-5, -1, -2.25f), glm::vec3(5, 2.2f, -1.75f));
    EXPECT_GE(glm::length(p - nearest), clearance->radius - 1e-3f) << "frame " << i << " at " << p.y << " " << p.z;
    // The head stays where the view had it: straight ahead.
    glm::vec3 forward = eye->WorldRotation() * glm::vec3(0, 0, 1);
    EXPECT_GT(glm::dot(forward, glm::normalize(head - p)), 0.999f) << "frame " << i;
  }
  EXPECT_GT(clearance->lift(), 20);
  EXPECT_GT(eye->WorldPosition().y, 3);        // above the wall, looking down
  EXPECT_GT(clearance->distance(), 4.5f);      // and far enough to see past the target
  EXPECT_LT(eye->WorldPosition().z, -1.75f);   // still behind it, beyond the wall
  wall.SetActive(false);
  t.Frames(1, kDt);
  EXPECT_GT(clearance->lift(), 5);  // eased down, not dropped
  t.Frames(150, kDt);
  EXPECT_EQ(clearance->lift(), 0);
  EXPECT_NEAR(EyeZ(), -8, 1e-3);
  EXPECT_NEAR(eye->WorldPosition().y, 1.5f, 1e-3);
}

// Whether the segment a-b runs through the unit box drawn by `world`,
// sampled every 2 cm.
bool Through(const glm::mat4& world, glm::vec3 a, glm::vec3 b) {
  glm::mat4 inv = glm::inverse(world);
  int steps = int(glm::length(b - a) / 0.02f) + 1;
  for (int i = 0; i <= steps; ++i) {
    glm::vec3 p = glm::vec3(inv * glm::vec4(a + (b - a) * (float(i) / float(steps)), 1));
    if (std::abs(p.x) <= 0.5f && std::abs(p.y) <= 0.5f && std::abs(p.z) <= 0.5f) return true;
  }
  return false;
}

// A blocky person posed by a PoseRig (no Animator): legs, body, head.
Object& Person(Engine& e, const std::string& name, glm::vec3 at) {
  Object& p = e.CreateObject(name);
  p.localPosition = at;
  p.AddBehaviour<PoseRig>();
  struct Part {
    const char* name;
    glm::vec3 at, size;
  } parts[] = {{"leftLeg", {-0.13f, 0.45f, 0}, {0.2f, 0.9f, 0.22f}},
               {"rightLeg", {0.13f, 0.45f, 0}, {0.2f, 0.9f, 0.22f}},
               {"chest", {0, 1.28f, 0}, {0.5f, 0.66f, 0.28f}},
               {"head", {0, 1.81f, 0}, {0.32f, 0.34f, 0.32f}}};
  for (const Part& part : parts) {
    Object& m = e.CreateObject(part.name, &p);
    m.localPosition = part.at;
    m.localScale = part.size;
    m.AddBehaviour<MeshRenderer>();
  }
  return p;
}

TEST_F(Clearance, APersonWalkingAcrossTheViewNeverHidesAnyOfTheTarget) {
  rig->localPosition = {0, 2.5f, -6};
  clearance->height = 1.7f;
  clearance->lowHeight = 0.3f;
  Object& walker = Person(e(), "walker", {-2, 0, -2.5f});
  int faded = 0;
  for (int frame = 0; frame < 120; ++frame) {  // 4 m across at 2 m/s
    walker.localPosition.x += 2 * kDt;
    t.Frames(1, kDt);
    glm::vec3 from = eye->WorldPosition();
    for (auto& part : walker.children()) {
      glm::mat4 world = walker.LocalMatrix() * part->LocalMatrix();
      bool hides = false;
      for (float y = 0.1f; y <= 1.9f; y += 0.2f) hides = hides || Through(world, from, glm::vec3(0, y, 0));
      float fade = part->Get<MeshRenderer>()->fade;
      // Every part on a line of sight fades, and with it the whole person.
      if (hides) {
        EXPECT_LT(fade, 1) << part->name() << " at x " << walker.localPosition.x;
        ++faded;
      }
    }
    for (auto& part : walker.children())
      EXPECT_EQ(part->Get<MeshRenderer>()->fade, walker.child(0)->Get<MeshRenderer>()->fade) << "fades whole";
  }
  EXPECT_GT(faded, 20);  // the walk did cross the view
  EXPECT_EQ(walker.child(0)->Get<MeshRenderer>()->fade, 1);  // and is drawn again once past
}


// A post standing in at `at`; at x 0 it is on the line of sight to the
// head (0, 1.5, 0) from the eye (0, 1.5, -8).
Object& Post(Engine& e, const std::string& name, glm::vec3 at, Object* parent = nullptr) {
  Object& o = e.CreateObject(name, parent);
  o.localPosition = at;
  o.localScale = {0.2f, 5, 0.2f};
  o.AddBehaviour<MeshRenderer>();
  return o;
}

// A person (posed, so it may move) under `parent`.
Object& Figure(Engine& e, glm::vec3 at, Object* parent = nullptr) {
  Object& person = e.CreateObject("person", parent);
  person.localPosition = at;
  person.AddBehaviour<PoseRig>();
  return person;
}

// What the fade keeps of the scenery between frames follows every way the
// scene can change: a still piece shown, hidden, added, removed, moved by
// itself, by its parent or by a new parent, given a mesh; and the parts of
// a person that reach far from its origin, or through a stretched joint, or
// that walk in because a still parent moves.
TEST_F(Clearance, WhatFadesFollowsTheSceneAsItChanges) {
  struct Case {
    const char* name;
    std::function<Object*(Engine&)> build;  // gives the mesh to watch
    std::function<Object*(Engine&, Object&)> change;  // gives the mesh to watch then
    bool before, after;  // whether it is faded before and after the change
  };
  const glm::vec3 on{0, 2.5f, -4}, off{3, 2.5f, -4};
  const Case cases[] = {
      {"hidden", [&](Engine& e) { return &Post(e, "post", on); }, [](Engine&, Object& o) {
         o.SetActive(false);
         return &o;
       }, true,
       false},
      {"shown",
       [&](Engine& e) {
         Object& p = Post(e, "post", on);
         p.SetActive(false);
         return &p;
       },
       [](Engine&, Object& o) {
         o.SetActive(true);
         return &o;
       }, false, true},
      {"added", [&](Engine& e) { return &Post(e, "elsewhere", off); },
       [&](Engine& e, Object&) { return &Post(e, "post", on); }, false, true},
      {"destroyed", [&](Engine& e) { return &Post(e, "post", on); }, [](Engine& e, Object& o) {
         e.Destroy(o);
         return nullptr;
       }, true,
       false},
      {"moved in", [&](Engine& e) { return &Post(e, "post", off); }, [](Engine&, Object& o) {
         o.localPosition.x = 0;
         return &o;
       },
       false, true},
      {"moved in by its parent",
       [&](Engine& e) { return &Post(e, "post", on, &e.CreateObject("block")); },
       [](Engine&, Object& o) {
         o.parent()->localPosition.x = 3;
         return &o;
       }, true, false},
      {"moved out by a new parent",
       [&](Engine& e) {
         e.CreateObject("block").localPosition = {3, 0, 0};
         return &Post(e, "post", on);
       },
       [](Engine& e, Object& o) {
         o.SetParent(e.Find("block"));
         return &o;
       }, true, false},
      {"given a mesh",
       [&](Engine& e) {
         Object& p = e.CreateObject("post");
         p.localPosition = on;
         p.localScale = {0.2f, 5, 0.2f};
         Post(e, "far", {20, 0, 0}, &p);  // keeps it among the drawn
         return &p;
       },
       [](Engine&, Object& o) {
         o.AddBehaviour<MeshRenderer>();
         return &o;
       }, false, true},
      {"a person's long arm", [&](Engine& e) { return &Post(e, "arm", {-6, 2.5f, 0}, &Figure(e, {6, 0, -4})); },
       [](Engine&, Object& o) {
         o.localPosition.x = -5;
         return &o;
       }, true, false},
      {"a person's arm on a stretched joint",
       [&](Engine& e) {
         Object& joint = e.CreateObject("joint", &Figure(e, {6, 0, -4}));
         joint.localScale = {6, 1, 1};
         Object& arm = Post(e, "arm", {-1, 2.5f, 0}, &joint);
         arm.localScale.x = 0.2f / 6;
         return &arm;
       },
       [](Engine&, Object& o) {
         o.parent()->localScale.x = 5;
         return &o;
       }, true, false},
      {"a person's arm, stretched by a still parent",
       [&](Engine& e) {
         Object& block = e.CreateObject("block");
         block.localScale = {2, 1, 1};
         Object& arm = Post(e, "arm", {-3, 1.5f, 0}, &Figure(e, {3, 0, -4}, &block));
         arm.localScale = {0.1f, 0.2f, 0.2f};
         return &arm;
       },
       [](Engine&, Object& o) {
         o.localPosition.x = -2;
         return &o;
       },
       true, false},
      {"a person walking in under a still parent",
       [&](Engine& e) {
         Object& block = e.CreateObject("block");
         block.localPosition = {4, 0, 0};
         return &Post(e, "body", {0, 2.5f, 0}, &Figure(e, {0, 0, -4}, &block));
       },
       [](Engine& e, Object& o) {
         e.Find("block")->localPosition.x = 0;
         return &o;
       }, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestEngine fresh;
    Engine& e = *fresh.engine;
    AddWorldSystems(e);
    Object& head = e.CreateObject("target");
    Object& r = e.CreateObject("rig");
    r.localPosition = {0, 1.5f, -8};
    auto* watch = e.CreateObject("eye", &r).AddBehaviour<CameraClearance>();
    watch->target = head.ref();
    Object* mesh = c.build(e);
    fresh.Frames(2, kDt);
    EXPECT_EQ(mesh->Get<MeshRenderer>() && mesh->Get<MeshRenderer>()->fade < 1, c.before);
    EXPECT_EQ(watch->faded().size(), c.before ? 1u : 0u);
    mesh = c.change(e, *mesh);
    fresh.Frames(2, kDt);
    if (mesh) {
      EXPECT_EQ(mesh->Get<MeshRenderer>()->fade < 1, c.after);
    }
    EXPECT_EQ(watch->faded().size(), c.after ? 1u : 0u);
  }
}

}  // namespace
}  // namespace eng::testutil
