// The navigation arrow: random bins until touched, the traders followed
// wherever they stand, the highlights, and a mode with no target.
#include <algorithm>

#include "ControlTest.h"
#include "control/daohang.h"

namespace {

class Arrow : public ControlTest {
 protected:
  daohang& Nav() { return *At("Player/Arrow")->Get<daohang>(); }
  // How well the arrow points at `o`, ignoring height: 1 straight at it.
  float Aim(eng::Object& o) {
    eng::Object& a = *At("Player/Arrow");
    glm::vec3 to = o.WorldPosition() - a.WorldPosition(), f = a.Forward();
    to.y = f.y = 0;
    return glm::dot(glm::normalize(to), glm::normalize(f));
  }
  bool Lit(int i) { return Shown("Canvas/ArrowModes/btn" + std::to_string(i) + "/highlight"); }
};

TEST_F(Arrow, ItPointsAtARandomBinUntilThePlayerTouchesIt) {
  eng::Object* bin = Nav().laji.get();
  ASSERT_TRUE(bin);
  EXPECT_NE(std::ranges::find(Nav().lajilist, bin->tag), Nav().lajilist.end());
  EXPECT_GT(Aim(*bin), 0.999f);
  EXPECT_TRUE(Lit(1));
  // Lying level: the flat of the arrow faces up.
  EXPECT_GT(std::abs(glm::dot(At("Player/Arrow")->WorldRotation() * glm::vec3(1, 0, 0), glm::vec3(0, 1, 0))), 0.9f);
  Touch(*bin);
  t.Frames(1);
  EXPECT_TRUE(t.Logged("指向新位置"));
  EXPECT_TRUE(Nav().newstate);
  t.Frames(1);
  EXPECT_FALSE(Nav().newstate);
  // A draw of the same bin switches again while the player still touches it.
  if (Nav().laji.get() == bin) {
    t.Frames(1);
    EXPECT_TRUE(Nav().newstate);
  }
}

TEST_F(Arrow, TheTradersAreFollowedWhereverTheyStand) {
  for (int mode : {3, 4}) {
    SCOPED_TRACE(mode);
    Tap("Canvas/ArrowModes/btn" + std::to_string(mode));
    eng::Object& trader = Tagged(mode == 3 ? "shopman" : "wasteman");
    EXPECT_GT(Aim(trader), 0.999f);
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(Lit(i), i == mode) << i;
    e().Place(trader, {-4, 0, -12});
    t.Frames(1);
    EXPECT_GT(Aim(trader), 0.999f);
    Touch(trader);
    t.Frames(1);
    EXPECT_EQ(Nav().dhstate, mode);
    Leave(trader);
  }
}

TEST_F(Arrow, WithNoPasserByItHoldsStillAndKeepsLooking) {
  At("city")->SetActive(false);  // nobody in the street
  glm::quat before = At("Player/Arrow")->WorldRotation();
  Nav().changedh(2);
  EXPECT_FALSE(Lit(1));
  t.Frames(3);
  EXPECT_FALSE(Nav().laji);
  EXPECT_TRUE(Nav().newstate);
  EXPECT_TRUE(Lit(2));
  EXPECT_EQ(At("Player/Arrow")->WorldRotation(), before);
  // One appears: the next draws can find it.
  eng::Object& man = e().CreateObject("oldman");
  man.tag = "oldman";
  man.localPosition = {5, 0, 30};
  for (int i = 0; i < 200 && !Nav().laji; ++i) t.Frames(1);
  EXPECT_EQ(Nav().laji.get(), &man);
  EXPECT_GT(Aim(man), 0.999f);
}

TEST_F(Arrow, AModeOutsideOneToFourLeavesTheArrowAlone) {
  t.Frames(1);
  glm::quat before = At("Player/Arrow")->WorldRotation();
  Nav().changedh(7);
  e().Place(Body(), {4, 0, 40});
  t.Frames(2);
  EXPECT_EQ(At("Player/Arrow")->WorldRotation(), before);
  for (int i = 1; i <= 4; ++i) EXPECT_FALSE(Lit(i));
}

}  // namespace
