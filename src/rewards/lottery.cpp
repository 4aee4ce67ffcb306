/*
 * Runs one ticket from draw to payout. Start draws the winning numbers, fills the cells with
 * random numbers and prizes and marks the matches; checkzj later adds up the prizes of the
 * matching cells. Both passes go through ForEachMatch, which compares displayed texts, so the
 * labels on the ticket are what decides the payout. The numbers must therefore be drawn and the
 * cells filled before marks are made.
 */
#include "rewards/lottery.h"

#include <string>

#include "ads/AdBridge.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"
#include "engine/device/ParseNumber.h"
#include "engine/ui/Text.h"
#include "survival/Audio.h"
#include "survival/playgame.h"

namespace {

eng::Text* TextOf(eng::Object* o) { return o ? o->Get<eng::Text>() : nullptr; }

void SetText(eng::Object* o, const std::string& text) {
  if (eng::Text* t = TextOf(o)) t->text = text;
}

// Every "￥" removed.
std::string WithoutYen(std::string text) {
  // The sign takes more than one byte in UTF-8, so the erase goes by its size.
  const std::string yen = "￥";
  for (size_t at; (at = text.find(yen)) != std::string::npos;) text.erase(at, yen.size());
  return text;
}

}  // namespace

// Each upTo is the last draw of its band, so the rows must stay in ascending order and the width
// of a band sets its odds. A p of 3 fails p <= 1 and stops at "5000￥", a band of two draws (2 and
// 3); "10￥" takes 2344 to 6342, which is 3999 draws.
const char* lottery::PrizeText(int p) {
  struct Row {
    int upTo;
    const char* text;
  };
  static const Row rows[] = {{1, "10000￥"}, {3, "5000￥"},   {13, "1000￥"}, {43, "500￥"}, {143, "200￥"},
                             {343, "100￥"}, {843, "50￥"}, {2343, "20￥"}, {6342, "10￥"}};
  for (const Row& r : rows)
    if (p <= r.upTo) return r.text;
  return "10￥";
}

void lottery::Start() {
  CreatRandom();
  std::string shown;
  for (int n : num) shown += (shown.empty() ? "" : ",") + std::to_string(n);
  engine().log().Info(shown);
  if (eng::Object* numbers = zhongjiang.get())
    for (size_t i = 0; i < num.size(); ++i) SetText(numbers->child(int(i)), std::to_string(num[i]));
  if (eng::Object* cells = suiji.get())
    for (auto& cell : cells->children()) {
      // Cells are drawn independently of one another, so two of them can carry the same number,
      // and then both match and both pay.
      SetText(cell.get(), std::to_string(engine().random().Range(1, 99)));
      SetText(cell->child(0), PrizeText(engine().random().Range(1, 6342)));
    }
  createimage();
}

// Draws without replacement: a picked number leaves the pool, so the three differ. If index 4
// picks 5, the same index picks 6 next time. Clearing num first keeps a repeated call from piling
// up numbers.
void lottery::CreatRandom() {
  std::vector<int> left;
  for (int n = 1; n <= 99; ++n) left.push_back(n);
  num.clear();
  for (int i = 0; i < 3; ++i) {
    int at = engine().random().Range(0, int(left.size()) - 1);
    engine().log().Info(std::to_string(left[size_t(at)]));
    num.push_back(left[size_t(at)]);
    left.erase(left.begin() + at);
  }
}

template <class F>
void lottery::ForEachMatch(F each) {
  eng::Object* cells = suiji.get();
  if (!cells) return;
  for (auto& cell : cells->children()) {
    eng::Text* number = TextOf(cell.get());
    if (!number) continue;
    for (int n : num)
      if (number->text == std::to_string(n)) each(*cell);
  }
}

void lottery::createimage() {
  ForEachMatch([&](eng::Object& cell) {
    engine().log().Info("创建红线");
    eng::Object* mark = engine().Instantiate("hong", &cell);
    if (!mark) return;
    mark->localPosition = {0, 0, 0};
    engine().log().Info("========" + std::to_string(mark->localPosition.x) + "," + std::to_string(mark->localPosition.y));
  });
}

void lottery::checkzj() {
  if (checked_) return;  // a ticket pays once
  checked_ = true;
  ForEachMatch([&](eng::Object& cell) {
    std::string amount = WithoutYen(TextOf(cell.child(0)) ? TextOf(cell.child(0))->text : "");
    engine().log().Info("获得钱数" + amount);
    // Amounts add up over the matches: cells of "50￥" and "10￥" give 60. A text that is not a
    // number adds 0.
    coin += eng::ParseNumber<int>(amount).value_or(0);
  });
  if (playgame* stats = playgame::_instance.get()) stats->addmoney(coin);
  engine().log().Info("总金币数" + std::to_string(coin));
  if (coin >= 1) {
    Audio::Sound(9);
  } else {
    AdBridge::Interstitial("main");
    eng::Show(nojiangpanel, true);
    Audio::Sound(0);
  }
}

void lottery::closepanel(eng::ObjectRef panel) {
  AdBridge::HideBanner();
  eng::Show(panel, false);
}

void lottery::close() {
  object().SetActive(false);
  engine().Destroy(object());
}

CURBSIDE_CLASS(lottery, c.op("CreatRandom", &lottery::CreatRandom)
                            .op("createimage", &lottery::createimage)
                            .op("checkzj", &lottery::checkzj)
                            .op("closepanel", &lottery::closepanel)
                            .op("close", &lottery::close););
