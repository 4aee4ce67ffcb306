// The scratch cover: the brush, the way between points, strokes and uploads.
#include "RewardsTest.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Texture.h"
#include "rewards/rawImage.h"

namespace {

class Scratch : public RewardsTest {
 protected:
  void SetUp() override {
    EnterCity();
    e().Instantiate("caipiao", e().Find("Canvas"));
    t.Frames(2);
    cover = At("Canvas/caipiao(Clone)/ticket/cover")->Get<rawImage>();
    ASSERT_TRUE(cover && cover->texRender);
    eng::UiBox box;
    ASSERT_TRUE(eng::BoxOf(e(), cover->object(), &box));
    centre = eng::ToScreen(e().screen(), (box.min + box.max) * 0.5f);
  }
  eng::Texture& Mask() { return *cover->texRender; }
  bool Clear(int x, int y) { return (Mask().GetPixel(x, y) & 0xff) == 0; }
  int Cleared() {
    int n = 0;
    for (int y = 0; y < Mask().height(); ++y)
      for (int x = 0; x < Mask().width(); ++x) n += Clear(x, y);
    return n;
  }
  // A screen point `dx`, `dy` canvas units right of and above the cover's centre.
  glm::vec2 At2(float dx, float dy) { return centre + glm::vec2(dx, -dy) * (float(e().screen().width) / 1280); }
  void Press(glm::vec2 p) { Events(e()).PointerDown(p), t.Frames(1); }
  void Move(glm::vec2 p) { Events(e()).PointerMove(p), t.Frames(1); }
  void Release(glm::vec2 p) { Events(e()).PointerUp(p), t.Frames(1); }

  rawImage* cover = nullptr;
  glm::vec2 centre;
};

TEST_F(Scratch, TheMaskIsTheCoverSizeOpaqueAndShownByTheCover) {
  EXPECT_EQ(Mask().width(), 512);
  EXPECT_EQ(Mask().height(), 256);
  EXPECT_EQ(Cleared(), 0);
  EXPECT_EQ(cover->object().Get<eng::RawImage>()->texture, cover->texRender);
}

TEST_F(Scratch, APressAndReleaseClearOneBrushSquareAndTheNextPressStartsAfresh) {
  int b = cover->brushScale;
  Press(At2(-100, 40));
  Release(At2(-100, 40));
  EXPECT_EQ(Cleared(), b * b);
  // Its lower-left corner is the point plus half the mask: (156, 168).
  EXPECT_TRUE(Clear(156, 168));
  EXPECT_TRUE(Clear(156 + b - 1, 168 + b - 1));
  EXPECT_FALSE(Clear(155, 168));
  EXPECT_FALSE(Clear(156 + b, 168));
  EXPECT_EQ(cover->start, glm::vec2(0, 0));
  Press(At2(100, 40));
  Release(At2(100, 40));
  EXPECT_EQ(Cleared(), 2 * b * b);
  EXPECT_FALSE(Clear(256, 168));  // nothing joins the two
}

TEST_F(Scratch, AStrokeClearsTheWholeWayEvenWhenThePointerJumps) {
  Press(At2(-200, -20));
  Move(At2(-150, -20));
  Move(At2(200, -20));  // a fast flick: 350 units in one frame
  Move(At2(200, 80));
  Release(At2(200, 80));
  for (int x = 56; x < 400; x += 3) EXPECT_TRUE(Clear(x, 108)) << x;
  for (int y = 108; y < 208; y += 3) EXPECT_TRUE(Clear(456, y)) << y;
  EXPECT_FALSE(Clear(300, 160));
  EXPECT_FALSE(cover->isMove);
  // Reset covers it all again.
  cover->Reset();
  EXPECT_EQ(Cleared(), 0);
}

TEST_F(Scratch, PointsOffTheMaskAreSkipped) {
  Press(At2(-300, 0));  // left of the cover: the stroke starts off the mask
  Move(At2(-250, 0));
  Release(At2(-250, 0));
  EXPECT_EQ(Cleared(), 0);
}

TEST_F(Scratch, TheMaskGoesUpAtMostOnceAFrameAndOnlyWhenPainted) {
  unsigned before = Mask().version();
  t.Frames(5);
  EXPECT_EQ(Mask().version(), before);  // nothing painted, nothing to upload
  Events(e()).PointerDown(At2(-240, 0));
  for (int i = 0; i < 30; ++i) Events(e()).PointerMove(At2(-240 + 16.0f * i, float(i % 5) * 20));
  Events(e()).PointerUp(At2(240, 0));
  t.Frames(1);  // a whole stroke in one frame
  EXPECT_EQ(Mask().version(), before + 1);
  EXPECT_GT(Cleared(), 0);
  Press(At2(-100, -100));
  for (int i = 0; i < 20; ++i) {
    unsigned v = Mask().version();
    Move(At2(-100 + 10.0f * i, -100));
    EXPECT_LE(Mask().version(), v + 1) << i;
  }
}

}  // namespace
