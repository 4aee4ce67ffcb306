// The third-person brawler: strikes, blocks, wind-ups and deaths of
// fighters; enemy brains that notice, close in and take turns; the player's
// keys and stick; the camera.
#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "../support/TestEngine.h"
#include "engine/core/Engine.h"
#include "engine/thirdperson/EnemyBrain.h"
#include "engine/thirdperson/Radar.h"
#include "engine/thirdperson/Fighter.h"
#include "engine/thirdperson/FighterPose.h"
#include "engine/thirdperson/HealthPickup.h"
#include "engine/thirdperson/ThirdPersonCamera.h"
#include "engine/thirdperson/ThirdPersonController.h"
#include "engine/thirdperson/TouchStick.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Ui.h"
#include "engine/world/Collider.h"
#include "engine/world/MeshRenderer.h"
#include "engine/world/NavAgent.h"
#include "engine/world/PoseRig.h"
#include "engine/world/WorldSystems.h"

namespace eng::testutil {
namespace {

// Plays out fights in an engine stepped by hand and checks where fighters stand, their health and
// their phase. Brawl makes the fighters and moves time on; the fixtures built on it add either
// enemy brains on solid ground or a camera and a controller that turns keys, buttons and a stick
// into orders for one fighter. Nothing happens between steps: a test gives an order or changes a
// field, runs frames at sixty to the second, then looks. Lengths are in metres, y is up and a yaw
// of 0 faces +z.
glm::quat Yaw(float degrees) { return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0)); }
glm::vec3 Planar(glm::vec3 v) { return {v.x, 0, v.z}; }

// Every test gets a new fixture and so an engine of its own, but fighters made within one test
// stay to its end. Tests that loop over cases therefore put each pair well away from the last,
// often 10 m along x, so that they cannot strike each other.
class Brawl : public ::testing::Test {
 protected:
  Engine& e() { return *t.engine; }
  // A fighter at `pos` facing `yaw` degrees (0 = +z).
  Fighter& Make(int team, glm::vec3 pos, float yaw = 0) {
    Object& o = e().CreateObject(team ? "thug" : "hero");
    o.localPosition = pos;
    o.localRotation = Yaw(yaw);
    Fighter* f = o.AddBehaviour<Fighter>();
    f->team = team;
    return *f;
  }
  // Rounds to whole frames: 0.45 s becomes 27 frames.
  void Seconds(float s) { t.Frames(int(std::lround(s * 60))); }
  TestEngine t;
};

TEST_F(Brawl, AStrikeLandsOnOpponentsInFrontWithinReachAfterItsWindup) {
  Fighter& hero = Make(0, {0, 0, 0});
  // The cases pin down the shape of a strike. {1, 0, 1} is 1.41 m away at 45 degrees and must be
  // hit, while {-1.2, 0, 0} is nearer but at 90 degrees, so only the angle spares it; {0, 0, 2.5}
  // is straight ahead, so only the distance does.
  struct Case {
    glm::vec3 at;
    int team;
    bool hit;
  } cases[] = {
      {{0, 0, 1.2f}, 1, true},    // in front
      {{1.0f, 0, 1.0f}, 1, true}, // 45 degrees to the side
      {{0, 0, 2.5f}, 1, false},   // out of reach
      {{0, 0, -1.0f}, 1, false},  // behind
      {{-1.2f, 0, 0}, 1, false},  // beside
      {{0.2f, 0, 1.0f}, 0, false}, // a friend
  };
  std::vector<Fighter*> others;
  for (auto& c : cases) others.push_back(&Make(c.team, c.at, 180));
  ASSERT_TRUE(hero.StartAttack(Fighter::Attack::Punch));
  EXPECT_FALSE(hero.StartAttack(Fighter::Attack::Kick));  // busy
  // Stops at least a frame before the wind-up ends: for 0.5 s that is 29 frames. Nobody may have
  // lost health by then.
  t.Frames(int(hero.punchWindup * 60) - 1);
  for (Fighter* o : others) EXPECT_EQ(o->health, 100);
  // Six more frames carry the punch past the end of its wind-up.
  Seconds(0.1f);
  for (size_t i = 0; i < others.size(); ++i)
    EXPECT_EQ(others[i]->health, cases[i].hit ? 100 - hero.punchDamage : 100) << i;
  EXPECT_EQ(others[0]->phase(), Fighter::Phase::Hurt);
  Seconds(1);
  EXPECT_EQ(hero.phase(), Fighter::Phase::Free);
  EXPECT_TRUE(hero.StartAttack(Fighter::Attack::Kick));
  Seconds(0.5f);
  // The exact sum shows that the punch and the kick each counted once.
  EXPECT_EQ(others[0]->health, 100 - hero.punchDamage - hero.kickDamage);
}

TEST_F(Brawl, ABlockFacingTheBlowTakesAShareAndStaggersTheStriker) {
  Fighter& thug = Make(1, {0, 0, 0});
  Fighter& hero = Make(0, {0, 0, 1.2f}, 180);  // face to face
  hero.SetBlocking(true);
  thug.StartAttack(Fighter::Attack::Kick);
  Seconds(0.4f);
  // The share that gets through is the damage times blockFactor: a blow of 10 at a factor of 0.2
  // would cost 2.
  EXPECT_FLOAT_EQ(hero.health, 100 - thug.kickDamage * hero.blockFactor);
  // The blocker does not reel; it is the striker who does.
  EXPECT_EQ(hero.phase(), Fighter::Phase::Free);
  EXPECT_EQ(thug.phase(), Fighter::Phase::Hurt);

  // Gives the thug time to get over his stagger, since a fighter who is not free cannot start a
  // blow.
  Seconds(1);
  // The block is still held here; only the direction he faces has changed, and the punch now does
  // its full damage.
  hero.object().localRotation = Yaw(0);  // blocking with his back to the blow
  thug.StartAttack(Fighter::Attack::Punch);
  Seconds(0.3f);
  EXPECT_FLOAT_EQ(hero.health, 100 - thug.kickDamage * hero.blockFactor - thug.punchDamage);
  EXPECT_EQ(hero.phase(), Fighter::Phase::Hurt);
}

TEST_F(Brawl, AHitDuringTheWindupStopsTheBlowUnlessTheFighterStillHasPoise) {
  // The poise also sets the place, so the two pairs stand at x = 0 and x = 30, out of each other's
  // reach.
  for (float poise : {0.0f, 3.0f}) {
    SCOPED_TRACE(poise);
    Fighter& thug = Make(1, {10 * poise, 0, 0});
    thug.poise = poise;
    thug.punchWindup = 0.6f;
    Fighter& hero = Make(0, {10 * poise, 0, 1.2f}, 180);
    for (int round = 0; round < 2; ++round) {
      // The first blow always makes him reel; the second comes within his poise.
      SCOPED_TRACE(round);
      thug.StartAttack(Fighter::Attack::Punch);
      Seconds(0.1f);
      hero.StartAttack(Fighter::Attack::Punch);  // lands 0.12 s later, before his
      // Now 0.3 s into a wind-up of 0.6 s: the hero's punch has landed and the thug's has not, so
      // the phase tells whether the hit stopped it.
      Seconds(0.2f);
      bool keepsGoing = poise > 0 && round == 1;
      EXPECT_EQ(thug.phase(), keepsGoing ? Fighter::Phase::Windup : Fighter::Phase::Hurt);
      // Brings the round to 1.1 s, past the moment the thug's punch would land. The second round's
      // hit thus comes 1.1 s after the first, well inside a poise of 3.
      Seconds(0.8f);
      EXPECT_EQ(hero.health, keepsGoing ? 100 - thug.punchDamage : 100);
    }
  }
}

TEST_F(Brawl, ARollCarriesTheFighterAndNoBlowLandsDuringItsGuard) {
  struct Case {
    float rollAt;  // seconds into the thug's wind-up; < 0: no roll
    bool hurt;
  } cases[] = {
      {-1, true},    // standing there
      {0.45f, false},  // rolled just before the blow: the guard covers it
      {0.0f, true},    // rolled too early: the guard is over when the blow lands
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    Fighter& thug = Make(1, {10.0f * i, 0, 0});
    // Long enough to place a roll inside it: one at 0.45 s starts 0.15 s before the blow, one at 0
    // starts 0.6 s before it.
    thug.punchWindup = 0.6f;
    Fighter& hero = Make(0, {10.0f * i, 0, 1.2f}, 180);
    hero.rollSpeed = 0;  // rolling in place, so only the guard can save him
    thug.StartAttack(Fighter::Attack::Punch);
    if (cases[i].rollAt >= 0) {
      Seconds(cases[i].rollAt);
      EXPECT_TRUE(hero.Roll({0, 0, 1}));
      EXPECT_EQ(hero.phase(), Fighter::Phase::Roll);
      EXPECT_FALSE(hero.StartAttack(Fighter::Attack::Punch));  // busy rolling
    }
    Seconds(1);
    EXPECT_EQ(hero.health < 100, cases[i].hurt);
  }
  // A roll goes its way at its speed, and the next waits for the cool-down.
  Fighter& hero = Make(0, {0, 0, -20});
  EXPECT_TRUE(hero.Roll({1, 0, 0}));
  Seconds(hero.rollTime + 0.05f);
  EXPECT_NEAR(hero.object().WorldPosition().x, hero.rollSpeed * hero.rollTime, 0.2f);
  EXPECT_EQ(hero.phase(), Fighter::Phase::Free);
  // The roll ended only about 0.05 s ago, so he is free again but may not roll yet.
  EXPECT_FALSE(hero.Roll({1, 0, 0}));
  // A full cool-down from here is enough whether it is counted from the start of the roll or from
  // its end.
  Seconds(hero.rollCooldown);
  EXPECT_TRUE(hero.Roll({0, 0, 0}));  // no way given: backwards
  Seconds(hero.rollTime + 0.05f);
  // He still faces +z after the sideways roll, so backwards takes him from z = -20 to below -21.
  EXPECT_LT(hero.object().WorldPosition().z, -20 - 1);
}

TEST_F(Brawl, TheLastBlowOfAComboStaggersThroughPoiseAndThrowsBack) {
  // The first case lands three quick blows and completes the combo. The second leaves 1.4 s
  // between blows, too long to chain them, and the third has the middle blow blocked, which breaks
  // the chain as well.
  struct Case {
    float gap;           // seconds between the blows
    bool blockSecond;    // the victim blocks the second blow
    bool staggered;
  } cases[] = {{0.6f, false, true}, {1.4f, false, false}, {0.6f, true, false}};
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    Fighter& hero = Make(0, {10.0f * i, 0, 0});
    Fighter& thug = Make(1, {10.0f * i, 0, 1.2f}, 180);
    thug.poise = 10;  // single blows never stop him again after the first
    for (int blow = 0; blow < 3; ++blow) {
      // Set anew before every blow, so the block is down again for the third.
      thug.SetBlocking(blow == 1 && cases[i].blockSecond);
      ASSERT_TRUE(hero.StartAttack(Fighter::Attack::Punch)) << blow;
      Seconds(cases[i].gap);
    }
    // Read one gap after the third punch began. His poise outlasts the whole exchange, so only the
    // combo's last blow can have him reeling now.
    bool reeling = thug.phase() == Fighter::Phase::Hurt;
    EXPECT_EQ(reeling, cases[i].staggered);
    // He started at z = 1.2; being thrown back means he has covered at least most of his knockback
    // beyond that.
    EXPECT_EQ(thug.object().WorldPosition().z > 1.2f + thug.knockback * 0.8f, cases[i].staggered);
    if (cases[i].staggered) {
      // Ends 0.1 s short of staggerTime counted from the start of the third punch. The blow landed
      // later than that start, so the stagger must still be on.
      Seconds(thug.staggerTime - cases[i].gap - 0.1f);
      EXPECT_EQ(thug.phase(), Fighter::Phase::Hurt);  // longer than a plain reel
    }
  }
}

TEST_F(Brawl, HealthFoundHealsAHurtFighterOfItsTeamOnce) {
  // With 40 on offer, 30 becomes 70 and 90 stops at 100. A fighter at full health, one of the
  // other team and a dead one leave the kit where it is.
  struct Case {
    int team;
    float health;
    float after;
    bool taken;
  } cases[] = {{0, 30, 70, true}, {0, 90, 100, true}, {0, 100, 100, false}, {1, 30, 30, false}, {0, 0, 0, false}};
  for (auto& c : cases) {
    SCOPED_TRACE(c.health);
    Fighter& f = Make(c.team, {0, 0, 0});
    f.health = c.health;
    t.Frames(1);  // health at zero: dead
    Object& kit = e().CreateObject("kit");
    auto* pickup = kit.AddBehaviour<HealthPickup>();
    pickup->amount = 40;
    // Called directly, so the test needs no colliders and no walking into the kit.
    pickup->OnTriggerEnter(f.object());
    EXPECT_FLOAT_EQ(f.health, c.after);
    EXPECT_EQ(!kit.activeSelf(), c.taken);
    pickup->OnTriggerEnter(f.object());  // gone: nothing more
    EXPECT_FLOAT_EQ(f.health, c.after);
  }
}

TEST_F(Brawl, HealthAtZeroKillsOnceAndTheDeadNeitherStrikeNorAreStruck) {
  Fighter& thug = Make(1, {0, 0, 0});
  Fighter& hero = Make(0, {0, 0, 1.2f}, 180);
  thug.health = 0;  // as the driver's health command does
  t.Frames(1);
  EXPECT_TRUE(thug.dead());
  EXPECT_FALSE(thug.StartAttack(Fighter::Attack::Punch));
  // The dead thug is within reach and in front, yet his health must stay exactly 0.
  hero.StartAttack(Fighter::Attack::Punch);
  Seconds(0.5f);
  EXPECT_EQ(thug.health, 0);
  thug.health = 50;  // health coming back does not raise the dead
  t.Frames(1);
  EXPECT_TRUE(thug.dead());

  // A second pair 5 m to the side, for a death by a blow instead of by setting the health.
  Fighter& other = Make(1, {5, 0, 0});
  other.health = 3;
  Fighter& striker = Make(0, {5, 0, -1.2f});
  striker.StartAttack(Fighter::Attack::Kick);
  Seconds(0.5f);
  EXPECT_TRUE(other.dead());
  // Damage is not cut off at zero, so code that reads health must expect negative values.
  EXPECT_LT(other.health, 0);
}

TEST_F(Brawl, ThePausedClockFreezesEveryFighter) {
  Fighter& thug = Make(1, {0, 0, 0});
  Fighter& hero = Make(0, {0, 0, 1.2f}, 180);
  thug.StartAttack(Fighter::Attack::Punch);
  e().SetTimeScale(0);
  // Five seconds of frames, many times the wind-up, pass without moving it on.
  Seconds(5);
  EXPECT_EQ(thug.phase(), Fighter::Phase::Windup);
  EXPECT_EQ(hero.health, 100);
  e().SetTimeScale(1);
  // The blow goes on from where it stopped and lands, so the pause did not cancel it.
  Seconds(0.3f);
  EXPECT_LT(hero.health, 100);
}

TEST_F(Brawl, WalkingRunningAndKeepingApart) {
  Fighter& hero = Make(0, {0, 0, 0});
  hero.SetMove({1, 0, 0}, false);
  t.Frames(1);
  // Full walking speed from the first frame, with no run-up: one sixtieth of walkSpeed.
  EXPECT_NEAR(hero.object().WorldPosition().x, hero.walkSpeed / 60, 1e-4);
  EXPECT_GT(glm::dot(hero.object().Forward(), glm::vec3(1, 0, 0)), 0);  // turning toward it
  hero.SetMove({1, 0, 0}, true);
  t.Frames(1);
  // The distance adds up over both frames, one walked and one run.
  EXPECT_NEAR(hero.object().WorldPosition().x, (hero.walkSpeed + hero.runSpeed) / 60, 1e-4);

  // These two start 0.3 m apart, inside each other's radius, and 5 m away from the hero.
  Fighter& thug = Make(1, {0.3f, 0, 5});
  Fighter& walker = Make(0, {0, 0, 5});
  t.Frames(1);
  glm::vec3 d = walker.object().WorldPosition() - thug.object().WorldPosition();
  // One frame is enough to push them apart to the sum of their radii; the small allowance is for
  // rounding.
  EXPECT_GE(glm::length(d), walker.radius + thug.radius - 1e-3f);

  ASSERT_TRUE(hero.Jump());
  Seconds(0.2f);
  EXPECT_GT(hero.object().WorldPosition().y, 0.5f);
  EXPECT_TRUE(hero.airborne());
  Seconds(1.5f);
  EXPECT_FALSE(hero.airborne());
  EXPECT_NEAR(hero.object().WorldPosition().y, 0, 1e-4);
}

TEST_F(Brawl, TheRadarShowsTheLivingFromAboveWithinItsFrame) {
  Object& canvas = e().CreateObject("Canvas");
  canvas.rect = RectData{{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}};
  canvas.AddBehaviour<Canvas>();
  Object& map = e().CreateObject("map", &canvas);
  map.rect = RectData{};
  map.rect->size = {100, 100};
  auto* radar = map.AddBehaviour<Radar>();
  // Two map units to the metre: {5, 0, 10} shows at (10, 20), world x going right and world z
  // going up.
  radar->scale = 2;
  Make(0, {5, 0, 10});
  Fighter& near = Make(1, {-3, 0, -4});
  Make(1, {200, 0, 0});  // off the map: at its edge
  t.Frames(1);
  ASSERT_EQ(map.childCount(), 3u);
  EXPECT_EQ(map.child(0)->localPosition, glm::vec3(10, 20, 0));
  EXPECT_EQ(map.child(0)->Get<Image>()->color, radar->ownColor);
  EXPECT_EQ(map.child(1)->localPosition, glm::vec3(-6, -8, 0));
  EXPECT_EQ(map.child(1)->Get<Image>()->color, radar->otherColor);
  // 200 m would be 400 units out; the map is 100 wide, so the mark is held at half of that, 50.
  EXPECT_EQ(map.child(2)->localPosition, glm::vec3(50, 0, 0));
  near.health = 0;
  // Two frames, so the radar updates at least once after the fighter has counted as dead,
  // whichever of them runs first.
  t.Frames(2);
  EXPECT_TRUE(map.child(1)->shown());  // the one off the map moved up
  EXPECT_EQ(map.child(1)->localPosition, glm::vec3(50, 0, 0));
  // Marks are kept and reused in order: two living fighters need the first two, and the third is
  // hidden rather than removed.
  EXPECT_FALSE(map.child(2)->shown());
}

TEST_F(Brawl, TheFighterShowsItsPoseFlashesItsWindupAndLosesItsHealthBar) {
  Fighter& thug = Make(1, {0, 0, 0});
  Object& o = thug.object();
  Object& figure = e().CreateObject("figure", &o);
  Object& torso = e().CreateObject("torso", &figure);
  torso.localPosition.y = 0.95f;
  auto* chest = e().CreateObject("chest", &torso).AddBehaviour<MeshRenderer>();
  chest->color = {0.5f, 0, 0, 1};
  Object& leg = e().CreateObject("leftLeg", &figure);
  Object& bar = e().CreateObject("healthBar", &o);
  bar.localScale.x = 0.8f;
  auto* rig = o.AddBehaviour<PoseRig>();
  rig->torso = torso.ref();
  rig->leftLeg = leg.ref();
  rig->body = figure.ref();
  auto* look = o.AddBehaviour<FighterPose>();
  look->flash = chest->object().ref();
  look->healthBar = bar.ref();
  look->Awake();  // it read the colour and width before they were set above
  // Long enough for the two frames below to fall well inside the wind-up.
  thug.punchWindup = 0.5f;
  thug.StartAttack(Fighter::Attack::Punch);
  t.Frames(2);
  EXPECT_EQ(chest->color, look->windupColor);
  Seconds(1.5f);
  // After the blow the chest must get back the colour it had at Awake.
  EXPECT_EQ(chest->color, Color(0.5f, 0, 0, 1));
  thug.health = 25;
  t.Frames(1);
  // The bar shrinks in proportion to its starting width: 0.8 at 25 of 100 health gives 0.2.
  EXPECT_FLOAT_EQ(bar.localScale.x, 0.2f);
  thug.health = 0;
  // Leaves time for the fall to finish, since the checks below look at the final pose.
  Seconds(2);
  EXPECT_FALSE(bar.shown());
  EXPECT_LT(figure.localPosition.y, -0.8f);                        // down on the ground,
  EXPECT_LT((torso.localRotation * glm::vec3(0, 1, 0)).z, -0.9f);  // on its back,
  EXPECT_GT((leg.localRotation * glm::vec3(0, -1, 0)).z, 0.9f);    // legs stretched out forward
}

class Brains : public Brawl {
 protected:
  // Brains walk by way of a NavAgent, so they get the world systems and a floor. The slab is 1 m
  // thick with its centre at -0.5, which puts its top at y = 0 where the fighters stand; it
  // reaches 30 m each way, past the farthest enemy at 25.
  void SetUp() override {
    AddWorldSystems(e());
    Object& ground = e().CreateObject("ground");
    ground.localPosition = {0, -0.5f, 0};
    ground.AddBehaviour<Collider>()->size = {60, 1, 60};
  }
  Fighter& Enemy(glm::vec3 pos) {
    Fighter& f = Make(1, pos);
    f.object().AddBehaviour<NavAgent>()->radius = 0.4f;
    f.object().AddBehaviour<EnemyBrain>();
    return f;
  }
  EnemyBrain& brain(Fighter& f) { return *f.object().Get<EnemyBrain>(); }
  // Measured on the ground plane, so a difference in height does not count.
  float Distance(Fighter& a, Fighter& b) {
    glm::vec3 d = a.object().WorldPosition() - b.object().WorldPosition();
    return glm::length(glm::vec2(d.x, d.z));
  }
};

TEST_F(Brains, AnEnemyNoticesThePlayerNearbyClosesInAndAttacks) {
  Fighter& hero = Make(0, {0, 0, 0});
  Fighter& near = Enemy({0, 0, 8});
  Fighter& far = Enemy({25, 0, 25});
  Seconds(6);
  EXPECT_NE(brain(near).mode(), EnemyBrain::Mode::Idle);
  EXPECT_LT(Distance(near, hero), 4);
  EXPECT_EQ(brain(far).mode(), EnemyBrain::Mode::Idle);
  // It has not moved: 25 m along both axes is still about 35.4 m from the hero, who has no
  // controller and gives no orders of his own.
  EXPECT_NEAR(Distance(far, hero), std::sqrt(2.0f) * 25, 0.1f);
  Seconds(10);
  EXPECT_LT(hero.health, 100);  // it came in and hit
  // With the only opponent dead, a brain has to drop the fight instead of going on at the body.
  hero.health = 0;
  Seconds(5);
  EXPECT_EQ(brain(near).mode(), EnemyBrain::Mode::Idle);  // nobody left to fight
}

TEST_F(Brains, AFriendStartingAFightBringsTheGangAndTheyTakeTurns) {
  Fighter& hero = Make(0, {0, 0, 0});
  std::vector<Fighter*> gang;
  // They stand in a zigzag from x = -6 to 6, at z = 10 and 15 in turn, so some are 10 m from the
  // hero and others over 15. The farther ones may join only because a friend did.
  for (int i = 0; i < 5; ++i) gang.push_back(&Enemy({-6.0f + 3 * i, 0, 10.0f + (i % 2) * 5}));
  int most = 0;
  // Twenty seconds, looked at frame by frame so that even a short moment with too many attackers
  // is caught.
  for (int frame = 0; frame < 60 * 20; ++frame) {
    t.Frames(1);
    // Topped up after every frame, since his death would send the gang back to idle and end the
    // test's fight.
    hero.health = 100;  // he takes whatever comes
    int attacking = 0;
    for (Fighter* g : gang)
      attacking += brain(*g).mode() == EnemyBrain::Mode::Close || brain(*g).mode() == EnemyBrain::Mode::Attack;
    most = std::max(most, attacking);
  }
  for (Fighter* g : gang) EXPECT_NE(brain(*g).mode(), EnemyBrain::Mode::Idle);
  // Equality checks both sides: two did attack together at some point, and a third never joined
  // them.
  EXPECT_EQ(most, 2);  // maxAttackers
}

TEST_F(Brains, ADeadEnemyStopsWhereItFell) {
  Make(0, {0, 0, 0});
  Fighter& thug = Enemy({0, 0, 6});
  // Gets it walking first, so that there is a movement for its death to stop.
  Seconds(1);
  thug.health = 0;
  // One frame lets the death register before the place is noted.
  t.Frames(1);
  glm::vec3 at = thug.object().WorldPosition();
  Seconds(3);
  EXPECT_LT(glm::length(thug.object().WorldPosition() - at), 0.05f);
}

// The player's hands: keys and the stick, relative to the camera.
class Hands : public Brawl {
 protected:
  // The camera is a bare object with no behaviour, so it stays at the yaw a test gives it. The
  // engine owns the objects; the fixture keeps plain pointers to them.
  void SetUp() override {
    cam = &e().CreateObject("camera");
    Fighter& f = Make(0, {0, 0, 0});
    hero = &f;
    controller = f.object().AddBehaviour<ThirdPersonController>();
    controller->camera = cam->ref();
  }
  Object* cam = nullptr;
  Fighter* hero = nullptr;
  ThirdPersonController* controller = nullptr;
};

TEST_F(Hands, KeysWalkRelativeToTheViewAndAct) {
  // At a yaw of 90 the view looks along +x, so w walks to +x and d, to the right of that, to -z.
  struct Case {
    const char* key;
    float cameraYaw;
    glm::vec3 way;
  } cases[] = {{"w", 0, {0, 0, 1}}, {"s", 0, {0, 0, -1}}, {"d", 0, {1, 0, 0}}, {"a", 0, {-1, 0, 0}},
               {"w", 90, {1, 0, 0}}, {"d", 90, {0, 0, -1}}};
  for (auto& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.cameraYaw));
    cam->localRotation = Yaw(c.cameraYaw);
    // The hero is not put back between cases, so each one measures from where the last one ended.
    glm::vec3 from = hero->object().WorldPosition();
    e().input().KeyDown(c.key);
    Seconds(0.5f);
    e().input().KeyUp(c.key);
    glm::vec3 moved = hero->object().WorldPosition() - from;
    EXPECT_GT(glm::dot(glm::normalize(moved), c.way), 0.99f);
    EXPECT_NEAR(glm::length(moved), hero->walkSpeed * 0.5f, 0.1f);  // within two frames
    e().input().EndFrame();
  }
  e().input().KeyDown("j");
  t.Frames(1);
  EXPECT_EQ(hero->phase(), Fighter::Phase::Windup);
  e().input().KeyUp("j");
  // Lets the punch finish, because a fighter still busy with it could not be checked for a block.
  Seconds(1);
  controller->Block(1);  // the on-screen button held
  t.Frames(1);
  EXPECT_TRUE(hero->blocking());
  controller->Block(0);
  // The on-screen button and the key are tried one after the other, and letting go of either must
  // end the block.
  t.Frames(1);
  EXPECT_FALSE(hero->blocking());
  e().input().KeyDown("l");
  t.Frames(1);
  EXPECT_TRUE(hero->blocking());
  e().input().KeyUp("l");
  t.Frames(1);
  EXPECT_FALSE(hero->blocking());
}

TEST_F(Hands, AimingFacesTheNearestOpponentInRange) {
  // He starts facing +z, so looking along +x at the end means that he turned to this one.
  Make(1, {8, 0, 0});
  Make(1, {-20, 0, 0});  // out of range
  controller->Aim();
  Seconds(1);
  EXPECT_TRUE(controller->aiming());
  EXPECT_GT(glm::dot(hero->object().Forward(), glm::vec3(1, 0, 0)), 0.99f);
}

TEST_F(Hands, TheAimLocksOnUntilItsTargetFallsAndURolls) {
  Object& marker = e().CreateObject("lock");
  marker.SetActive(false);
  controller->lockMarker = marker.ref();
  Fighter& first = Make(1, {6, 0, 0});
  Fighter& second = Make(1, {0, 0, 9});
  e().input().KeyDown("q");
  Seconds(0.5f);
  EXPECT_EQ(controller->aimTarget(), &first);
  EXPECT_TRUE(marker.activeSelf());  // the mark hangs over the one the lock holds
  // The marker is moved in world space to markerHeight above the target's feet.
  EXPECT_LT(glm::length(marker.WorldPosition() - glm::vec3(6, controller->markerHeight, 0)), 0.01f);
  // At 3 m the second is now closer than the first at 6 m; choosing the nearest anew each frame
  // would switch over here.
  e().Place(second.object(), {0, 0, 3});  // now nearer: the lock holds
  Seconds(0.5f);
  EXPECT_EQ(controller->aimTarget(), &first);
  EXPECT_GT(glm::dot(hero->object().Forward(), glm::vec3(1, 0, 0)), 0.99f);
  first.health = 0;
  Seconds(0.5f);
  // Q is still held, so the lock passes to the next opponent without a new press.
  EXPECT_EQ(controller->aimTarget(), &second);
  EXPECT_GT(glm::dot(hero->object().Forward(), glm::vec3(0, 0, 1)), 0.99f);
  e().input().KeyUp("q");
  t.Frames(1);
  EXPECT_FALSE(marker.activeSelf());

  // U rolls the way the keys walk.
  glm::vec3 from = hero->object().WorldPosition();
  e().input().KeyDown("d");
  e().input().KeyDown("u");
  t.Frames(1);
  EXPECT_EQ(hero->phase(), Fighter::Phase::Roll);
  // The keys go up after a single frame, yet the roll must cover most of its way, so its direction
  // is settled when it starts.
  e().input().KeyUp("d");
  e().input().KeyUp("u");
  Seconds(hero->rollTime);
  EXPECT_GT(hero->object().WorldPosition().x - from.x, hero->rollSpeed * hero->rollTime * 0.8f);
}

TEST_F(Hands, TheStickGivesADirectionAndCentresWhenLetGo) {
  Object& canvas = e().CreateObject("Canvas");
  canvas.rect = RectData{{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}};
  canvas.AddBehaviour<Canvas>();
  Object& pad = e().CreateObject("stick", &canvas);
  pad.rect = RectData{};
  pad.rect->size = {200, 200};
  pad.AddBehaviour<Image>();
  auto* stick = pad.AddBehaviour<TouchStick>();
  Object& knob = e().CreateObject("knob", &pad);
  knob.rect = RectData{};
  controller->stick = pad.ref();
  // The pad sits in the middle of the canvas, given here in canvas units and turned into screen
  // pixels for the pointer.
  glm::vec2 centre = ToScreen(e().screen(), {640, 360});
  Events(e()).PointerDown(centre);
  t.Frames(1);
  // Screen y grows downwards while the stick's y grows upwards, so -300 here gives a value of +1.
  Events(e()).PointerMove(centre + glm::vec2(0, -300));  // far up: clamped to the rim
  t.Frames(1);
  EXPECT_NEAR(stick->value().y, 1, 1e-3);
  EXPECT_NEAR(stick->value().x, 0, 1e-3);
  // The knob stops at half the pad's width of 200, however far the finger goes.
  EXPECT_NEAR(knob.localPosition.y, 100, 0.1f);
  glm::vec3 from = hero->object().WorldPosition();
  Seconds(0.5f);
  EXPECT_GT(hero->object().WorldPosition().z - from.z, 1);
  // Let go far from the centre, where the drag ended; the stick must still return to zero.
  Events(e()).PointerUp(centre + glm::vec2(0, -300));
  t.Frames(1);
  EXPECT_EQ(stick->value(), glm::vec2(0));
  EXPECT_EQ(knob.localPosition, glm::vec3(0));
}

TEST_F(Hands, TheCameraFollowsFromBehindAndLooksAtTheCharacter) {
  auto* follow = cam->AddBehaviour<ThirdPersonCamera>();
  follow->target = hero->object().ref();
  follow->yaw = 90;
  t.Frames(2);
  glm::vec3 at = cam->WorldPosition();
  // At a yaw of 90 the camera looks along +x, so behind the hero at the origin is -x.
  EXPECT_NEAR(at.x, -follow->distance, 0.01f);
  EXPECT_NEAR(at.y, follow->height, 0.01f);
  glm::vec3 look = glm::normalize(glm::vec3(0, follow->lookHeight, 0) - at);
  EXPECT_GT(glm::dot(cam->Forward(), look), 0.999f);
  e().Place(hero->object(), {0, 0, 10});
  // The camera catches up over time rather than at once, so it gets 3 s to settle to within 5 cm.
  Seconds(3);
  EXPECT_NEAR(cam->WorldPosition().z, 10, 0.05f);
  e().SetTimeScale(0);
  e().Place(hero->object(), {0, 0, 20});
  Seconds(1);
  // With the clock stopped the camera stays at 10, although the hero has been put at 20.
  EXPECT_NEAR(cam->WorldPosition().z, 10, 0.05f);
}

// Seen from `eye`, no other fighter's body (upright, 0.35 m across, 1.85 m
// tall) covers the hero's chest: points along the line, 5 cm apart.
bool ChestInSight(const Fighter& hero, const std::vector<Fighter*>& others, glm::vec3 eye) {
  glm::vec3 chest = hero.object().WorldPosition() + glm::vec3(0, 1.3f, 0);
  // An eye 4 m away gives 80 steps. Closer than 5 cm there are none, and the chest counts as seen.
  int steps = int(glm::length(chest - eye) / 0.05f);
  for (int i = 0; i < steps; ++i) {
    // Runs from the eye towards the chest and stops one step short of it.
    glm::vec3 p = eye + (chest - eye) * (float(i) / float(steps));
    for (const Fighter* f : others) {
      glm::vec3 d = p - f->object().WorldPosition();
      if (d.x * d.x + d.z * d.z < 0.35f * 0.35f && d.y >= 0 && d.y <= 1.85f) return false;
    }
  }
  return true;
}

TEST_F(Hands, InAFightTheCameraFramesTheAttackersAndSwingsAsideFromOneInTheWay) {
  auto* follow = cam->AddBehaviour<ThirdPersonCamera>();
  follow->target = hero->object().ref();
  // Three thugs round the hero, one right between him and the camera behind him.
  std::vector<Fighter*> gang = {&Make(1, {0, 0, -1.2f}), &Make(1, {1.5f, 0, 1}, 180), &Make(1, {-1.6f, 0, 0.8f}, 90)};
  t.Frames(1);
  // The thug behind the hero must block the view at first, or the check after the swing would
  // prove nothing.
  EXPECT_FALSE(ChestInSight(*hero, gang, cam->WorldPosition()));
  Seconds(2);
  glm::vec3 eye = cam->WorldPosition();
  EXPECT_TRUE(ChestInSight(*hero, gang, eye));
  EXPECT_TRUE(follow->clearView);
  // The hero is framed as well as the thugs: feet and head of all four must lie within 28 degrees
  // of the middle of the view.
  std::vector<glm::vec3> people = {hero->object().WorldPosition()};
  for (Fighter* f : gang) people.push_back(f->object().WorldPosition());
  for (glm::vec3 p : people)
    for (float y : {0.1f, 1.8f})  // feet and head
      EXPECT_GT(glm::dot(cam->Forward(), glm::normalize(p + glm::vec3(0, y, 0) - eye)), std::cos(glm::radians(28.0f)));
  // The hero stands at the origin, so the eye's own x and z give its distance from him on the
  // ground.
  EXPECT_GT(glm::length(glm::vec2(eye.x, eye.z)), follow->distance);  // stands further back than in the street

  // Locked on to the thug on the right, it swings round behind the hero towards him.
  gang[0]->health = gang[2]->health = 0;
  // The other two are down, so the lock can only take the one on the right.
  e().input().KeyDown("q");
  Seconds(3);
  ASSERT_EQ(controller->aimTarget(), gang[1]);
  // Height is left out of both directions, because the camera also looks down and that tilt would
  // lower the result.
  glm::vec3 toThug = glm::normalize(Planar(gang[1]->object().WorldPosition() - hero->object().WorldPosition()));
  glm::vec3 look = glm::normalize(Planar(cam->Forward()));
  EXPECT_GT(glm::dot(look, toThug), 0.95f);
  e().input().KeyUp("q");
}

}  // namespace
}  // namespace eng::testutil
