// The refill of the bins: the day check when the city starts, the hourly
// refill, and the set-up order that lets the rewards read "today" first.
#include <algorithm>
#include <optional>

#include "BinCity.h"
#include "engine/core/ClassRegistry.h"
#include "scavenging/DataManager.h"

namespace {

// Marks the bins and counts how many were emptied. A refill stores "0" in a bin's key, so a key
// that still reads "kept" was not refilled.
class Refill : public CityTest {
 protected:
  void MarkBins() {
    for (std::string_view k : kBinKeys) prefs().SetString(std::string(k), "kept");
  }
  int Refilled() {
    int n = 0;
    for (std::string_view k : kBinKeys) n += prefs().GetString(std::string(k)) == "0";
    return n;
  }
};

// The cases share one city's stored values, so each sets its own marks, stored date and clock. A
// date counts as its digits: 2026-12-22 becomes 20261222. A different stored date, earlier or
// later, refills all 11 bins; an absent one is only written.
TEST_F(Refill, TheDayCheckRefillsEveryBinWhenTheDateDiffersFromTheLastStart) {
  struct Case {
    const char* what;
    std::optional<int> today;  // stored before the start; none: absent
    eng::LocalDate date;
    int refilled;
  } cases[] = {
      {"first start", std::nullopt, {2026, 12, 22}, 0},
      {"the next day", 20261222, {2026, 12, 23}, 11},
      {"a month on", 20261130, {2026, 12, 1}, 11},
      {"a date set back", 20261223, {2026, 12, 22}, 11},
      {"the same day", 20261222, {2026, 12, 22}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MarkBins();
    // An absent key differs from a stored date: the day check then writes today's date and leaves
    // the bins alone.
    if (c.today) prefs().SetInt("today", *c.today);
    else prefs().Delete("today");
    t.date.Set(c.date);
    // Reading the log from here keeps the lines of earlier cases out of this one.
    std::uint64_t cursor = t.log.End();
    EnterCity();
    EXPECT_EQ(Refilled(), c.refilled);
    EXPECT_EQ(prefs().GetInt("today"), c.date.DayNumber());
    std::vector<std::string> lines;
    for (auto& l : t.log.Since(cursor)) lines.push_back(l.text);
    auto logged = [&](const std::string& s) { return std::ranges::find(lines, s) != lines.end(); };
    EXPECT_TRUE(logged("当前日期" + std::to_string(c.date.DayNumber())));
    EXPECT_EQ(logged("存在日期"), c.today.has_value());
    EXPECT_EQ(logged("天数不一致刷新"), c.refilled > 0);
  }
}

// Runs 3600 frames of one second: the last one refills, and its frame sets the time back to 0. The
// open panel's bin is emptied with the others, but closing the panel writes its contents over the
// "0", so 10 stay refilled until the next hour.
TEST_F(Refill, AnHourOfPlayRefillsEveryBinButAnOpenPanelKeepsItsOwn) {
  EnterCity();
  At("playgame")->SetActive(false);  // no hunger over the hour
  MarkBins();
  e().BeginContact(*At("Player"), *e().FindWithTag("lajitong3"));
  At("Canvas/ControlPad/stick/knob")->Get<MoveBtn>()->attack();
  t.Frames(3599, 1);
  EXPECT_EQ(Refilled(), 0);
  t.Frames(1, 1);
  EXPECT_EQ(Refilled(), 11);
  EXPECT_EQ(At("DataManager")->Get<DataManager>()->time, 0);
  At("Canvas/laji2(Clone)")->Get<SearchPanel>()->closelaji();
  EXPECT_NE(prefs().GetString("lajitong3"), "0");
  EXPECT_EQ(Refilled(), 10);
  // The second hour counts from the refill, not from the closing of the panel.
  t.Frames(3599, 1);
  EXPECT_EQ(Refilled(), 10);
  t.Frames(1, 1);
  EXPECT_EQ(Refilled(), 11);
}

// Stands in for the daily and online rewards, which come later: a class of
// the default set-up order that reads "today" at its set-up.
class TodayReader : public eng::Behaviour {
 public:
  // Stays -1 until Start has run, a value no stored date has.
  int seen = -1;
  void Start() override { seen = engine().prefs().GetInt("today"); }
};
// Registers the class, so that the scene below can name it.
CURBSIDE_CLASS(TodayReader);

// DataManager stands first in the scene, so scene order alone would have it rewrite the date
// before the reader sees it. Only the higher set-up order makes the reader see 20261221 while the
// store ends at 20261222.
TEST(RefillOrder, TheDayCheckSetsUpAfterEveryClassOfTheDefaultOrderWhereverItStands) {
  const auto& classes = eng::ClassRegistry::Get();
  const int order = classes.Find("DataManager")->setupOrder;
  EXPECT_GT(order, 0);
  for (const char* reward : {"meirjiangli", "zaixianjiangli"})
    if (const eng::ClassInfo* c = classes.Find(reward)) {
      EXPECT_LT(c->setupOrder, order) << reward;
    }

  eng::testutil::TestAssets assets;
  assets.Scene("s", R"({"objects": [
    {"name": "DataManager", "components": [{"class": "DataManager"}]},
    {"name": "reward", "components": [{"class": "TodayReader"}]}]})");
  eng::testutil::TestEngine t(assets.root());
  t.prefs.SetInt("today", 20261221);
  ASSERT_TRUE(t.engine->LoadSceneNow("s", nullptr));
  t.Frames(1);
  EXPECT_EQ(t.engine->Find("reward")->Get<TodayReader>()->seen, 20261221);  // the value from before
  EXPECT_EQ(t.prefs.GetInt("today"), 20261222);
  EXPECT_EQ(t.prefs.GetString("lajixiang1"), "0");
}

}  // namespace
