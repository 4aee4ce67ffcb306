// Navigation: the mesh built from the scenery, agents walking around an
// obstacle to a waypoint, passing each other, stopping and resuming, and
// being placed.
#include <gtest/gtest.h>

#include "engine/world/Collider.h"
#include "engine/core/Engine.h"
#include "engine/world/NavAgent.h"
#include "engine/world/Navigation.h"
#include "engine/world/WorldSystems.h"
#include "../support/TestEngine.h"

namespace eng::testutil {
namespace {

constexpr float kDt = 1.0f / 50;

class Navigating : public ::testing::Test {
 protected:
  void SetUp() override {
    AddWorldSystems(e());
    Solid({0, -0.5f, 0}, {30, 1, 30});
    Solid({0, 1, 0}, {2, 2, 16});  // a wall across the straight way, x -1..1, z -8..8
  }
  Engine& e() { return *t.engine; }
  void Solid(glm::vec3 pos, glm::vec3 size) {
    Object& o = e().CreateObject("scenery");
    o.localPosition = pos;
    o.AddBehaviour<Collider>()->size = size;
  }
  NavAgent& Agent(glm::vec3 pos) {
    Object& o = e().CreateObject("walker");
    o.localPosition = pos;
    return *o.AddBehaviour<NavAgent>();
  }
  // Runs frames until the agent is within `near` of its destination.
  bool WalkUntilThere(NavAgent& a, float seconds, float near = 0.5f) {
    for (int i = 0; i < int(seconds / kDt); ++i) {
      t.Frames(1, kDt);
      glm::vec3 p = a.object().localPosition;
      if (std::abs(p.x) < 1 && std::abs(p.z) < 8) ADD_FAILURE() << "walked into the wall at " << p.x << "," << p.z;
      if (a.remainingDistance() < near) return true;
    }
    return false;
  }

  TestEngine t;
};

TEST_F(Navigating, AnAgentWalksAroundAnObstacleToItsWaypoint) {
  NavAgent& a = Agent({-6, 0, 0});
  ASSERT_TRUE(a.SetDestination({6, 0, 0}));
  // Before the path is known the remaining distance is the straight line,
  // never 0, so that a walker does not think it has arrived.
  EXPECT_NEAR(a.remainingDistance(), 12, 1e-3);
  t.Frames(5, kDt);
  EXPECT_GT(a.remainingDistance(), 18);  // the path goes round the wall's end
  ASSERT_TRUE(WalkUntilThere(a, 20));
  glm::vec3 p = a.object().localPosition;
  EXPECT_NEAR(p.x, 6, 0.5f);
  EXPECT_NEAR(p.z, 0, 0.5f);
  EXPECT_NEAR(p.y, 0, 0.06f);  // on the ground's surface
}

// A mesh built ahead (after the scene's load) serves the first step only
// while the scenery it was built from is unchanged: scenery moved or hidden
// in between (which does not mark the mesh for a rebuild) is built anew.
TEST(NavigationAhead, AMeshBuiltAheadServesOnlyTheSceneryItWasBuiltFrom) {
  enum class Meanwhile { kNothing, kWallMoved, kWallHidden };
  for (Meanwhile meanwhile : {Meanwhile::kNothing, Meanwhile::kWallMoved, Meanwhile::kWallHidden}) {
    SCOPED_TRACE(int(meanwhile));
    TestEngine t;
    Engine& e = *t.engine;
    AddWorldSystems(e);
    auto solid = [&](glm::vec3 pos, glm::vec3 size) -> Object& {
      Object& o = e.CreateObject("scenery");
      o.localPosition = pos;
      o.AddBehaviour<Collider>()->size = size;
      return o;
    };
    solid({0, -0.5f, 0}, {30, 1, 30});
    Object& wall = solid({0, 1, 0}, {2, 2, 16});
    Object& walker = e.CreateObject("walker");
    walker.localPosition = {-6, 0, 0};
    NavAgent& a = *walker.AddBehaviour<NavAgent>();
    e.system<Navigation>()->Prebuild(e);
    if (meanwhile == Meanwhile::kWallMoved) wall.localPosition = {100, 1, 0};
    if (meanwhile == Meanwhile::kWallHidden) wall.SetActive(false);
    ASSERT_TRUE(a.SetDestination({6, 0, 0}));
    t.Frames(5, kDt);
    if (meanwhile == Meanwhile::kNothing)
      EXPECT_GT(a.remainingDistance(), 18);  // round the wall's end
    else
      EXPECT_LT(a.remainingDistance(), 13);  // straight on
  }
}

// Two agents meeting head-on step aside before they touch and both arrive,
// with either avoidance; a lightly avoiding agent alone keeps off the wall.
TEST_F(Navigating, AgentsMeetingHeadOnPassWithoutOverlapping) {
  for (bool light : {false, true}) {
    SCOPED_TRACE(light ? "light avoidance" : "full avoidance");
    NavAgent& a = Agent({-6, 0, -10});
    NavAgent& b = Agent({-6.1f, 0, 10});
    NavAgent& lone = Agent({6, 0, 1});
    for (NavAgent* n : {&a, &b, &lone}) n->lightAvoidance = light;
    a.SetDestination({-6, 0, 10});
    b.SetDestination({-6, 0, -10});
    lone.SetDestination({-6, 0, 1});
    float closest = 100;
    bool arrived = false;
    for (int i = 0; i < int(20 / kDt) && !arrived; ++i) {
      t.Frames(1, kDt);
      closest = std::min(closest, glm::distance(a.object().localPosition, b.object().localPosition));
      glm::vec3 p = lone.object().localPosition;
      if (std::abs(p.x) < 1 && std::abs(p.z) < 8) ADD_FAILURE() << "walked into the wall at " << p.x << "," << p.z;
      arrived = a.remainingDistance() < 0.5f && b.remainingDistance() < 0.5f && lone.remainingDistance() < 0.5f;
    }
    EXPECT_TRUE(arrived);
    EXPECT_GT(closest, 1.2f);  // they step aside before touching (two radii: 1)
    for (NavAgent* n : {&a, &b, &lone}) e().Destroy(n->object());
    t.Frames(1, kDt);
  }
}

TEST_F(Navigating, TheAgentFacesTheWayItWalks) {
  NavAgent& a = Agent({-6, 0, -12});
  a.SetDestination({6, 0, -12});
  t.Frames(50, kDt);
  glm::vec3 f = a.object().Forward();
  EXPECT_GT(f.x, 0.9f);
}

TEST_F(Navigating, StopHoldsTheAgentAndResumeCarriesOn) {
  NavAgent& a = Agent({-6, 0, 0});
  a.SetDestination({6, 0, 0});
  t.Frames(50, kDt);
  a.Stop();
  EXPECT_TRUE(a.isStopped());
  t.Frames(50, kDt);  // slowing down
  glm::vec3 held = a.object().localPosition;
  a.SetDestination({6, 0, 0});  // walkers keep setting it while stopped
  t.Frames(50, kDt);
  EXPECT_LT(glm::distance(a.object().localPosition, held), 1e-3f);
  a.Resume();
  EXPECT_FALSE(a.isStopped());
  EXPECT_TRUE(WalkUntilThere(a, 20));
}

TEST_F(Navigating, DestinationsOffTheMeshAreRefused) {
  NavAgent& a = Agent({-6, 0, 0});
  t.Frames(1, kDt);
  EXPECT_TRUE(a.SetDestination({-6, 0, 10}));
  EXPECT_FALSE(a.SetDestination({100, 0, 100}));
  EXPECT_EQ(*a.destination(), glm::vec3(-6, 0, 10));  // the old one stays
  EXPECT_EQ(NavAgent().remainingDistance(), 0);          // no destination at all
}

TEST_F(Navigating, PlaceWarpsTheAgentWhichThenWalksOnFromThere) {
  NavAgent& a = Agent({-6, 0, 0});
  a.SetDestination({6, 0, 0});
  t.Frames(10, kDt);
  e().Place(a.object(), {6, 0, -12});
  glm::vec3 p = a.object().localPosition;
  EXPECT_NEAR(p.x, 6, 1e-3);
  EXPECT_NEAR(p.z, -12, 1e-3);
  EXPECT_NEAR(p.y, 0, 0.05f);  // on the mesh, which lies on the ground
  EXPECT_TRUE(WalkUntilThere(a, 20));
}

TEST_F(Navigating, AHiddenAgentStandsStillAndRejoinsWhereItIs) {
  NavAgent& a = Agent({-6, 0, 0});
  a.SetDestination({-6, 0, 10});
  t.Frames(25, kDt);
  a.object().SetActive(false);
  glm::vec3 held = a.object().localPosition;
  t.Frames(25, kDt);
  EXPECT_EQ(a.object().localPosition, held);
  a.object().SetActive(true);
  EXPECT_TRUE(WalkUntilThere(a, 20));
}

}  // namespace
}  // namespace eng::testutil
