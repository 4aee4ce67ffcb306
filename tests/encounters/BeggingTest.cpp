// The begging panel: taking money and items once, doubled after a video,
// the thug's toll, begging again after a video, and late video reports.
#include "EncounterTest.h"
#include "engine/ui/Image.h"
#include "inventory/BagItemGrid.h"
#include "inventory/bag.h"

namespace {

class Begging : public EncounterTest {
 protected:
  std::string Button(const char* page, const char* name) {
    return std::string(kBegging) + "/" + page + "/" + name;
  }
  std::string Common(const char* name) { return std::string(kBegging) + "/" + name; }
  int Money() { return prefs().GetInt("money"); }
  int Pieces(int id) {
    for (size_t i = 0; i < 25; ++i)
      if (BagItemGrid* c = bag::_instance->Cell(i); c && c->id == id) return c->num;
    return 0;
  }
};

TEST_F(Begging, MoneyIsTakenOnceOrDoubledOnceAfterAVideo) {
  prefs().SetInt("money", 10);
  Manager().showqidao(0, 7);
  EXPECT_EQ(Page(), 0);
  EXPECT_EQ(Amount(), "7");
  Tap(Button("money", "getmoney"));
  EXPECT_EQ(Money(), 17);
  EXPECT_FALSE(Shown(kBegging));
  VideoFinished();  // a report of an earlier video pays nothing here
  EXPECT_EQ(Money(), 17);

  Manager().showqidao(0, 7);
  Tap(Button("money", "get2money"));
  EXPECT_TRUE(Shown(kBegging));  // until the video ends
  EXPECT_TRUE(host.Called("showVideoInGame()"));
  VideoFinished();
  EXPECT_EQ(Money(), 31);
  EXPECT_FALSE(Shown(kBegging));
  VideoFinished();  // repeated
  EXPECT_EQ(Money(), 31);

  // A video asked for, then the single amount taken: the late report pays nothing.
  Manager().showqidao(0, 5);
  Tap(Button("money", "get2money"));
  Tap(Button("money", "getmoney"));
  VideoFinished();
  EXPECT_EQ(Money(), 36);
}

TEST_F(Begging, TheThugsTollIsTakenDoubledOrLeft) {
  struct Case {
    const char* button;  // on the money page, or the panel's "likai"
    bool video;
    int money;  // afterwards, from 120
  } cases[] = {{"getmoney", false, 70}, {"get2money", true, 20}, {nullptr, false, 120}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button ? c.button : "likai");
    prefs().SetInt("money", 120);
    Manager().showqidao(0, -50);
    EXPECT_EQ(Amount(), "-50");
    Tap(c.button ? Button("money", c.button) : Common("likai"));
    if (c.video) VideoFinished();
    EXPECT_EQ(Money(), c.money);
    EXPECT_FALSE(Shown(kBegging));
  }
}

TEST_F(Begging, AnItemGoesIntoTheBagOnceOrTwiceAfterAVideo) {
  Manager().showqidao(1, 110);
  EXPECT_EQ(Page(), 1);
  EXPECT_EQ(Panel().itemid, 110);
  EXPECT_EQ(At(Button("item", "picture"))->Get<eng::Image>()->sprite, "image/item110");
  Tap(Button("item", "getitem"));
  EXPECT_EQ(Pieces(110), 1);
  Manager().showqidao(1, 110);
  Tap(Button("item", "getitem2"));
  EXPECT_EQ(Pieces(110), 1);
  VideoFinished();
  VideoFinished();
  EXPECT_EQ(Pieces(110), 3);
  EXPECT_FALSE(Shown(kBegging));
}

TEST_F(Begging, BeggingAgainAfterAVideoReopensTheDialogueAndLocksAnew) {
  TalkTo("city/oldman");
  Choose(kBtn1, 6);  // nothing given
  ASSERT_EQ(Page(), 2);
  EXPECT_FALSE(Manager().oldmanstate);
  Tap(Common("againqitao"));
  EXPECT_TRUE(Shown(kBegging));
  VideoFinished();
  EXPECT_FALSE(Shown(kBegging));
  EXPECT_TRUE(Shown(kPanel));
  EXPECT_EQ(Label1(), "行行好吧！我已经几天没吃饭了。");
  EXPECT_FALSE(Manager().oldmanstate);

  // The player walked away while the video played: the panel only goes.
  Choose(kBtn1, 6);
  Tap(Common("againqitao"));
  Leave("city/oldman");
  Manager().closedialog();
  VideoFinished();
  EXPECT_FALSE(Shown(kBegging));
  EXPECT_FALSE(Shown(kPanel));
  EXPECT_FALSE(Manager().oldmanstate);
}

TEST_F(Begging, BeggingAgainWithoutAVideoUnlocksAndKeepsThePanel) {
  TalkTo("city/youngwoman");
  Choose(kBtn1, 6);
  At(kBegging)->Send("zaiciqidao");
  EXPECT_TRUE(Manager().youngwomanstate);
  EXPECT_TRUE(Shown(kBegging));
  EXPECT_FALSE(Shown(kPanel));
}

}  // namespace
