// The scratch ticket: its draw, its marks and its check.
#include <set>

#include "RewardsTest.h"
#include "rewards/lottery.h"

namespace {

class Lottery : public RewardsTest {
 protected:
  // A ticket opened over the city, drawn at its set-up.
  lottery& Open() {
    eng::Object* ticket = e().Instantiate("caipiao", e().Find("Canvas"));
    // The ticket draws its numbers and fills its cells during this frame; num and the texts must
    // not be read before it.
    t.Frames(1);
    return *ticket->Get<lottery>();
  }
  // An instantiated copy gets "(Clone)" after its name. The helpers find the ticket by this path
  // alone, so they suit one open ticket at a time.
  static constexpr const char* kTicket = "Canvas/caipiao(Clone)";
  std::string Cell(int i) { return std::string(kTicket) + "/ticket/suiji/cell" + std::to_string(i); }
  // Changes only the texts and leaves num alone. That is enough to stage a result, because
  // checkzj() works from what the cells show.
  void Show(int cell, const std::string& number, const std::string& prize) {
    At(Cell(cell))->Get<eng::Text>()->text = number;
    At(Cell(cell) + "/prize")->Get<eng::Text>()->text = prize;
  }
  int Marks() {
    int n = 0;
    for (int i = 0; i < 8; ++i)
      for (auto& c : At(Cell(i))->children()) n += c->name() == "hong(Clone)" && !c->destroyed();
    return n;
  }
};

TEST_F(Lottery, WinningNumbersAreDistinctAndShownAndCellsAreDrawnFromTheTable) {
  EnterCity();
  std::set<std::string> prizes = {"10000￥", "5000￥", "1000￥", "500￥", "200￥", "100￥", "50￥", "20￥", "10￥"};
  for (int seed = 0; seed < 200; ++seed) {
    // Seeding has to come before Open(), since the draw happens there. The seed printed on a
    // failure brings the same ticket back.
    t.random.Seed(seed);
    lottery& ticket = Open();
    ASSERT_EQ(ticket.num.size(), 3u);
    EXPECT_EQ(std::set<int>(ticket.num.begin(), ticket.num.end()).size(), 3u) << seed;
    int matches = 0;
    for (int i = 0; i < 3; ++i) {
      EXPECT_GE(ticket.num[i], 1);
      EXPECT_LE(ticket.num[i], 99);
      EXPECT_EQ(TextOf(std::string(kTicket) + "/ticket/zhongjiang/num" + std::to_string(i)), std::to_string(ticket.num[i]));
    }
    for (int c = 0; c < 8; ++c) {
      int number = std::stoi(TextOf(Cell(c)));
      EXPECT_TRUE(number >= 1 && number <= 99) << number;
      EXPECT_TRUE(prizes.count(TextOf(Cell(c) + "/prize"))) << TextOf(Cell(c) + "/prize");
      // The three winning numbers differ, so a cell adds at most 1 here and the sum is the number
      // of matching cells.
      for (int n : ticket.num) matches += n == number;
    }
    EXPECT_EQ(Marks(), matches) << seed;  // one red mark a matching cell
    ticket.close();
    // Lets the closed ticket go before the next Open(), whose copy has the same path.
    t.Frames(1);
  }
}

TEST(LotteryPrizes, EachDrawFallsInItsBand) {
  // The rows hold both ends of the bands, so a limit that is off by one shows up: 13 still gives
  // 1000￥ while 14 gives 500￥. The bands widen as the prize falls, from a single value for 10000￥
  // to 3999 values (2344 to 6342) for 10￥.
  struct Case {
    int p;
    const char* text;
  } cases[] = {{1, "10000￥"}, {2, "5000￥"},  {3, "5000￥"},  {4, "1000￥"}, {13, "1000￥"}, {14, "500￥"},
               {43, "500￥"},  {44, "200￥"},  {143, "200￥"}, {144, "100￥"}, {343, "100￥"}, {344, "50￥"},
               {843, "50￥"},  {844, "20￥"},  {2343, "20￥"}, {2344, "10￥"}, {6342, "10￥"}};
  for (auto c : cases) EXPECT_STREQ(lottery::PrizeText(c.p), c.text) << c.p;
}

TEST_F(Lottery, TwoCellsShowingAWinningNumberBothPayAndTheTicketPaysOnce) {
  prefs().SetInt("money", 30);
  EnterCity();
  lottery& ticket = Open();
  std::string winning = std::to_string(ticket.num[1]);
  // Winning numbers lie between 1 and 99, so 0 cannot match, and the top prize in these cells
  // would make a wrong payment obvious. Only cells 2 and 6 count: 500 + 20 = 520, and 30 + 520 =
  // 550.
  for (int i = 0; i < 8; ++i) Show(i, "0", "10000￥");  // no cell shows 0
  Show(2, winning, "500￥");
  Show(6, winning, "20￥");
  ticket.checkzj();
  EXPECT_EQ(ticket.coin, 520);
  EXPECT_EQ(prefs().GetInt("money"), 550);
  EXPECT_EQ(Clip(), "sfx/9");
  EXPECT_TRUE(t.Logged("获得钱数500"));
  EXPECT_TRUE(t.Logged("总金币数520"));
  EXPECT_FALSE(Shown(std::string(kTicket) + "/nojiangpanel"));
  ticket.checkzj();  // checked again: nothing more
  Tap(std::string(kTicket) + "/ticket/check");
  EXPECT_EQ(ticket.coin, 520);
  EXPECT_EQ(prefs().GetInt("money"), 550);
}

TEST_F(Lottery, ATicketWithoutAMatchPaysNothingAndShowsTheNoWinPanel) {
  prefs().SetInt("money", 30);
  EnterCity();
  Open();
  for (int i = 0; i < 8; ++i) Show(i, "0", "500￥");
  // Drops the calls recorded while the city and the ticket opened, so the ad call found below
  // comes from the check.
  host.calls.clear();
  Tap(std::string(kTicket) + "/ticket/check");
  EXPECT_EQ(prefs().GetInt("money"), 30);
  EXPECT_TRUE(t.Logged("总金币数0"));
  EXPECT_TRUE(host.Called("showAdInGame(main)"));
  EXPECT_TRUE(Shown(std::string(kTicket) + "/nojiangpanel"));
  EXPECT_EQ(Clip(), "sfx/0");
  Tap(std::string(kTicket) + "/nojiangpanel/box/ok");
  EXPECT_FALSE(Shown(std::string(kTicket) + "/nojiangpanel"));
  EXPECT_TRUE(host.Called("hideBannerInGame()"));
  Tap(std::string(kTicket) + "/ticket/close");
  EXPECT_EQ(e().Find(kTicket), nullptr);
}

TEST_F(Lottery, UsingATicketFromTheBagOpensOneScratchTicket) {
  prefs().SetString("bagdata", ToBagData({BagStack{107, 2}}));
  EnterCity();
  Tap("Canvas/GamePanel/bagbutton");
  Tap("Canvas/bag/grid/cell0/#1");
  Tap("Canvas/bag/useproppanel(Clone)/use");
  t.Frames(1);
  EXPECT_TRUE(Shown(kTicket));
  EXPECT_EQ(Held(107), 1);
  int tickets = 0;
  // Counts by component over all objects, so a second ticket is found whatever its path.
  e().ForEachObject([&](eng::Object& o) { tickets += o.Get<lottery>() != nullptr; });
  EXPECT_EQ(tickets, 1);
}

}  // namespace
