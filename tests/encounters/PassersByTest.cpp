// The passers-by on the city's navigation mesh: wandering between
// waypoints, stopping for a nearby player, the thug's accosting and the
// standing people's turn.
#include <glm/geometric.hpp>
#include <set>

#include "EncounterTest.h"
#include "encounters/Walker.h"
#include "encounters/badman.h"
#include "engine/world/NavAgent.h"
#include "engine/world/WorldSystems.h"

namespace {

class PassersBy : public EncounterTest {
 protected:
  void SetUp() override {
    // Added before the base SetUp enters the city, so the systems are already there when its
    // people appear.
    eng::AddWorldSystems(e());
    EncounterTest::SetUp();
  }
  eng::Object& Person(const char* path) { return *At(path); }
  // Looks the component up by the object's tag, which must equal the name of its Walker class. The
  // cast is unchecked, so use it only with paths of such people.
  Walker& WalkerAt(const char* path) { return *static_cast<Walker*>(At(path)->GetByClass(At(path)->tag)); }
  // Puts the player `d` units from the person, along +z of the world.
  void PlayerAt(eng::Object& person, float d) { e().Place(Body(), person.WorldPosition() + glm::vec3(0, 0, d)); }
  // The cosine of the angle between the person's forward and the player, heights ignored: 1 is
  // straight at him, 0 is side on, and 0.99 allows about 8 degrees. The two must not stand at the
  // same spot, as a zero vector cannot be normalized.
  float Facing(eng::Object& person) {
    glm::vec3 to = Body().WorldPosition() - person.WorldPosition();
    to.y = 0;
    return glm::dot(glm::normalize(to), person.Forward());
  }
};

TEST_F(PassersBy, AWalkerStartsForTheFirstWaypointAndNeverDrawsTheLast) {
  eng::Object& man = Person("city/tyrantman");
  Walker& w = WalkerAt("city/tyrantman");
  // The city's own waypoints give way to three known ones, so the indexes seen below can be told
  // apart.
  w.targetpos.clear();
  for (glm::vec3 p : {glm::vec3(3, 0, 22), glm::vec3(-3, 0, 22), glm::vec3(0, 0, 28)}) {
    eng::Object& point = e().CreateObject("waypoint");
    point.localPosition = p;
    w.targetpos.push_back(point.ref());
  }
  e().Place(man, {0, 0, 25});
  t.Frames(2);
  ASSERT_TRUE(man.Get<eng::NavAgent>()->destination());
  EXPECT_LT(glm::distance(*man.Get<eng::NavAgent>()->destination(), glm::vec3(3, 0, 22)), 0.5f);
  std::set<int> seen;
  for (int i = 0; i < 60 * 40; ++i) {
    t.Frames(1);
    seen.insert(w.random_pointIndex);
  }
  // Equality checks two things over the 2400 frames: both 0 and 1 were drawn, and 2, the last
  // waypoint, was not.
  EXPECT_EQ(seen, (std::set<int>{0, 1}));
  EXPECT_EQ(Param("city/tyrantman", "tyrantmanstate"), 2);
}

TEST_F(PassersBy, AWalkerStopsAndFacesAPlayerWithinFourUnitsAndWalksOnBeyond) {
  eng::Object& man = Person("city/oldman");
  eng::Object& other = Person("city/oldman2");
  // Beside the first man, this one is about 3.35 units from the player (1.5 across, 3 along), so
  // both are within four.
  e().Place(other, man.WorldPosition() + glm::vec3(1.5f, 0, 0));
  PlayerAt(man, -3);
  t.Frames(30);
  for (eng::Object* o : {&man, &other}) {  // the lock they share has nothing to do with it
    SCOPED_TRACE(o->name());
    EXPECT_TRUE(o->Get<eng::NavAgent>()->isStopped());
    EXPECT_EQ(o->Get<eng::Animator>()->GetInteger("tyrantmanstate"), 0);
    EXPECT_GT(Facing(*o), 0.99f);
  }
  // Just past the limit of four, and a single frame must be enough to set him walking again.
  PlayerAt(man, -4.05f);
  e().Place(other, {-5, 0, 60});
  t.Frames(1);
  EXPECT_FALSE(man.Get<eng::NavAgent>()->isStopped());
  EXPECT_EQ(Param("city/oldman", "tyrantmanstate"), 2);
}

TEST_F(PassersBy, AWalkerWithoutWaypointsStandsAndTurnsToThePlayer) {
  eng::Object& man = Person("city/youngman");
  WalkerAt("city/youngman").targetpos.clear();
  glm::vec3 at = man.WorldPosition();
  t.Frames(60);
  EXPECT_EQ(Param("city/youngman", "tyrantmanstate"), 0);
  EXPECT_LT(glm::distance(man.WorldPosition(), at), 0.3f);
  PlayerAt(man, 3);
  t.Frames(5);
  EXPECT_GT(Facing(man), 0.99f);
}

TEST_F(PassersBy, TheThugAccostsOnlyAfter300SecondsAPlayerWhoTouchesHimAndIsFree) {
  eng::Object& thug = Person("city/badman");
  badman& b = *thug.Get<badman>();
  // One second short, so the two frames below leave him unready while touch and distance already
  // fit.
  b.time = 299;
  PlayerAt(thug, -1.5f);
  e().BeginContact(Body(), thug);
  t.Frames(2);
  EXPECT_TRUE(thug.Get<eng::NavAgent>()->isStopped());
  EXPECT_GT(Facing(thug), 0.99f);
  EXPECT_FALSE(Shown(kPanel));
  EXPECT_FALSE(Shown("city/badman/worldcanvas"));

  // Ready, but the player is in the shop, then touches a bin: he waits, markers up.
  At("Canvas/shoppanel")->Send("open");
  // Takes the clock from 299 past 300, leaving the open shop as what holds him back.
  Wait(1.1f);
  EXPECT_FALSE(Shown(kPanel));
  EXPECT_TRUE(Shown("city/badman/worldcanvas"));
  EXPECT_TRUE(Shown("city/badman/quad"));
  At("Canvas/shoppanel")->SetActive(false);
  e().BeginContact(Body(), *e().FindWithTag("lajitong3"));
  t.Frames(2);
  EXPECT_FALSE(Shown(kPanel));
  // Waiting does not restart the clock; he stays ready until he has spoken.
  EXPECT_GT(b.time, 300);

  e().EndContact(Body(), *e().FindWithTag("lajitong3"));
  e().EndContact(Body(), thug);  // steps out of his reach and back in
  e().BeginContact(Body(), thug);
  t.Frames(1);
  EXPECT_TRUE(Shown(kPanel));
  EXPECT_EQ(TextOf(kLine), "地头蛇: 要么给钱要么挨揍！把钱交出来！ ");
  // Speaking up restarts the wait from zero; the margin covers the frame just run.
  EXPECT_LT(b.time, 0.1f);
  t.Frames(1);
  // Checked one frame after the panel opens, not in the same frame.
  EXPECT_FALSE(Shown("city/badman/worldcanvas"));
}

TEST_F(PassersBy, AStandingPersonTurnsToANearPlayerAndBackToItsOwnRotation) {
  eng::Object& man = Person("city/workman");
  glm::quat start = man.localRotation;
  PlayerAt(man, 1.5f);
  t.Frames(2);
  EXPECT_GT(Facing(man), 0.99f);
  PlayerAt(man, 2.0f);
  t.Frames(2);
  // Exact equality: the starting rotation itself is put back, and 2.0 units already counts as away
  // where 1.5 was near.
  EXPECT_EQ(man.localRotation, start);
}

}  // namespace
