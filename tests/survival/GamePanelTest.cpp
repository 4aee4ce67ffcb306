// The city overlay: name, pips, pause, restart, menu, bag and the notices'
// controls, tapped as a player would at 1280x720.
#include "CityTest.h"
#include "engine/ui/Image.h"
#include "engine/ui/Ui.h"
#include "engine/world/Animator.h"

namespace {

class Overlay : public CityTest {
 protected:
  // How many pips of a row are lit; fails unless they are the first ones.
  int Lit(const std::string& row) {
    int lit = 0;
    for (int i = 0; i < 10; ++i) {
      bool on = Shown("Canvas/GamePanel/" + row + "/#" + std::to_string(i) + "/#0");
      if (on) {
        EXPECT_EQ(i, lit) << row << ": pip " << i << " lit after an unlit one";
      }
      lit += on;
    }
    return lit;
  }
};

TEST_F(Overlay, ShowsThePlayersNameAtMostTenCharactersLong) {
  const struct {
    std::string stored, shown;
  } cases[] = {
      {"阿强", "阿强"},
      {"一二三四五六七八九十", "一二三四五六七八九十"},  // what the name entry takes
      {"一二三四五六七八九十壹", "一二三四五六七八九…"},  // from an old or damaged store
      {std::string(10 << 20, 'x'), std::string(9, 'x') + "…"},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.shown);
    prefs().SetString("playername", c.stored);
    EnterCity();
    EXPECT_EQ(TextOf("Canvas/GamePanel/pname"), c.shown);
  }
}

TEST_F(Overlay, TheHudShowsMoneyAndEachValueBesideItsRow) {
  EnterCity();
  stats().hp = 37;
  stats().hungry = 0;
  stats().water = 100;
  stats().addmoney(25);
  t.Frames(1);
  EXPECT_EQ(TextOf("Canvas/GamePanel/hpvalue"), "37");
  EXPECT_EQ(TextOf("Canvas/GamePanel/hungryvalue"), "0");
  EXPECT_EQ(TextOf("Canvas/GamePanel/watervalue"), "100");
  EXPECT_EQ(TextOf("Canvas/GamePanel/moneyvalue"), std::to_string(stats().money));
  EXPECT_TRUE(Shown("Canvas/GamePanel/coinicon"));
  // A change swells the number for a moment; then it is back to its size.
  EXPECT_GT(At("Canvas/GamePanel/hpvalue")->localScale.x, 1);
  EXPECT_EQ(At("Canvas/GamePanel/watervalue")->localScale.x, 1);
  t.Frames(30);
  EXPECT_EQ(At("Canvas/GamePanel/hpvalue")->localScale.x, 1);
}

TEST_F(Overlay, TwoNoticesOfOneStepShowAsTwoUnderOneDimming) {
  prefs().SetInt("hungry", 51);
  prefs().SetInt("water", 51);
  EnterCity();
  stats().addhungry(-1);
  stats().addwater(-1);
  t.Frames(1);
  auto dim = [&](const char* path) { return At(path)->Get<eng::Image>()->color.a; };
  auto box = [&](const std::string& path) {
    eng::UiBox b;
    EXPECT_TRUE(eng::BoxOf(e(), *At(path + "/box"), &b));
    return b;
  };
  ASSERT_TRUE(Shown("Canvas/hungry50panel") && Shown("Canvas/water50panel"));
  EXPECT_GT(dim("Canvas/hungry50panel"), 0);
  EXPECT_EQ(dim("Canvas/water50panel"), 0);
  EXPECT_NE(box("Canvas/hungry50panel").min, box("Canvas/water50panel").min);
  // The later one is on top and takes the taps; closing the earlier one
  // gives the one left open the dimming and the middle again.
  const eng::UiBox first = box("Canvas/hungry50panel");
  stats().closepanel(At("Canvas/hungry50panel")->ref());
  t.Frames(1);
  EXPECT_GT(dim("Canvas/water50panel"), 0);
  EXPECT_EQ(box("Canvas/water50panel").min, first.min);
}

TEST_F(Overlay, EveryButtonPressTicksOnItsOwnSource) {
  EnterCity();
  auto* tick = At("PressSound")->Get<eng::AudioSource>();
  const int before = tick->plays;
  Tap("Canvas/GamePanel/pause");
  Tap("Canvas/GamePanel/pausepanel/box/continue");
  Tap("Canvas/GamePanel/bagbutton");
  EXPECT_EQ(tick->plays, before + 3);
  EXPECT_EQ(tick->clip, "ui/press");
  EXPECT_NE(Clip(), "ui/press");  // the sound player's own source is left alone
}

TEST_F(Overlay, EveryGainOrLossIsHeardOnItsOwnSource) {
  EnterCity();
  auto* cue = At("StatSound")->Get<eng::AudioSource>();
  const std::string player = Clip();
  t.Frames(1);
  const int before = cue->plays;
  t.Frames(1);
  EXPECT_EQ(cue->plays, before);  // no change, no sound
  stats().addmoney(5);
  t.Frames(1);
  EXPECT_EQ(cue->plays, before + 1);
  EXPECT_EQ(cue->clip, "ui/gain");
  stats().hp -= 10;
  t.Frames(1);
  EXPECT_EQ(cue->plays, before + 2);
  EXPECT_EQ(cue->clip, "ui/loss");
  stats().water += 5;
  stats().hungry -= 5;  // a gain and a loss in one step: one sound, the loss
  t.Frames(1);
  EXPECT_EQ(cue->plays, before + 3);
  EXPECT_EQ(cue->clip, "ui/loss");
  stats().hungry -= 1;  // the slow decay stays quiet
  stats().water -= 1;
  t.Frames(1);
  EXPECT_EQ(cue->plays, before + 3);
  stats().money -= 1;  // money spent is always heard
  t.Frames(1);
  EXPECT_EQ(cue->plays, before + 4);
  EXPECT_EQ(cue->clip, "ui/loss");
  EXPECT_EQ(Clip(), player);  // the sound player's own source is left alone
}

TEST_F(Overlay, PipsFollowTheValues) {
  struct Case {
    int value, health, others;  // lit pips in the health row and in the other two
  } cases[] = {{0, 1, 0}, {1, 1, 1}, {5, 1, 1}, {9, 1, 1}, {10, 2, 2}, {50, 6, 6},
               {89, 9, 9}, {90, 10, 10}, {95, 10, 10}, {100, 10, 10}};
  EnterCity();
  for (auto c : cases) {
    stats().hp = stats().hungry = stats().water = c.value;
    t.Frames(1);
    EXPECT_EQ(Lit("hpnum"), c.health) << c.value;
    EXPECT_EQ(Lit("hungrynum"), c.others) << c.value;
    EXPECT_EQ(Lit("waternum"), c.others) << c.value;
  }
}

TEST_F(Overlay, ReadOutsSitOnTheStatsBackingBesideTheirRow) {
  EnterCity();
  auto box = [&](const std::string& path) {
    eng::UiBox b;
    EXPECT_TRUE(eng::BoxOf(e(), *At(path), &b)) << path;
    return b;
  };
  const eng::UiBox back = box("Canvas/GamePanel/statsback");
  for (auto [text, row] : {std::pair{"hptext", "hpnum"}, {"hungrytext", "hungrynum"}, {"watertext", "waternum"}}) {
    SCOPED_TRACE(text);
    const eng::UiBox readout = box(std::string("Canvas/GamePanel/") + text);
    const eng::UiBox lastPip = box(std::string("Canvas/GamePanel/") + row + "/#9");
    EXPECT_GT(readout.min.x, lastPip.max.x);  // clear of the pips
    EXPECT_LE(readout.max.x, back.max.x);     // on the dark backing, not across its edge
    EXPECT_GE(readout.min.y, back.min.y);
    EXPECT_LT(readout.min.y, lastPip.max.y);  // level with its own row
    EXPECT_GT(readout.max.y, lastPip.min.y);
  }
}

TEST_F(Overlay, PauseOnlyShowsThePanelWhileDecayGoesOn) {
  prefs().SetInt("hungry", 1);
  EnterCity();
  Tap("Canvas/GamePanel/pause");
  EXPECT_TRUE(Shown("Canvas/GamePanel/pausepanel"));
  EXPECT_TRUE(host.Called("showAdInGame(noshow)"));
  Wait(5.1f);
  EXPECT_EQ(stats().hungry, 0);
  Tap("Canvas/GamePanel/pausepanel/box/continue");
  EXPECT_FALSE(Shown("Canvas/GamePanel/pausepanel"));
}

// The screens the layout is checked at: small, reference, wide, portrait and
// ultra-wide.
const eng::ScreenSize kScreens[] = {{800, 600}, {1280, 720}, {2400, 1080}, {720, 1280}, {3600, 720}, {1001, 600}};

// An object's rectangle in screen pixels: left, right.
std::pair<float, float> ScreenSpan(eng::Engine& engine, const eng::Object& o) {
  eng::UiBox b;
  EXPECT_TRUE(eng::BoxOf(engine, o, &b));
  return {eng::ToScreen(engine.screen(), b.min).x, eng::ToScreen(engine.screen(), b.max).x};
}

TEST_F(Overlay, TheMenuColumnIsHalfTheScreenWideAtEverySize) {
  for (eng::ScreenSize size : kScreens) {
    SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
    e().screen() = size;
    EnterCity();
    Tap("Canvas/GamePanel/pause");
    t.Frames(1);  // it sets itself up the frame after it is first shown
    auto [left, right] = ScreenSpan(e(), *At("Canvas/GamePanel/pausepanel/box"));
    EXPECT_NEAR(right - left, size.width / 2, 1.0f);
    EXPECT_NEAR(left + right, size.width, 1.0f);  // centred
    EXPECT_TRUE(t.Logged("Width=" + std::to_string(size.width) + "Height=" + std::to_string(size.height)));
  }
}

TEST_F(Overlay, TheParkedBagStaysOutOfViewAtEverySize) {
  for (eng::ScreenSize size : kScreens) {
    SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
    e().screen() = size;
    EnterCity();
    EXPECT_GE(ScreenSpan(e(), *At("Canvas/bag")).first, size.width);
    Tap("Canvas/GamePanel/bagbutton");
    auto [left, right] = ScreenSpan(e(), *At("Canvas/bag"));
    EXPECT_LT(left, size.width / 2.0f);
    EXPECT_GT(right, size.width / 2.0f);
    Tap("Canvas/bag/close");
    EXPECT_GE(ScreenSpan(e(), *At("Canvas/bag")).first, size.width);
  }
}

TEST_F(Overlay, RestartReloadsTheCityFromTheStoredState) {
  EnterCity();
  stats().addhp(-23);
  Tap("Canvas/GamePanel/pause");
  Tap("Canvas/GamePanel/pausepanel/box/restart");
  t.Frames(1);
  EXPECT_EQ(e().sceneName(), "game");
  EXPECT_EQ(stats().hp, 77);
  EXPECT_FALSE(Shown("Canvas/GamePanel/pausepanel"));
}

TEST_F(Overlay, MenuGoesBackToTheSaveSlots) {
  EnterCity();
  Tap("Canvas/GamePanel/pause");
  Tap("Canvas/GamePanel/pausepanel/box/menu");
  EXPECT_EQ(e().sceneName(), "Main");
}

TEST_F(Overlay, TheBagMovesIntoAndOutOfView) {
  EnterCity();
  Tap("Canvas/GamePanel/bagbutton");
  EXPECT_EQ(At("Canvas/bag")->localPosition, glm::vec3(0));
  EXPECT_EQ(Clip(), "sfx/6");
  Tap("Canvas/bag/close");
  EXPECT_EQ(At("Canvas/bag")->localPosition, glm::vec3(3000, 0, 0));
  EXPECT_TRUE(At("Canvas/bag")->shown());  // never switched off
}

TEST_F(Overlay, NoticeControls) {
  EnterCity();
  stats().hp = 49;
  stats().addhp(1);
  ASSERT_TRUE(Shown("Canvas/hp50panel"));
  host.calls.clear();
  Tap("Canvas/hp50panel/box/ad");
  EXPECT_TRUE(host.Called("showAdInGame(main)"));
  Tap("Canvas/hp50panel/box/banner");
  EXPECT_TRUE(host.Called("hideBannerInGame()"));
  EXPECT_TRUE(Shown("Canvas/hp50panel"));
  host.calls.clear();
  Tap("Canvas/hp50panel/box/ok");
  EXPECT_FALSE(Shown("Canvas/hp50panel"));
  EXPECT_TRUE(host.Called("hideBannerInGame()"));
}

TEST_F(Overlay, CoinEffectFliesThreeCoinsAndRemovesItself) {
  EnterCity();
  eng::Object* fx = e().Instantiate("moneyfly", At("Canvas"));
  ASSERT_NE(fx, nullptr);
  auto state = [&](const char* coin) { return fx->FindChild(coin)->Get<eng::Animator>()->state(); };
  eng::ObjectRef ref = fx->ref();
  t.Frames(1);
  EXPECT_EQ(state("fly1"), "getmoney");
  EXPECT_EQ(state("fly2"), "");
  Wait(0.32f);
  EXPECT_EQ(state("fly2"), "getmoney");
  EXPECT_EQ(state("fly3"), "");
  Wait(0.3f);
  EXPECT_EQ(state("fly3"), "getmoney");
  Wait(0.55f);
  EXPECT_TRUE(ref);
  Wait(0.1f);
  EXPECT_FALSE(ref);
}

// The floating stat and money read-outs are drawn under every panel that
// may open over the street (a full-screen one shows its own read-out), not
// over the bag, the shop, a search panel, the scratch ticket or the pause panel.
TEST_F(Overlay, FloatingReadOutsDrawUnderEveryPanel) {
  EnterCity();
  stats().addmoney(5);
  stats().addhp(-1);
  Tap("Canvas/GamePanel/bagbutton");
  e().Instantiate("laji2", At("Canvas"));
  e().Instantiate("caipiao", At("Canvas"));
  At("Canvas/shoppanel")->SetActive(true);
  At("Canvas/GamePanel/pausepanel")->SetActive(true);
  t.Frames(1);
  std::vector<std::string> order;
  eng::WalkUi(e(), [&](eng::Object& o, const eng::UiBox&) {
    if (o.parent() == At("Canvas") || o.parent() == At("Canvas/GamePanel")) order.push_back(o.name());
  });
  auto at = [&](const std::string& name) {
    auto it = std::find(order.begin(), order.end(), name);
    EXPECT_NE(it, order.end()) << name << " is not drawn";
    return it - order.begin();
  };
  for (const char* readout : {"hptext", "moneytext"})
    for (const char* panel : {"bag", "shoppanel", "laji2(Clone)", "caipiao(Clone)", "pausepanel"}) {
      SCOPED_TRACE(std::string(readout) + " and " + panel);
      EXPECT_LT(at(readout), at(panel));
    }
}

// Held either way, the stats board keeps a gap to the buttons beside it.
TEST_F(Overlay, HeldEitherWayTheStatsBoardKeepsClearOfTheButtonsBesideIt) {
  for (eng::ScreenSize size : {eng::ScreenSize{1280, 720}, eng::ScreenSize{720, 1280}}) {
    SCOPED_TRACE(size.width);
    e().screen() = size;
    EnterCity();
    t.Frames(1);
    eng::UiBox board, button;
    ASSERT_TRUE(eng::BoxOf(e(), *At("Canvas/GamePanel/statsback"), &board));
    for (const char* path : {"Canvas/GamePanel/pause", "Canvas/GamePanel/viewmoney"}) {
      SCOPED_TRACE(path);
      ASSERT_TRUE(eng::BoxOf(e(), *At(path), &button));
      const bool apart = board.max.x + 8 <= button.min.x || button.max.x + 8 <= board.min.x ||
                         board.max.y + 8 <= button.min.y || button.max.y + 8 <= board.min.y;
      EXPECT_TRUE(apart);
    }
  }
}

}  // namespace
