// The shop panel: quantities, buying with enough and too little money, and
// purchases that are refused.
#include "BagCity.h"
#include "engine/ui/Text.h"
#include "inventory/shopitem.h"

namespace {

// Buys from the bread row of the shop panel by tapping it in the city scene. A purchase takes its
// quantity from the row's text and its money from the prefs, and the tests follow the result in
// the prefs, the bag's stacks, the stored bag string, the notices and the last sound. Money,
// quantity and bag contents therefore have to be in place before the tap on buy.
class Shop : public BagCity {
 protected:
  void SetUp() override {
    EnterCity();
    At("Canvas/shoppanel")->Send("open");
    t.Frames(1);
  }
  // The bread row: 6 a piece.
  static constexpr const char* kRow = "Canvas/shoppanel/box/content/row101";
  std::string Row(const char* part) { return std::string(kRow) + "/" + part; }
  void SetQuantity(const std::string& q) { At(Row("num"))->Get<eng::Text>()->text = q; }
  int Price() { return std::stoi(TextOf(Row("price"))); }
};

TEST_F(Shop, ShowsTheMoneyAndCloses) {
  // The panel is already open at this point, so its text has to follow a change of money within a
  // frame.
  prefs().SetInt("money", 42);
  t.Frames(1);
  EXPECT_EQ(TextOf("Canvas/shoppanel/box/money"), "42");
  Tap("Canvas/shoppanel/box/close");
  EXPECT_FALSE(Shown("Canvas/shoppanel"));
  EXPECT_EQ(Clip(), "sfx/1");
}

TEST_F(Shop, QuantityGoesDownToZeroAndUpWithoutLimit) {
  EXPECT_EQ(TextOf(Row("num")), "1");
  Tap(Row("down"));
  EXPECT_EQ(TextOf(Row("num")), "0");
  Tap(Row("down"));
  EXPECT_EQ(TextOf(Row("num")), "0");
  for (int i = 0; i < 3; ++i) Tap(Row("up"));
  EXPECT_EQ(TextOf(Row("num")), "3");
  SetQuantity("2147483647");
  Tap(Row("up"));
  EXPECT_EQ(TextOf(Row("num")), "2147483647");  // held at the top instead of wrapping
}

TEST_F(Shop, BuyingWithExactlyTheCostAddsToTheStackAndResetsTheQuantity) {
  // Two pieces are already held, so buying three must give one stack of 5 and not a second stack.
  TheBag().GetId(101, 2);
  // Exactly the cost, 18 at a price of 6, so a check that asked for more than the cost would
  // refuse this.
  prefs().SetInt("money", 3 * Price());
  SetQuantity("3");
  Tap(Row("buy"));
  EXPECT_EQ(prefs().GetInt("money"), 0);
  EXPECT_EQ(Stack(0), "101x5");
  EXPECT_EQ(Stored()[0], (BagStack{101, 5}));
  EXPECT_EQ(TextOf(Row("num")), "1");
  EXPECT_TRUE(Shown(Row("successtxt")));
  EXPECT_EQ(Clip(), "sfx/20");
  Wait(1.05f);
  EXPECT_FALSE(Shown(Row("successtxt")));
}

TEST_F(Shop, RefusedPurchasesTakeNoMoneyAndGiveNothing) {
  // The amounts below are worked out for this price: 3 pieces cost 18, one more than the 17 at
  // hand.
  ASSERT_EQ(Price(), 6);
  struct Case {
    const char* what;
    std::string quantity;
    int money;
    bool fillBag;       // 25 other stacks in the bag
    const char* notice; // the notice shown, or none
  } cases[] = {
      {"one less than the cost", "3", 17, false, "tishi"},
      {"a quantity of 0", "0", 100, false, nullptr},
      {"a cost beyond 32 bits", "715827883", 100, false, "tishi"},  // 6 x this wraps to 2 in 32 bits
      {"a full bag without the item", "1", 100, true, "fulltxt"},
  };
  // Filling 25 cells without item 101 takes the ids 102 to 126, and the catalogue ends at 124.
  // Copies of item 110 under 125 and 126 make up the rest.
  for (int id = 0; id < 2; ++id) {
    ObjectInfo extra = *propinfo::Find(110);
    extra.id = 125 + id;
    Entry(extra);
  }
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    for (int i = 0; i < 25; ++i) Cell(i).disprop();
    if (c.fillBag)
      for (int id = 102; id <= 126; ++id) TheBag().GetId(id, 1);
    // Saved before the string is noted, so the comparison after the tap shows whether the refusal
    // changed the stored bag.
    TheBag().savebag();
    const std::string stored = prefs().GetString("bagdata");
    prefs().SetInt("money", c.money);
    SetQuantity(c.quantity);
    // Puts a known clip in place, so the success sound of an earlier purchase cannot be mistaken
    // for one made here.
    Audio::Sound(1);
    Tap(Row("buy"));
    EXPECT_EQ(prefs().GetInt("money"), c.money);
    EXPECT_EQ(prefs().GetString("bagdata"), stored);
    EXPECT_EQ(TextOf(Row("num")), c.quantity);
    EXPECT_FALSE(Shown(Row("successtxt")));
    EXPECT_EQ(Clip(), "sfx/1");
    // A case without a notice has a null pointer here, which is tested before the comparison and
    // means that neither notice may show.
    for (const char* n : {"tishi", "fulltxt"}) EXPECT_EQ(Shown(Row(n)), c.notice && std::string(n) == c.notice) << n;
    Wait(1.05f);
    EXPECT_FALSE(Shown(Row("tishi")));
    EXPECT_FALSE(Shown(Row("fulltxt")));
  }
}

TEST_F(Shop, AFullBagStillTakesMoreOfAnItemItHolds) {
  for (int id = 0; id < 2; ++id) {
    ObjectInfo extra = *propinfo::Find(110);
    extra.id = 125 + id;
    Entry(extra);
  }
  // Ids 101 to 125 take all 25 cells, with 101 in the first. With no cell free, the purchase can
  // succeed only by adding to that stack.
  for (int id = 101; id <= 125; ++id) TheBag().GetId(id, 1);
  prefs().SetInt("money", 100);
  Tap(Row("buy"));
  EXPECT_EQ(Stack(0), "101x2");
  EXPECT_EQ(prefs().GetInt("money"), 100 - Price());
}

}  // namespace
