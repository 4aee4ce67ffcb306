// The search panels in the city: drawing and restoring a bin, revealing
// traps and items, storing on close, the refresh video, the key a panel
// takes, and damaged bin strings.
#include <algorithm>
#include <set>

#include "BinCity.h"
#include "ads/AdBridge.h"
#include "engine/core/Assets.h"
#include "engine/sdl/SpriteLoader.h"
#include "engine/ui/Image.h"
#include "engine/ui/Ui.h"
#include "engine/ui/Button.h"
#include "survival/GamePanel.h"

namespace {

// Builds stored bins cell by cell. Its Stored hides the inherited one that reads the bag, so these
// tests check the bag through Stack or the "bagdata" string.
class SearchPanels : public BinCity {
 protected:
  // A stored can or box: the cells given, all others empty and covered.
  static std::string Stored(size_t cells, std::initializer_list<std::pair<size_t, BinCell>> given, int counter) {
    // Cells start with code 0 and covered, so a can with only a trap in cell 4 and counter 1 has
    // code 5 as its fifth entry and twelve zeros for covers.
    BinContents c{std::vector<BinCell>(cells), counter};
    for (auto& [p, cell] : given) c.cells[p] = cell;
    return ToBinString(c);
  }
  // The contact has to end first, since Open begins a new one with the same bin.
  void ReOpen(const std::string& tag) {
    Leave(tag);
    Open(tag);
  }
  bool Catalogued(int id) { return propinfo::Find(id) != nullptr; }
};

// The cells are taken by index and their children by position, picture first and cover second, so
// a layout in another order would break the panels and these helpers.
TEST_F(SearchPanels, TheLayoutsGiveWhatThePanelsRelyOn) {
  struct Case {
    const char* tag;
    int cells;
    const char* counter;
    const char* cover;
  } cases[] = {{"lajixiang1", 32, "3", "image/cover1"}, {"lajitong1", 12, "1", "image/cover2"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tag);
    Open(c.tag);
    SearchPanel& p = *Panel();
    // The last child of the canvas is drawn last.
    EXPECT_EQ(&p.object(), At("Canvas")->children().back().get());  // over everything else
    ASSERT_EQ(Cells(), c.cells);
    ASSERT_EQ(int(p.gridList->childCount()), c.cells);
    for (int i = 0; i < c.cells; ++i) {
      SCOPED_TRACE(i);
      eng::Object& cell = GridCell(i).object();
      EXPECT_EQ(p.gridList->child(size_t(i)), &cell);
      EXPECT_EQ(cell.child(0)->name(), "picture");
      EXPECT_EQ(cell.child(1)->name(), "cover");
      EXPECT_EQ(cell.child(1)->Get<eng::Image>()->sprite, c.cover);
    }
    EXPECT_EQ(Counter(), c.counter);
    EXPECT_FALSE(Shown(PanelPath() + "/box/full"));
    EXPECT_TRUE(Shown(PanelPath() + "/box/refresh"));
    Close();
    Leave(c.tag);
  }
}

// A cover is drawn stretched over its box; every pixel of it that lies over
// the picture below must be opaque, or a trap shows through before it is
// uncovered.
TEST_F(SearchPanels, ACoverHidesItsPictureCompletelyAtBothOrientations) {
  // Loads the game's real art, because the test is about the transparency of the cover image
  // itself.
  const eng::Assets assets(CURBSIDE_ASSETS);
  for (eng::ScreenSize size : {eng::ScreenSize{1280, 720}, eng::ScreenSize{720, 1280}}) {
    e().screen() = size;
    t.Frames(1);
    for (const char* tag : {"lajixiang1", "lajitong1"}) {
      SCOPED_TRACE(std::string(tag) + " at " + std::to_string(size.width) + "x" + std::to_string(size.height));
      Open(tag);
      eng::Object& cell = GridCell(0).object();
      eng::UiBox cover, picture;
      ASSERT_TRUE(eng::BoxOf(e(), *cell.child(1), &cover));
      ASSERT_TRUE(eng::BoxOf(e(), *cell.child(0), &picture));
      eng::SpriteImage sprite;
      std::string error;
      ASSERT_TRUE(eng::SpriteLoader::Load(assets.SpritePath(cell.child(1)->Get<eng::Image>()->sprite), &sprite, &error))
          << error;
      int seeThrough = 0;
      for (int y = 0; y < sprite.height; ++y)
        for (int x = 0; x < sprite.width; ++x) {
          // The pixel's centre on the canvas (sprite rows run downwards).
          glm::vec2 at = cover.min + cover.size() * glm::vec2((x + 0.5f) / sprite.width, 1 - (y + 0.5f) / sprite.height);
          // Each pixel has four bytes, the last of them alpha. In a sprite 64 wide, the pixel at x
          // 2, y 1 has its alpha at (64 + 2) * 4 + 3 = 267. Clear pixels outside the picture are
          // allowed.
          if (picture.Contains(at) && sprite.rgba[size_t(y * sprite.width + x) * 4 + 3] < 255) ++seeThrough;
        }
      EXPECT_EQ(seeThrough, 0);
      Close();
      Leave(tag);
    }
  }
}

// Contents are drawn at random, hence the ten rounds. Traps are there after the set-up frame, the
// items only after 0.2 seconds, so the pictures are counted once before the wait. The set drops
// duplicates, which shows that the trap positions differ.
TEST_F(SearchPanels, AFreshBoxHasThreeDistinctTrapsAndACanOneThenItemsAfterAFifthOfASecond) {
  for (int round = 0; round < 10; ++round) {
    for (const char* tag : {"lajixiang3", "lajitong5"}) {
      SCOPED_TRACE(std::string(tag) + " round " + std::to_string(round));
      const bool box = std::string(tag).starts_with("lajixiang");
      Open(tag);
      EXPECT_EQ(Traps(), box ? 3 : 1);
      EXPECT_EQ(int(Panel()->mNumberList.size()), box ? 3 : 1);
      EXPECT_EQ(int(std::set<int>(Panel()->mNumberList.begin(), Panel()->mNumberList.end()).size()), box ? 3 : 1);
      int pictures = 0;
      for (int i = 0; i < Cells(); ++i) pictures += !GridCell(i).PictureName().empty();
      EXPECT_EQ(pictures, Traps());  // no item yet
      Wait(0.25f);
      for (int i = 0; i < Cells(); ++i) {
        lajiGrid& cell = GridCell(i);
        // A trap keeps id 0 just as an empty cell does, so IsTrap has to be asked before the id.
        if (cell.IsTrap()) EXPECT_EQ(cell.id, 0);
        else if (cell.id != 0) EXPECT_EQ(cell.PictureName(), propinfo::Find(cell.id)->icon_name);
        else EXPECT_EQ(cell.PictureName(), "");
        EXPECT_EQ(cell.zedangimage, 0);
      }
      Close();
      // Must follow Close, which stores the contents; the "0" makes the next round draw a new bin.
      prefs().SetString(tag, "0");
      Leave(tag);
    }
  }
}

// The restored panel is compared before and after the 0.25 seconds in which a fresh one would draw
// its items. A second draw would change the contents, and closing again must store the same
// string.
TEST_F(SearchPanels, AFreshPanelClosedAndReopenedShowsTheSameContents) {
  Open("lajixiang1");
  Wait(0.25f);
  const BinContents shown = Panel()->Contents();
  EXPECT_EQ(shown.counter, 3);
  Close();
  const std::string stored = prefs().GetString("lajixiang1");
  EXPECT_EQ(stored, ToBinString(shown));
  EXPECT_EQ(std::ranges::count(shown.cells, BinCell{kTrapCode, false}), 3);
  ReOpen("lajixiang1");
  EXPECT_EQ(Panel()->Contents(), shown);
  Wait(0.25f);  // a restored panel draws nothing
  EXPECT_EQ(Panel()->Contents(), shown);
  Close();
  EXPECT_EQ(prefs().GetString("lajixiang1"), stored);
}

// Closes in the very frame of the opening. The items that would have come 0.2 seconds later must
// be drawn on closing, or the bin would be stored with traps alone.
TEST_F(SearchPanels, ClosingWithinAFifthOfASecondDrawsTheItemsBeforeStoring) {
  int items = 0;
  for (int round = 0; round < 20; ++round) {
    // Not Open, which would run the set-up frame.
    Touch("lajixiang2");
    Search();
    SearchPanel& p = *Panel();
    p.closelaji();  // before its set-up, even
    // The closed panel lives until the end of the frame, so it can still be read here.
    const BinContents closed = p.Contents();
    EXPECT_EQ(prefs().GetString("lajixiang2"), ToBinString(closed));
    for (const BinCell& c : closed.cells) items += c.code != 0 && c.code != kTrapCode;
    t.Frames(1);
    EXPECT_FALSE(Panel());
    prefs().SetString("lajixiang2", "0");
    Leave("lajixiang2");
  }
  // A box has 32 - 3 = 29 cells without a trap, and 20 rounds make 580. At one in ten, the chance
  // of no item at all is below 1 in 10^26.
  EXPECT_GT(items, 0);  // 580 cells at one in ten
}

// The trap keeps its code when stored and only its cover flag changes, so the reopened panel shows
// it uncovered. The health is charged for lifting the cover, not for showing the trap, and the
// counter comes back as the stored 0.
TEST_F(SearchPanels, ATrapCostsThreeHealthOnceAndLowersTheCounter) {
  prefs().SetString("lajitong2", Stored(12, {{4, {kTrapCode, false}}}, 1));
  Open("lajitong2");
  Reveal(4);
  EXPECT_EQ(stats().hp, 97);
  EXPECT_EQ(prefs().GetInt("hp"), 97);
  EXPECT_EQ(Counter(), "0");
  EXPECT_FALSE(Shown(CoverPath(4)));
  // Called directly, because a hidden cover can no longer be tapped.
  GridCell(4).Reveal();  // its cover is gone: nothing more
  EXPECT_EQ(stats().hp, 97);
  Close();
  EXPECT_EQ(prefs().GetString("lajitong2"), Stored(12, {{4, {kTrapCode, true}}}, 0));
  ReOpen("lajitong2");
  EXPECT_TRUE(GridCell(4).IsTrap());
  EXPECT_FALSE(Shown(CoverPath(4)));
  EXPECT_EQ(Counter(), "0");
  GridCell(4).Reveal();
  EXPECT_EQ(stats().hp, 97);
}

// A taken item stays visible and is stored as code 118 with its cover off. The lifted cover is
// what keeps it from being given twice, also after reopening. Items leave the trap counter at 1.
TEST_F(SearchPanels, AnItemGoesIntoTheBagOnce) {
  prefs().SetString("lajitong2", Stored(12, {{7, {118, false}}}, 1));
  Open("lajitong2");
  EXPECT_EQ(GridCell(7).PictureName(), "item118");
  Reveal(7);
  EXPECT_EQ(Stack(0), "118x1");
  EXPECT_EQ(Clip(), "sfx/35");
  EXPECT_EQ(GridCell(7).zedangimage, 1);
  EXPECT_TRUE(Shown(PanelPath() + "/box/grid/cell7/picture"));
  GridCell(7).Reveal();
  EXPECT_EQ(Stack(0), "118x1");
  Close();
  EXPECT_EQ(prefs().GetString("lajitong2"), Stored(12, {{7, {118, true}}}, 1));
  ReOpen("lajitong2");
  EXPECT_FALSE(Shown(CoverPath(7)));
  GridCell(7).Reveal();
  EXPECT_EQ(Stack(0), "118x1");
  Reveal(0);  // an empty cell gives nothing, and says so by its sound
  EXPECT_EQ(Stack(1), "-");
  EXPECT_EQ(Clip(), "sfx/37");
}

// The 25 kinds 101 to 125 fill the bag. Item 126 would need a cell of its own and is refused,
// while 110 joins its stack. The refused item is stored still covered, so it can be fetched later.
TEST_F(SearchPanels, AnItemTheFullBagCannotTakeStaysCoveredWithANotice) {
  for (int id = 125; id <= 126; ++id) {
    ObjectInfo extra = *propinfo::Find(101);
    extra.id = id;
    Entry(extra);
  }
  for (int id = 101; id <= 125; ++id) TheBag().GetId(id, 1);
  const std::string full = prefs().GetString("bagdata");
  prefs().SetString("lajitong1", Stored(12, {{2, {126, false}}, {3, {110, false}}}, 1));
  Open("lajitong1");
  Reveal(2);
  EXPECT_EQ(GridCell(2).zedangimage, 0);
  EXPECT_TRUE(Shown(CoverPath(2)));
  EXPECT_TRUE(Shown(PanelPath() + "/box/full"));
  EXPECT_EQ(prefs().GetString("bagdata"), full);
  Wait(1.1f);
  EXPECT_FALSE(Shown(PanelPath() + "/box/full"));
  Reveal(3);  // joins the stack the bag holds
  // Item 110 was the tenth kind put in, so it lies in cell 110 - 101 = 9.
  EXPECT_EQ(Stack(9), "110x2");
  Close();
  EXPECT_EQ(prefs().GetString("lajitong1"), Stored(12, {{2, {126, false}}, {3, {110, true}}}, 1));
}

// The key is fixed when the panel opens. Touching a can afterwards must not redirect the storing,
// or a box's 32 cells would land under a can's key, where they count as damage.
TEST_F(SearchPanels, APanelKeepsTheKeyItOpenedWithAndTouchesNoOther) {
  MarkBins();
  prefs().SetString("lajixiang2", "0");
  Open("lajixiang2");
  EXPECT_EQ(Panel()->key, "lajixiang2");
  Leave("lajixiang2");  // the player walks off while it is open
  Touch("lajitong3");
  Wait(0.25f);
  // Uncovers traps and items alike, so that all a panel can do has happened before the other keys
  // are compared.
  for (int i = 0; i < Cells(); ++i) Reveal(i);
  Close();
  for (std::string_view k : kBinKeys) {
    const std::string key(k);
    if (key == "lajixiang2") EXPECT_TRUE(FromBinString(prefs().GetString(key), 32, [&](int id) { return Catalogued(id); }).contents);
    else EXPECT_EQ(prefs().GetString(key), "kept " + key) << key;
  }
}

// The panels are created directly, since the search button opens the kind that fits the touched
// bin. A panel without a matching bin has an empty key; it draws and closes as usual but must
// leave the marks in place.
TEST_F(SearchPanels, APanelWithNoBinOfItsKindTouchedRunsWithoutStoring) {
  MarkBins();
  GamePanel& game = *At("Canvas/GamePanel")->Get<GamePanel>();
  Touch("lajixiang1");  // a box: no key for a can panel
  game.createlaji2();
  t.Frames(1);
  ASSERT_TRUE(Panel());
  EXPECT_EQ(Panel()->key, "");
  EXPECT_EQ(Traps(), 1);
  Wait(0.25f);
  Close();
  Leave("lajixiang1");
  game.createlaji1();  // nothing touched
  t.Frames(1);
  EXPECT_EQ(Panel()->object().name(), "laji1(Clone)");
  EXPECT_EQ(Traps(), 3);
  Close();
  for (std::string_view k : kBinKeys) EXPECT_EQ(prefs().GetString(std::string(k)), "kept " + std::string(k));
  EXPECT_FALSE(t.Logged("prefab laji"));
}

// The kind of panel sets the outcome that the video's success is to have: 2 for a box, 3 for a
// can. The success stores "0" under the old panel's key and puts up a new panel for that same key,
// which then draws new contents.
TEST_F(SearchPanels, ARefreshVideoReplacesThePanelWithAFreshOne) {
  struct Case {
    const char* tag;
    int outcome;
    size_t cells;
  } cases[] = {{"lajixiang4", 2, 32}, {"lajitong6", 3, 12}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tag);
    // An uncovered trap, a taken item and a counter of 0 cannot appear in a fresh bin, so
    // leftovers would be noticed.
    const std::string old = Stored(c.cells, {{0, {kTrapCode, true}}, {1, {119, true}}}, 0);
    prefs().SetString(c.tag, old);
    Open(c.tag);
    eng::Object* before = &Panel()->object();
    Tap(PanelPath() + "/box/refresh");
    EXPECT_TRUE(host.Called("showVideoInGame()"));
    EXPECT_EQ(AdBridge::_Instance->viewstate, c.outcome);
    Leave(c.tag);
    Touch("lajitong1");  // whatever is touched now, the new panel is the same bin's
    e().PostMessage("AdBridge", "viewsuccess", std::nullopt);
    t.Frames(1);
    // Read before the new panel is closed, as closing replaces the "0" with the drawn contents.
    EXPECT_EQ(prefs().GetString(c.tag), "0");
    t.Frames(1);  // the new panel's set-up
    ASSERT_TRUE(Panel());
    EXPECT_NE(&Panel()->object(), before);
    EXPECT_EQ(Panel()->key, c.tag);
    EXPECT_EQ(Traps(), c.cells == 32 ? 3 : 1);
    for (int i = 0; i < Cells(); ++i) EXPECT_EQ(GridCell(i).zedangimage, 0);
    Wait(0.25f);
    Close();
    EXPECT_NE(prefs().GetString(c.tag), old);
    EXPECT_NE(prefs().GetString(c.tag), "0");
    Leave("lajitong1");
  }
  e().PostMessage("AdBridge", "viewsuccess", std::nullopt);  // outcome 3 with no can panel open
  t.Frames(2);
  EXPECT_FALSE(Panel());
}

// The reader refuses a bad string as a whole, so no cell of it reaches the panel and one trap is
// drawn as in a new can. Closing then stores a valid string over the damaged one.
TEST_F(SearchPanels, ADamagedBinStringOpensAsAFreshBinWithOneLogLine) {
  const std::string cases[] = {
      "5,5,5,|0,0,0,|3",                                      // too short
      Stored(32, {{3, {118, true}}}, 3),                      // a box's string under a can key
      Stored(12, {{3, {999, false}}}, 1),                     // an id the catalogue lacks
      "x,0,0,0,0,0,0,0,0,0,0,0,|0,0,0,0,0,0,0,0,0,0,0,0,|1",  // not a number
      "||",
  };
  for (const std::string& stored : cases) {
    SCOPED_TRACE(stored);
    prefs().SetString("lajitong4", stored);
    // Counts only the lines of this case; exactly one is expected however many entries are wrong.
    std::uint64_t cursor = t.log.End();
    Open("lajitong4");
    int lines = 0;
    for (auto& l : t.log.Since(cursor)) lines += l.text.find("damaged bin string") != std::string::npos;
    EXPECT_EQ(lines, 1);
    EXPECT_EQ(Traps(), 1);
    Wait(0.25f);
    for (int i = 0; i < Cells(); ++i) EXPECT_TRUE(GridCell(i).id == 0 || Catalogued(GridCell(i).id));
    Close();
    EXPECT_TRUE(FromBinString(prefs().GetString("lajitong4"), 12, [&](int id) { return Catalogued(id); }).contents);
    Leave("lajitong4");
  }
}

// Tries both ways to search, the button and the "e" key. A second panel for the same bin would
// draw or restore on its own and store over the first when closed.
TEST_F(SearchPanels, TheSearchButtonWhileAPanelIsOpenDoesNothing) {
  Open("lajitong2");
  const BinContents first = Panel()->Contents();
  // Emptied so that a sound played by either attempt would show.
  At("Audio")->Get<eng::AudioSource>()->clip.clear();
  Search();
  e().input().KeyDown("e");
  t.Frames(1);
  e().input().KeyUp("e");
  EXPECT_EQ(Count("Canvas", "laji2(Clone)"), 1);
  EXPECT_EQ(Panel()->Contents(), first);
  EXPECT_EQ(Clip(), "");
  Close();
  // The player has not left the bin, so no new contact is needed.
  Search();  // closed: it opens again
  EXPECT_EQ(Count("Canvas", "laji2(Clone)"), 1);
  EXPECT_EQ(Clip(), "sfx/18");
}

}  // namespace
