// The bag grid as a player handles it: dragging icons between cells, the
// use panel, eating, drinking and throwing away.
#include "BagCity.h"
#include "engine/ui/Text.h"
#include "inventory/useproppanel.h"

namespace {

// Plays a user's drags and taps on the open bag as pointer events, then compares cells, icons,
// count labels and the stored text. Each test starts with 110 x 3 in cell 0 and 118 x 1 in cell 1,
// and `stored` keeps the text after both adds, so a later write shows as a difference. A cell's
// icon is its child #1, after the frame, so IconPath needs a filled cell. Press needs an open
// panel and taps its button by name.
class BagGrid : public BagCity {
 protected:
  void SetUp() override {
    OpenBag();
    TheBag().GetId(110, 3);
    TheBag().GetId(118, 1);
    stored = prefs().GetString("bagdata");
  }
  std::string IconPath(int cell) { return CellPath(cell) + "/#1"; }
  void DragIcon(int from, glm::vec2 to) { DragTo(Centre(IconPath(from)), to); }
  eng::Object* Panel() { return At("Canvas/bag")->FindChild("useproppanel(Clone)"); }
  int Panels() { return Count("Canvas/bag", "useproppanel(Clone)"); }
  // A failed ASSERT returns from Press alone; the calling test goes on with the failure recorded.
  void Press(const char* button) {
    ASSERT_TRUE(Panel());
    Tap("Canvas/bag/useproppanel(Clone)/" + std::string(button));
  }
  std::string stored;
};

TEST_F(BagGrid, DraggingOntoAnEmptyCellMovesTheStackAndItsIcon) {
  // Taken before the drag: the same object must turn up under cell 7, moved and not rebuilt.
  eng::Object* icon = At(IconPath(0));
  DragIcon(0, Centre(CellPath(7)));
  EXPECT_EQ(Stack(7), "110x3");
  EXPECT_EQ(Stack(0), "-");
  EXPECT_FALSE(Shown("Canvas/bag/counts/num0"));
  EXPECT_EQ(TextOf("Canvas/bag/counts/num7"), "3");
  EXPECT_EQ(icon->parent(), At(CellPath(7)));
  EXPECT_EQ(icon->localPosition, glm::vec3(0));
  EXPECT_EQ(Cell(0).Icon(), nullptr);
  EXPECT_EQ(prefs().GetString("bagdata"), stored);  // a drop writes nothing
  TheBag().savebag();
  EXPECT_EQ(Stored()[7], (BagStack{110, 3}));
}

TEST_F(BagGrid, DroppingOnAFilledCellSwapsWhetherItHitsTheIconOrTheCellEdge) {
  eng::Object* icon0 = At(IconPath(0));
  eng::Object* icon1 = At(IconPath(1));
  DragIcon(0, Centre(IconPath(1)));
  EXPECT_EQ(Stack(0), "118x1");
  EXPECT_EQ(Stack(1), "110x3");
  EXPECT_EQ(icon0->parent(), At(CellPath(0)));  // the icons keep their cells
  EXPECT_EQ(icon1->parent(), At(CellPath(1)));
  EXPECT_EQ(Icon(0), "image/item118");
  EXPECT_EQ(Icon(1), "image/item110");
  EXPECT_EQ(icon0->localPosition, glm::vec3(0));
  // The corner of a filled cell lies outside its icon.
  glm::vec2 corner = Centre(CellPath(1), {52, 52});
  // Checks the premise: if the ray met the icon here, the second drop would only repeat the first
  // case.
  ASSERT_EQ(Events(e()).Raycast(corner), At(CellPath(1)));
  DragIcon(0, corner);
  EXPECT_EQ(Stack(0), "110x3");
  EXPECT_EQ(Stack(1), "118x1");
  EXPECT_EQ(Count(CellPath(1), "BagItem(Clone)"), 1);
}

TEST_F(BagGrid, ADropOnItsOwnCellOrOutsideTheCellsPutsTheIconBack) {
  for (glm::vec2 to : {Centre(CellPath(0), {30, -30}), Centre("Canvas/bag/weightlabel"), glm::vec2(5, 5)}) {
    DragIcon(0, to);
    EXPECT_EQ(Stack(0), "110x3");
    EXPECT_EQ(Stack(1), "118x1");
    EXPECT_EQ(At(IconPath(0))->localPosition, glm::vec3(0));
    // With this off, pointer rays would pass through the icon and a further press could not pick
    // it up.
    EXPECT_TRUE(At(IconPath(0))->Get<eng::Image>()->raycastTarget);
  }
  EXPECT_EQ(At("Canvas/bag/moveprop")->childCount(), 0u);
}

TEST_F(BagGrid, TheDraggedIconFollowsThePointerAboveTheCells) {
  glm::vec2 from = Centre(IconPath(0)), to = Centre(CellPath(12));
  Events(e()).PointerDown(from);
  // DragTo would not do here: it ends by releasing the pointer, and the icon has to be seen in
  // mid-drag, while moveprop is its parent.
  Events(e()).PointerMove(to);
  t.Frames(1);
  eng::Object* icon = At("Canvas/bag/moveprop/#0");
  ASSERT_TRUE(icon);
  EXPECT_EQ(Centre("Canvas/bag/moveprop/#0"), to);
  Events(e()).PointerUp(to);
  t.Frames(1);
  EXPECT_EQ(Stack(12), "110x3");
}

TEST_F(BagGrid, TappingAnIconOpensItsUsePanelAndASecondTapReplacesIt) {
  Tap(IconPath(0));
  ASSERT_EQ(Panels(), 1);
  EXPECT_EQ(TextOf("Canvas/bag/useproppanel(Clone)/#4"), propinfo::Find(110)->name);
  EXPECT_EQ(TextOf("Canvas/bag/useproppanel(Clone)/#5"), propinfo::Find(110)->description);
  EXPECT_TRUE(Shown("Canvas/bag/useproppanel(Clone)/#1"));
  Tap(IconPath(1));
  t.Frames(1);
  ASSERT_EQ(Panels(), 1);
  EXPECT_EQ(TextOf("Canvas/bag/useproppanel(Clone)/#4"), propinfo::Find(118)->name);
  EXPECT_FALSE(Shown("Canvas/bag/useproppanel(Clone)/#1"));  // waste cannot be used
  // and the two buttons left stand evenly about the middle
  EXPECT_FLOAT_EQ(Centre("Canvas/bag/useproppanel(Clone)/#2").x + Centre("Canvas/bag/useproppanel(Clone)/#3").x,
                  2 * Centre("Canvas/bag/useproppanel(Clone)/#0").x);
  Press("close");
  t.Frames(1);
  EXPECT_EQ(Panels(), 0);
  EXPECT_EQ(Stack(1), "118x1");
}

TEST_F(BagGrid, DraggingClosesTheUsePanel) {
  Tap(IconPath(1));
  ASSERT_EQ(Panels(), 1);
  DragIcon(0, Centre(CellPath(9)));
  EXPECT_EQ(Panels(), 0);
}

TEST_F(BagGrid, EatingTheLastPieceFeedsEmptiesTheCellAndWritesTheBag) {
  stats().hp = 70;
  stats().hungry = 40;
  stats().water = 50;
  // 3 - 2 leaves one piece, so a single use empties the cell.
  Cell(0).PlusNum(-2);
  ASSERT_EQ(Stack(0), "110x1");
  const ObjectInfo& apple = *propinfo::Find(110);
  Tap(IconPath(0));
  Press("use");
  EXPECT_EQ(stats().hp, 70 + apple.hp);
  EXPECT_EQ(stats().hungry, 40 + apple.hungry);
  EXPECT_EQ(stats().water, 50 + apple.thirsty);
  EXPECT_EQ(Stack(0), "-");
  EXPECT_EQ(Cell(0).Icon(), nullptr);
  EXPECT_EQ(Clip(), "sfx/2");
  EXPECT_EQ(Stored()[0], BagStack{});
  EXPECT_EQ(Stored()[1], (BagStack{118, 1}));
  t.Frames(1);
  EXPECT_EQ(Panels(), 0);
  EXPECT_EQ(At(CellPath(0))->childCount(), 1u);  // only its own frame is left
}

TEST_F(BagGrid, UseSoundsByItem) {
  struct Case {
    int id;
    const char* clip;  // what plays after using it; "sfx/1" when it plays none
  } cases[] = {{101, "sfx/2"}, {114, "sfx/2"}, {102, "sfx/4"}, {117, "sfx/4"},
               {107, "sfx/1"}, {109, "sfx/1"}, {122, "sfx/1"}};
  for (auto c : cases) {
    SCOPED_TRACE(c.id);
    TheBag().GetId(c.id, 2);
    BagItemGrid* cell = nullptr;
    // SetUp fills cells 0 and 1 and each case leaves one piece behind, so the cell differs by
    // case: 101 lies in cell 2, 114 in cell 3.
    for (int i = 0; i < 25; ++i)
      if (Cell(i).id == c.id) cell = &Cell(i);
    ASSERT_TRUE(cell);
    // Makes sfx/1 the last clip after the add and just before the use, so an item without a sound
    // leaves it in place.
    Audio::Sound(1);
    cell->useprop(c.id);
    EXPECT_EQ(Clip(), c.clip);
    EXPECT_EQ(cell->num, 1);  // one piece is gone, tickets too
  }
}

TEST_F(BagGrid, ThrowingAwayEmptiesTheCellAndWritesTheBag) {
  Tap(IconPath(1));
  Press("throw");
  EXPECT_EQ(Stack(1), "-");
  // Unlike a drop on a cell, throwing away stores the bag without a call to savebag.
  EXPECT_EQ(Stored()[1], BagStack{});
  EXPECT_EQ(Stored()[0], (BagStack{110, 3}));
}

TEST_F(BagGrid, APanelButtonActsOnlyWhileItsCellHoldsTheItemOfTheTap) {
  Tap(IconPath(1));  // the waste stack
  TheBag().sellwaste();  // sold while the panel is open
  TheBag().GetId(101, 2);  // bread lands in the emptied cell
  ASSERT_EQ(Stack(1), "101x2");
  // Cell 1 is filled again, but with 101 where the tap saw 118, so the press throws nothing away
  // and still closes the panel.
  Press("throw");
  EXPECT_EQ(Stack(1), "101x2");
  t.Frames(1);
  EXPECT_EQ(Panels(), 0);

  Tap(IconPath(0));  // the apples
  Cell(0).SetId(101, 2);  // the stacks change places underneath
  Cell(1).SetId(110, 3);
  const int hungry = stats().hungry;
  // The panel was opened on 110 in cell 0. It must neither eat the 101 now lying there nor follow
  // the apples to cell 1.
  Press("use");
  EXPECT_EQ(Stack(0), "101x2");
  EXPECT_EQ(Stack(1), "110x3");
  EXPECT_EQ(stats().hungry, hungry);
}

}  // namespace
