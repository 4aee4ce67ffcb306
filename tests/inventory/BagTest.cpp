// The bag in the city: restoring and storing "bagdata", adding, weight,
// and selling waste.
#include "BagCity.h"

namespace {

// Enters the city with a chosen store, works the bag through its own methods, and checks cells,
// labels and the text under bagdata. That text is 25 ids and 25 counts, each number followed by a
// comma, with a bar between the lists; Zeros writes the empty positions, so Zeros(19) completes a
// list whose first six entries are spelled out. Restoring closes gaps, while a cell emptied later
// stays a gap. Adds and sales store the bag themselves, so the text can be compared right after
// the call.
std::string Zeros(size_t n) {
  std::string s;
  for (size_t i = 0; i < n; ++i) s += "0,";
  return s;
}

// 110 x 3 stored at position 2 and 118 x 1 at position 5.
const std::string kGappy = "0,0,110,0,0,118," + Zeros(19) + "|0,0,3,0,0,1," + Zeros(19);

class Bag : public BagCity {};

TEST_F(Bag, TheLayoutGivesWhatTheBagReliesOn) {
  OpenBag();
  ASSERT_EQ(TheBag().itemGridList.size(), kBagCells);
  for (int i = 0; i < 25; ++i) {
    SCOPED_TRACE(i);
    eng::Object* cell = TheBag().itemGridList[size_t(i)].get();
    ASSERT_EQ(cell, At(CellPath(i)));
    EXPECT_EQ(cell->tag, "baggrid");
    EXPECT_EQ(cell->childCount(), 1u);  // an empty cell has its own frame only
  }
  // The drag layer lies above the cells and their counts.
  eng::Object* panel = At("Canvas/bag");
  // Position among the panel's children, or -1 when absent, so a missing moveprop fails both
  // comparisons.
  auto index = [&](const char* name) {
    for (size_t i = 0; i < panel->childCount(); ++i)
      if (panel->child(i)->name() == name) return int(i);
    return -1;
  };
  EXPECT_GT(index("moveprop"), index("grid"));
  EXPECT_GT(index("moveprop"), index("counts"));
  TheBag().GetId(101, 1);
  EXPECT_EQ(At(CellPath(0) + "/#1")->tag, "item");
  Tap(CellPath(0) + "/#1");
  const std::string use = "Canvas/bag/useproppanel(Clone)/";
  EXPECT_EQ(At(use + "#1")->name(), "use");
  EXPECT_EQ(At(use + "#2")->name(), "throw");
  EXPECT_EQ(At(use + "#3")->name(), "close");
  EXPECT_EQ(TextOf(use + "#4"), propinfo::Find(101)->name);
}

TEST_F(Bag, RestoringClosesTheGapsAndWritesTheBagBack) {
  OpenBag(kGappy);
  EXPECT_EQ(Stack(0), "110x3");
  EXPECT_EQ(Stack(1), "118x1");
  EXPECT_EQ(Stack(2), "-");
  EXPECT_EQ(Icon(0), "image/item110");
  EXPECT_EQ(Icon(2), "none");
  EXPECT_EQ(TextOf("Canvas/bag/counts/num0"), "3");
  EXPECT_TRUE(Shown("Canvas/bag/counts/num1"));
  EXPECT_FALSE(Shown("Canvas/bag/counts/num2"));
  EXPECT_EQ(prefs().GetString("bagdata"), "110,118," + Zeros(23) + "|3,1," + Zeros(23));
  EXPECT_TRUE(t.Logged("555555555555555555555"));
}

TEST_F(Bag, ANewGameOrAnAbsentBagStartsEmptyAndIsNotWritten) {
  for (const char* stored : {"0", ""}) {
    SCOPED_TRACE(stored);
    // Set here because OpenBag passes over an empty string: the second round would keep the 0 of
    // the first.
    prefs().SetString("bagdata", stored);
    EnterCity();
    for (int i = 0; i < 25; ++i) EXPECT_EQ(Stack(i), "-");
    EXPECT_EQ(prefs().GetString("bagdata"), stored);
    EXPECT_EQ(TextOf("Canvas/bag/weightplate/weightnum"), "0");
  }
}

TEST_F(Bag, ADamagedStoreRestoresWhatItCanWithOneWarning) {
  // Unreadable text ends the restore at its position, while a readable but unusable entry is only
  // passed over: x at position 1 also loses the 101 behind it, but 999 there lets 101 move up to
  // cell 1. Repeated ids join, as 3 + 2 = 5 for 110.
  struct Case {
    std::string stored;
    std::vector<std::string> stacks;  // cells 0, 1, 2
  } cases[] = {
      {"110,118,101,|3,1,", {"110x3", "118x1", "-"}},
      {"110,x,101," + Zeros(22) + "|3,1,2," + Zeros(22), {"110x3", "-", "-"}},
      {"110,999,101," + Zeros(22) + "|3,1,2," + Zeros(22), {"110x3", "101x2", "-"}},  // not in the catalogue
      {"110,118,110," + Zeros(22) + "|3,0,2," + Zeros(22), {"110x5", "-", "-"}},      // a count of 0, a repeat
      {"110,118,101," + Zeros(22) + "|3,-4,2," + Zeros(22), {"110x3", "101x2", "-"}},
      {"garbage|||,,,", {"-", "-", "-"}},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.stored);
    prefs().SetString("bagdata", c.stored);
    std::uint64_t cursor = t.log.End();
    EnterCity();
    EXPECT_EQ((std::vector<std::string>{Stack(0), Stack(1), Stack(2)}), c.stacks);
    int warnings = 0;
    for (auto& line : t.log.Since(cursor)) warnings += line.level == eng::LogLevel::Warning;
    EXPECT_EQ(warnings, 1);
  }
}

TEST_F(Bag, AddingJoinsTheStackOrTakesTheLowestEmptyCell) {
  OpenBag();
  for (int id = 101; id <= 108; ++id) TheBag().GetId(id, 1);
  BagCells before = Stored();
  TheBag().GetId(108, 2);  // cell 7 holds 108
  EXPECT_EQ(Stack(7), "108x3");
  BagCells after = Stored();
  // Putting the count back from 3 to 1 must give the earlier snapshot, which rules out a change to
  // another cell.
  after[7].num = 1;
  EXPECT_EQ(after, before);  // only count 7 changed
  // Cell 3 held 104. Once emptied it lies below the free cell 8, so the new item must take it.
  Cell(3).disprop();
  TheBag().GetId(120, 1);
  EXPECT_EQ(Stack(3), "120x1");
  EXPECT_EQ(Stack(8), "-");
}

TEST_F(Bag, RefusedAddsChangeNothing) {
  OpenBag();
  TheBag().GetId(110, 3);
  const std::string stored = prefs().GetString("bagdata");
  // The pairs cover a held item with a count of zero or less, zero of an item not held, an id
  // outside the catalogue, and 0, the id of an empty cell.
  for (auto [id, num] : {std::pair{110, 0}, {110, -2}, {101, 0}, {999, 4}, {0, 1}}) {
    SCOPED_TRACE(std::to_string(id) + "x" + std::to_string(num));
    TheBag().GetId(id, num);
    EXPECT_EQ(Stack(0), "110x3");
    EXPECT_EQ(Stack(1), "-");
    EXPECT_EQ(prefs().GetString("bagdata"), stored);
  }
}

TEST_F(Bag, AFullBagTakesNoNewItemButStillJoinsStacks) {
  OpenBag();
  for (int id : {125, 126}) {
    // Copying a known entry under a new id gives two more items: 101 to 125 are then exactly 25
    // ids, one for each cell, and 126 can be refused for want of room alone.
    ObjectInfo extra = *propinfo::Find(101);
    extra.id = id;
    Entry(extra);
  }
  for (int id = 101; id <= 125; ++id) TheBag().GetId(id, 1);
  const std::string full = prefs().GetString("bagdata");
  EXPECT_FALSE(TheBag().CanTake(126));
  TheBag().GetId(126, 1);
  EXPECT_EQ(prefs().GetString("bagdata"), full);
  EXPECT_TRUE(TheBag().CanTake(101));
  TheBag().GetId(101, 1);
  EXPECT_EQ(Stack(0), "101x2");
}

TEST_F(Bag, WeightTurnsRedAbove100) {
  OpenBag();
  // The limit itself is still black: 100 x 1 = 100. One more piece gives 101 and red, and two
  // cardboards then make 101 + 2 x 6 = 113.
  TheBag().GetId(118, 100);  // an empty bottle weighs 1
  EXPECT_EQ(TextOf("Canvas/bag/weightplate/weightnum"), "100");
  EXPECT_EQ(ColourOf("Canvas/bag/weightplate/weightnum"), eng::Color(0, 0, 0, 1));
  TheBag().GetId(118, 1);
  EXPECT_EQ(TextOf("Canvas/bag/weightplate/weightnum"), "101");
  EXPECT_EQ(ColourOf("Canvas/bag/weightplate/weightnum"), eng::Color(1, 0, 0, 1));
  TheBag().GetId(120, 2);  // cardboard weighs 6
  EXPECT_EQ(TextOf("Canvas/bag/weightplate/weightnum"), "113");
}

TEST_F(Bag, SellingWastePaysEachStackAndEmptiesItsCell) {
  prefs().SetInt("money", 5);
  OpenBag();
  TheBag().GetId(120, 2);   // 5 each
  TheBag().GetId(101, 1);   // food stays
  TheBag().GetId(118, 10);  // 2 each
  TheBag().GetId(107, 1);   // a ticket stays
  TheBag().sellwaste();
  // The 5 in hand plus 2 x 5 and 10 x 2 make 35.
  EXPECT_EQ(prefs().GetInt("money"), 35);
  EXPECT_EQ((std::vector<std::string>{Stack(0), Stack(1), Stack(2), Stack(3)}),
            (std::vector<std::string>{"-", "101x1", "-", "107x1"}));
  EXPECT_EQ(Icon(0), "none");
  // One coin object for each stack sold, not for each of the 12 pieces.
  EXPECT_EQ(Count("Canvas", "moneyfly(Clone)"), 2);
  EXPECT_EQ(Clip(), "sfx/21");
  EXPECT_EQ(prefs().GetString("bagdata"), "0,101,0,107," + Zeros(21) + "|0,1,0,1," + Zeros(21));
  t.Frames(1);
  EXPECT_EQ(TextOf("Canvas/bag/moneytext"), "35");
  TheBag().sellwaste();  // nothing left to sell
  EXPECT_EQ(prefs().GetInt("money"), 35);
}

TEST_F(Bag, WasteWorthNothingIsEmptiedAndStoredWithoutCoins) {
  OpenBag();
  ObjectInfo paper = *propinfo::Find(121);
  paper.price_sell = 0;
  // Replaced before the add, because a cell keeps the entry it was filled with.
  Entry(paper);
  TheBag().GetId(121, 3);
  Audio::Sound(1);
  TheBag().sellwaste();
  EXPECT_EQ(Stack(0), "-");
  EXPECT_EQ(prefs().GetString("bagdata"), Zeros(25) + "|" + Zeros(25));  // emptied, never "0"
  EXPECT_EQ(Count("Canvas", "moneyfly(Clone)"), 0);
  EXPECT_EQ(Clip(), "sfx/1");
  EXPECT_EQ(prefs().GetInt("money"), 0);
}

TEST_F(Bag, AnEntryTheCatalogueLostIsSkippedEverywhere) {
  OpenBag();
  TheBag().GetId(110, 2);
  TheBag().GetId(120, 1);
  propinfo::_instance->objectInfoDict.erase(110);  // as if reading had stopped before it
  // The cell has its own pointer to the entry, which erasing from the dictionary does not clear.
  Cell(0).info = nullptr;
  TheBag().sumweight();
  EXPECT_EQ(TextOf("Canvas/bag/weightplate/weightnum"), "6");
  Cell(0).useprop(110);
  EXPECT_EQ(Stack(0), "110x2");
  Tap(CellPath(0) + "/#1");
  EXPECT_EQ(Count("Canvas/bag", "useproppanel(Clone)"), 0);
  // Even joining is refused, though cell 0 still holds the id.
  TheBag().GetId(110, 1);
  EXPECT_EQ(Stack(0), "110x2");
  TheBag().sellwaste();
  EXPECT_EQ(Stack(0), "110x2");
  EXPECT_EQ(Stack(1), "-");
}

}  // namespace
