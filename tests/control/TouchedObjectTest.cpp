// The touched object: which trigger contact sets `coller` and which action
// button shows, through the engine's contacts and through the physics.
#include "ControlTest.h"

namespace {

class TouchedObject : public ControlTest {
 protected:
  bool Search() { return Shown("Canvas/ControlPad/attack1"); }
  bool Talk() { return Shown("Canvas/ControlPad/attack2"); }
  bool Punch() { return Shown("Canvas/ControlPad/attack"); }
};

TEST_F(TouchedObject, NoButtonShowsAndNothingIsTouchedAtFirst) {
  EXPECT_EQ(player::_instance.get(), &Touched());
  EXPECT_FALSE(Touched().coller);
  EXPECT_FALSE(Search() || Talk() || Punch());
}

TEST_F(TouchedObject, BinsShowSearchPeopleShowTalkOthersChangeNoButton) {
  eng::Object& thug = e().CreateObject("thug");
  thug.tag = "badman";
  struct Case {
    eng::Object* other;
    bool search, talk;
  };
  // Each case starts from the search button showing, to see that others leave it.
  const Case cases[] = {{&Tagged("lajitong3"), true, false}, {&Tagged("lajixiang4"), true, false},
                        {&Tagged("wasteman"), false, true},  {&Tagged("shopman"), false, true},
                        {&Tagged("lajitong7"), true, false}, {&thug, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.other->tag);
    Touch(Tagged("lajitong1"));
    Leave(Tagged("lajitong1"));
    Touch(Tagged("lajitong1"));
    Touch(*c.other);
    EXPECT_EQ(Touched().coller.get(), c.other);
    EXPECT_EQ(Search(), c.search);
    EXPECT_EQ(Talk(), c.talk);
    EXPECT_FALSE(Punch());
    Leave(*c.other);
    Leave(Tagged("lajitong1"));
  }
  EXPECT_TRUE(t.Logged(":进入该触发器的对象是：bin2"));
}

// A passer-by walking through the body at a bin, the bin left while a
// person still stands there, and three at once: after each exit the newest
// trigger still touched is the touched object again, with its button.
TEST_F(TouchedObject, LeavingOneOfOverlappingTriggersGivesBackTheNewestStillTouched) {
  eng::Object& bin = Tagged("lajitong2");
  eng::Object& man = Tagged("wasteman");
  eng::Object& shop = Tagged("shopman");
  Touch(bin);
  Touch(man);
  Leave(man);
  EXPECT_EQ(Touched().coller.get(), &bin);
  EXPECT_TRUE(Search());
  EXPECT_FALSE(Talk());
  Touch(man);
  Leave(bin);
  EXPECT_EQ(Touched().coller.get(), &man);
  EXPECT_TRUE(Talk());
  EXPECT_FALSE(Search());
  Touch(bin);
  Touch(shop);
  Leave(shop);
  EXPECT_EQ(Touched().coller.get(), &bin);  // entered after the man
  Leave(bin);
  EXPECT_EQ(Touched().coller.get(), &man);
  Leave(man);
  EXPECT_FALSE(Touched().coller);
  EXPECT_FALSE(Search() || Talk());
}

TEST_F(TouchedObject, TheBodyWalkingIntoABinsVolumeTouchesItThroughThePhysics) {
  eng::Object& can = Tagged("lajitong1");
  glm::vec3 p = can.WorldPosition();
  e().Place(Body(), {p.x - 1.7f, 0, p.z});
  t.Frames(5);
  EXPECT_EQ(Touched().coller.get(), &can);
  EXPECT_TRUE(Search());
  e().Place(Body(), {0, 0, 0});
  t.Frames(5);
  EXPECT_FALSE(Touched().coller);
  EXPECT_FALSE(Search());
}

}  // namespace
