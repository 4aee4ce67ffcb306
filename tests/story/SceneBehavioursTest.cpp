// Traffic walkers round their waypoints, and the small scene behaviours:
// sliding, spinning, facing the camera and spawned scenery.
#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

#include "../support/TestEngine.h"
#include "engine/core/Engine.h"
#include "engine/world/Ease.h"
#include "engine/world/WorldSystems.h"
#include "story/TraficAI.h"

namespace {

using eng::testutil::TestAssets;
using eng::testutil::TestEngine;

// A flat ground and a walker at the origin whose loop is "Route".
std::string WalkerScene(const std::string& points, int rotationSpeed = 4) {
  // The ground's unit box, scaled to 200 by 1 by 200 and centred at y -0.5, has its top face at y
  // 0. The mover's height of 1.8 around a centre of 0.9 puts its lower end at the walker's origin,
  // so a walker standing on the ground has a y near 0.
  return R"({"objects": [
    {"name": "ground", "position": [0, -0.5, 0], "scale": [200, 1, 200],
     "components": [{"class": "Collider", "shape": "box", "size": [1, 1, 1]}]},
    {"name": "Route", "children": [)" + points + R"(]},
    {"name": "walker", "components": [
      {"class": "CharacterMover", "radius": 0.35, "height": 1.8, "center": [0, 0.9, 0]},
      {"class": "TraficAI", "Points": "Route", "speed": 3, "rotationSpeed": )" + std::to_string(rotationSpeed) +
         R"(, "tyer": ["walker/wheel"]}],
     "children": [{"name": "wheel"}]}]})";
}

// Makes one child of "Route". The group has no position of its own, so these coordinates are also
// world coordinates. Callers put the commas between points themselves, and an empty string gives a
// group with no waypoints.
std::string Point(const std::string& name, float x, float y, float z) {
  return R"({"name": ")" + name + R"(", "position": [)" + std::to_string(x) + "," + std::to_string(y) + "," +
         std::to_string(z) + "]}";
}

class Scenery : public ::testing::Test {
 protected:
  // Runs one frame after loading, so the waits in the tests count from a scene that has already
  // had its first update. A failed load ends only this helper, because a gtest ASSERT returns from
  // the function it stands in.
  void Open(const std::string& json) {
    assets.Scene("S", json);
    std::string error;
    ASSERT_TRUE(t.engine->LoadSceneNow("S", &error)) << error;
    t.Frames(1);
  }
  eng::Engine& e() { return *t.engine; }
  eng::Object& At(const std::string& path) {
    eng::Object* o = e().Find(path);
    EXPECT_NE(o, nullptr) << path;
    return *o;
  }
  TraficAI& walker() { return *At("walker").Get<TraficAI>(); }
  glm::vec3 Where() { return At("walker").WorldPosition(); }
  // Distance on the ground plane: x and z are packed into a vec2 and the height is left out.
  float Flat(glm::vec3 a, glm::vec3 b) { return glm::length(glm::vec2(a.x - b.x, a.z - b.z)); }

  TestAssets assets;
  TestEngine t{assets.root()};
  void SetUp() override { eng::AddWorldSystems(e()); }
};

// The corners form a square with sides of 10, and the walker starts on the spot of "d". Seven
// goals need six sides walked, 60 units or about 20 s at speed 3, so the 40 s of frames leave
// ample room for the turns.
TEST_F(Scenery, AWalkerGoesRoundItsLoopAndClosesIt) {
  Open(WalkerScene(Point("a", 0, 0, 10) + "," + Point("b", 10, 0, 10) + "," + Point("c", 10, 0, 0) + "," +
                   Point("d", 0, 0, 0)));
  ASSERT_EQ(walker().wayPoints.size(), 4u);
  EXPECT_EQ(walker().destination.get(), &At("Route/a"));
  // The waypoints it heads for, in the order it takes them.
  std::vector<std::string> goals{"a"};
  for (int i = 0; i < 60 * 40; ++i) {
    t.Frames(1);
    std::string now = walker().destination.get()->name();
    // A goal stays the same for many frames, so only a change is recorded.
    if (now != goals.back()) goals.push_back(now);
  }
  // This has to be an ASSERT: the comparison below forms begin() + 7, which is valid only with at
  // least seven entries.
  ASSERT_GE(goals.size(), 7u);
  EXPECT_EQ(std::vector<std::string>(goals.begin(), goals.begin() + 7),
            (std::vector<std::string>{"a", "b", "c", "d", "a", "b", "c"}));
  EXPECT_NEAR(Where().y, 0, 0.1f);  // the gravity term keeps it on the ground, not under it
}

TEST_F(Scenery, AWalkerTurnsTowardItsWaypointAndWalksAtItsSpeed) {
  // The point is 20 units off, far beyond what one second of walking covers, so the walker is
  // still on its way when checked.
  Open(WalkerScene(Point("a", 20, 0, 0)));
  t.Frames(60);
  EXPECT_NEAR(Where().x, 3, 0.3f);  // 3 units a second
  glm::vec3 facing = At("walker").Forward();
  // A forward x above 0.95 means facing within about 18 degrees of the waypoint's direction.
  EXPECT_GT(facing.x, 0.95f);
}

TEST_F(Scenery, AOneWaypointLoopHoversAroundItsPoint) {
  Open(WalkerScene(Point("a", 0, 0, 6)));
  // Six units at speed 3 take about two seconds, so the walker is near its point before the
  // distance is watched. With a single waypoint the destination has to stay the same one.
  t.Frames(60 * 2);
  glm::vec3 p = At("Route/a").WorldPosition();
  for (int i = 0; i < 60 * 5; ++i) {
    t.Frames(1);
    ASSERT_LT(Flat(Where(), p), 2.2f) << i;
    ASSERT_EQ(walker().destination.get(), &At("Route/a"));
  }
}

TEST_F(Scenery, AWaypointAboveTheWalkerPullsItUp) {
  // No ground: only the step's direction decides the height.
  Open(R"({"objects": [{"name": "Route", "children": [)" + Point("a", 0, 6, 12) + R"(]},
    {"name": "walker", "components": [{"class": "CharacterMover"},
      {"class": "TraficAI", "Points": "Route", "speed": 3, "rotationSpeed": 4}]}]})");
  t.Frames(60 * 2);
  // The way to the point rises 6 over 12 along the ground, a length of about 13.4. Six units
  // walked straight along it would climb about 2.7, so 1.5 leaves slack.
  EXPECT_GT(Where().y, 1.5f);
}

TEST_F(Scenery, AWalkerWithAnEmptyGroupStandsStill) {
  Open(WalkerScene(""));
  EXPECT_TRUE(walker().wayPoints.empty());
  EXPECT_EQ(walker().destination.get(), nullptr);
  glm::vec3 from = Where();
  glm::quat facing = At("walker").WorldRotation();
  t.Frames(60 * 3);
  // The position gets a small tolerance, while the rotation below must match exactly.
  EXPECT_LT(glm::length(Where() - from), 0.05f);
  EXPECT_EQ(At("walker").WorldRotation(), facing);
  EXPECT_EQ(walker().index, 0);
}

TEST_F(Scenery, APausedWalkerNeitherMovesNorTurns) {
  Open(WalkerScene(Point("a", 10, 0, 0)));
  // The clock stops before the reference pose is read, so both comparisons can be exact.
  e().SetTimeScale(0);
  glm::vec3 from = Where();
  glm::quat facing = At("walker").WorldRotation();
  t.Frames(120);
  EXPECT_EQ(Where(), from);
  EXPECT_EQ(At("walker").WorldRotation(), facing);
}

TEST_F(Scenery, RotateTyerTurnsEachWheelTwoHundredDegreesAboutItsX) {
  Open(WalkerScene(Point("a", 0, 0, 10)));
  At("walker").Send("Rotate_Tyer");
  // Read straight after Send with no frame in between, so the turn has to happen within the call
  // itself.
  glm::quat turned = At("walker/wheel").localRotation;
  glm::vec3 up = turned * glm::vec3(0, 1, 0);
  // 200 degrees about x takes +y to (0, cos 200, sin 200).
  EXPECT_NEAR(up.y, std::cos(glm::radians(200.0f)), 1e-4);
  EXPECT_NEAR(up.z, std::sin(glm::radians(200.0f)), 1e-4);
  // An unmoved x axis shows that the turn is about x and nothing else.
  EXPECT_NEAR((turned * glm::vec3(1, 0, 0)).x, 1, 1e-5);
}

TEST_F(Scenery, PositionAnimSlidesEachChosenAxisToTheEndPointWithTheBounceEase) {
  struct Case {
    bool x, y, z;
  } cases[] = {{true, false, false}, {false, true, false}, {true, true, false}, {true, true, true}};
  for (auto c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + std::to_string(c.y) + std::to_string(c.z));
    auto flag = [](bool b) { return b ? "true" : "false"; };
    Open(std::string(R"({"objects": [{"name": "Canvas", "rect": {}, "components": [{"class": "Canvas"}], "children": [
      {"name": "panel", "position": [-600, 40, 5], "rect": {"size": [200, 100]},
       "components": [{"class": "PositionAnim", "endPoint": 100, "delayTime": 0.5, "animationSpeed": 1,
                       "xAxis": )") + flag(c.x) + R"(, "yAxis": )" + flag(c.y) + R"(, "zAxis": )" + flag(c.z) +
         R"(}]}]}]})");
    eng::Object& panel = At("Canvas/panel");
    glm::vec3 from{-600, 40, 5};
    // Four steps of 0.1 s plus the set-up frame make about 0.417 s, short of the 0.5 s delay.
    t.Frames(4, 0.1f);  // still in the delay
    EXPECT_EQ(panel.localPosition, from);
    t.Frames(3, 0.1f);  // 0.2 s into the slide, and the set-up frame's 1/60 s
    float eased = eng::Evaluate(eng::Ease::InOutBounce, 0.2f + 1.0f / 60);
    for (int axis = 0; axis < 3; ++axis) {
      bool on = axis == 0 ? c.x : axis == 1 ? c.y : c.z;
      // A chosen axis blends from its own start to the shared end point of 100: x covers 700
      // units, y 60 and z 95. The other axes must keep their start value.
      float expect = on ? from[axis] + (100 - from[axis]) * eased : from[axis];
      EXPECT_NEAR(panel.localPosition[axis], expect, 0.5f) << axis;
    }
    // The total is now about 1.72 s, past the end of the slide at 1.5 s, so the end values are
    // compared without the wider tolerance.
    t.Frames(10, 0.1f);
    for (int axis = 0; axis < 3; ++axis) {
      bool on = axis == 0 ? c.x : axis == 1 ? c.y : c.z;
      EXPECT_FLOAT_EQ(panel.localPosition[axis], on ? 100 : from[axis]) << axis;
    }
  }
}

TEST_F(Scenery, ObjectRotationSpinsAHundredDegreesASecondAboutItsOwnXAndStopsWithTheClock) {
  // Turned a quarter about y first: its own x axis is the world's -z.
  Open(R"({"objects": [{"name": "fan", "rotation": [0, 90, 0], "components": [{"class": "ObjectRotation"}]}]})");
  eng::Object& fan = At("fan");
  glm::quat start = fan.localRotation;
  t.Frames(60);  // one more second of steps
  // Taking the start rotation off from the left leaves the turn in the fan's own frame, where its
  // own axis reads as x.
  glm::quat turn = glm::inverse(start) * fan.localRotation;
  EXPECT_NEAR(glm::degrees(glm::angle(turn)), 100, 2);
  glm::vec3 axis = glm::axis(turn);
  // The absolute value accepts a spin in either direction.
  EXPECT_NEAR(std::abs(axis.x), 1, 1e-3);
  EXPECT_NEAR((fan.localRotation * glm::vec3(1, 0, 0)).z, -1, 1e-4);  // the spin keeps its own x where it was

  e().SetTimeScale(0);
  glm::quat held = fan.localRotation;
  t.Frames(60);
  EXPECT_EQ(fan.localRotation, held);
}

TEST_F(Scenery, LookCameraKeepsItsBackTowardsTheCameraWhereverItGoes) {
  Open(R"({"objects": [{"name": "3rdPersonCamera", "position": [0, 3, -10]},
    {"name": "sign", "position": [2, 1, 4], "components": [{"class": "lookcamera"}]}]})");
  eng::Object& camera = At("3rdPersonCamera");
  eng::Object& sign = At("sign");
  for (glm::vec3 at : {glm::vec3(0, 3, -10), glm::vec3(15, 2, 4), glm::vec3(-6, 8, 20), glm::vec3(2, 1, -3)}) {
    camera.localPosition = at;
    // The sign needs a frame to follow the camera's new place before it is measured.
    t.Frames(1);
    glm::vec3 toCamera = glm::normalize(at - sign.WorldPosition());
    EXPECT_NEAR(glm::dot(sign.Forward(), toCamera), -1, 1e-4) << at.x << " " << at.y << " " << at.z;
    // Without roll, the sign's up vector leans only by the pitch, whose cosine is sqrt(1 - y * y)
    // of the unit direction. A level camera, as in the last position, gives 1.
    EXPECT_NEAR(glm::dot(sign.WorldRotation() * glm::vec3(0, 1, 0), glm::vec3(0, 1, 0)),
                std::sqrt(1 - toCamera.y * toCamera.y), 1e-3);  // upright: no roll
  }
}

TEST_F(Scenery, EnvironmentInstantiatePlacesACopyOfItsSceneryAtCreation) {
  // The prefab is registered before the scene loads, since the copy is made when the spawner is
  // created.
  assets.Prefab("Hills", R"({"name": "Hills", "children": [{"name": "hill"}]})");
  Open(R"({"objects": [{"name": "spawner", "components": [{"class": "EnvironmentInstantiate", "env": "Hills"}]}]})");
  EXPECT_NE(e().Find("Hills(Clone)/hill"), nullptr);
  // The copy is a root object of its own, not a child of the spawner.
  EXPECT_EQ(e().Root("Hills(Clone)")->parent(), nullptr);
}

}  // namespace
