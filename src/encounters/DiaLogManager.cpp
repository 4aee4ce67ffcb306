#include "encounters/DiaLogManager.h"

#include <fmt/format.h>

#include <array>

#include "ads/AdBridge.h"
#include "control/player.h"
#include "encounters/qidaopanel.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/world/Animator.h"
#include "inventory/bag.h"
#include "inventory/propinfo.h"
#include "survival/Audio.h"
#include "survival/playgame.h"

namespace {

constexpr const char* kLeave = "转身离开";
constexpr const char* kWatch = "看视频可再次交互!";

// One row of the dialogues: the person's tag, the sound its dialogue opens
// with, the line and the two choices; a passer-by also has its locked line
// and the operation that ends its lock.
struct Speaker {
  const char* tag;
  int sound;
  const char* line;
  const char* label1;
  const char* label2;
  const char* locked = nullptr;
  const char* unlock = nullptr;
};

constexpr std::array<Speaker, 10> kSpeakers = {{
    {"shopman", 3, "杂货店员: 要啥快买，买完快走！ ", "购买商品", kLeave},
    {"wasteman", 26, "废品回收: 又有什么新的收获！ ", "出售废品", kLeave},
    {"gentleman", 27, "老绅士: 您好！先生有什么事情么？", "先生，可怜可怜我把！", "老东西把钱交出来",
     "老绅士: 您好！先生有什么事情么？（5分钟过后可交互）", "gentlemanstatetrue"},
    {"tyrantman", 23, "中东土豪: 阿巴，阿巴，阿巴，阿巴", "先生，请施舍给我点饭钱吧！", "看你这么有钱，给我点钱花花",
     "中东土豪: 阿巴，阿巴，阿巴，阿巴(5分钟过后可交互)", "tyrantmanstatetrue"},
    {"oldman", 27, "老头: 小伙子，有什么事情么？", "行行好吧！我已经几天没吃饭了。", "不给钱别怪我不客气",
     "老头: 小伙子，有什么事情么？(5分钟过后可交互)", "oldmanstatetrue"},
    {"youngman", 27, "青年人: 怎么了？有什么可以帮你?", "赏我一口饭吃吧！", "快把钱给我交出来！",
     "青年人: 怎么了？有什么可以帮你?(5分钟过后可交互)", "youngmanstatetrue"},
    {"youngwoman", 24, "女青年: 怎么了？有什么可以帮你?", "小姐，行行好吧！", "打劫，快点把身上的东西交出来。",
     "女青年: 怎么了？有什么可以帮你?(5分钟过后可交互)", "youngwomanstatetrue"},
    {"workman", 27, "上班族: 有事快说！上班快迟到了！", "给我点吃的吧！", "打劫，快点把身上的东西交出来。",
     "上班族: 有事快说！上班快迟到了！(5分钟过后可交互)", "workmanstatetrue"},
    {"beautywoman", 24, "美女: 有事快说！我还要去约会呢！", "给我点吃的吧！", "打劫，快点把身上的东西交出来。",
     "美女: 有事快说！我还要去约会呢！(5分钟过后可交互)", "beautywomanstatetrue"},
    {"badman", 25, "地头蛇: 要么给钱要么挨揍！把钱交出来！ ", "给钱", "不给钱"},
}};

constexpr int kLockSeconds = 300;

void SetText(const eng::ObjectRef& ref, const std::string& text) {
  if (eng::Object* o = ref.get())
    if (auto* t = o->Get<eng::Text>()) t->text = text;
}

bool ShownRef(const eng::ObjectRef& ref) {
  eng::Object* o = ref.get();
  return o && o->shown();
}

eng::Object* Touched() {
  player* p = player::_instance.get();
  return p ? p->coller.get() : nullptr;
}

void SetState(eng::Object* o, const char* parameter, int value) {
  if (auto* anim = o ? o->Get<eng::Animator>() : nullptr) anim->SetInteger(parameter, value);
}

// The label of a choice button: its own text or the first of its children.
const eng::Text* LabelOf(const eng::Object& button) {
  if (auto* t = button.Get<eng::Text>()) return t;
  for (auto& c : button.children())
    if (auto* t = c->Get<eng::Text>()) return t;
  return nullptr;
}

}  // namespace

void DiaLogManager::Fields(eng::FieldVisitor& v) {
  v("dialogpanel", dialogpanel);
  v("shoppanel", shoppanel);
  v("dialoftext", dialoftext);
  v("clickbtn1", clickbtn1);
  v("clickbtn2", clickbtn2);
  v("qitaopanel", qitaopanel);
  v("gentlemanstate", gentlemanstate);
  v("tyrantmanstate", tyrantmanstate);
  v("oldmanstate", oldmanstate);
  v("youngmanstate", youngmanstate);
  v("youngwomanstate", youngwomanstate);
  v("workmanstate", workmanstate);
  v("beautywomanstate", beautywomanstate);
}

void DiaLogManager::Awake() { _instance = object().GetRef<DiaLogManager>(); }

bool* DiaLogManager::FlagOf(std::string_view tag) {
  if (tag == "gentleman") return &gentlemanstate;
  if (tag == "tyrantman") return &tyrantmanstate;
  if (tag == "oldman") return &oldmanstate;
  if (tag == "youngman") return &youngmanstate;
  if (tag == "youngwoman") return &youngwomanstate;
  if (tag == "workman") return &workmanstate;
  if (tag == "beautywoman") return &beautywomanstate;
  return nullptr;
}

bool DiaLogManager::Busy() const {
  return ShownRef(dialogpanel) || ShownRef(qitaopanel) || ShownRef(shoppanel);
}

void DiaLogManager::Say(const std::string& line, const std::string& label1, const std::string& label2) {
  SetText(dialoftext, line);
  SetText(clickbtn1, label1);
  SetText(clickbtn2, label2);
}

// Nobody touched, or a tag no one speaks for, opens nothing: the last
// dialogue's choices would otherwise act on whoever spoke before.
void DiaLogManager::showdialog() {
  eng::Object* touched = Touched();
  if (!touched) return;
  const Speaker* row = nullptr;
  for (const Speaker& s : kSpeakers)
    if (touched->tag == s.tag) row = &s;
  if (!row) return;
  AdBridge::Interstitial("main");
  Audio::Sound(row->sound);
  bool* flag = FlagOf(row->tag);
  if (flag && !*flag) {
    Say(row->locked, kWatch, kLeave);
  } else {
    if (flag) {
      // The lock starts now, before any choice; a lock begun earlier and
      // lifted early must not end this one.
      *flag = false;
      CancelInvoke(row->unlock);
      Invoke(row->unlock, kLockSeconds);
    }
    Say(row->line, row->label1, row->label2);
  }
  eng::Show(dialogpanel, true);
}

void DiaLogManager::closedialog() { eng::Show(dialogpanel, false); }

void DiaLogManager::clickBtn() {
  const eng::Object* pressed = Events(engine()).selected();
  const eng::Text* label = pressed ? LabelOf(*pressed) : nullptr;
  if (label && Resolve(label->text)) closedialog();
}

int DiaLogManager::Draw(int lo, int hi) { return engine().random().Range(lo, hi); }

bool DiaLogManager::Resolve(const std::string& label) {
  if (label == "购买商品") {
    if (eng::Object* shop = shoppanel.get()) shop->Send("open");
  } else if (label == kLeave) {
  } else if (label == kWatch) {
    AdBridge::RewardedVideo(4);
    return false;  // open until the video's outcome closes it
  } else if (label == "出售废品") {
    if (bag* b = bag::_instance.get()) b->sellwaste();
  } else if (label == "先生，请施舍给我点饭钱吧！") {
    int r = Draw(1, 10), m = Draw(10, 19);
    if (r <= 3) {
      Audio::Sound(21);
      showqidao(0, m);
    } else {
      Nothing();
    }
  } else if (label == "看你这么有钱，给我点钱花花") {
    int r = Draw(1, 10), m = Draw(30, 49), h = Draw(10, 19);
    if (r == 2) {
      Audio::Sound(21);
      showqidao(0, m);
    } else if (r == 3 || r == 4) {
      Beating(h, "backtyrantmanstate");
      showqidao(2, h);
    } else {
      Nothing();
    }
  } else if (label == "给我点吃的吧！") {
    int r = Draw(1, 10), m = Draw(3, 9), i = Draw(101, 124);
    if (r <= 5) {
      Coins();
      showqidao(0, m);
    } else if (r <= 7) {
      showqidao(1, i);
    } else {
      Nothing();
    }
  } else if (label == "打劫，快点把身上的东西交出来。") {
    int r = Draw(1, 10), m = Draw(5, 10);
    if (r <= 5) {
      Coins();
      showqidao(0, m);
    } else {
      Nothing();
    }
  } else if (label == "赏我一口饭吃吧！") {
    int r = Draw(1, 10), m = Draw(3, 4), i = Draw(101, 124);
    if (r <= 2) {
      Coins();
      showqidao(0, m);
    } else if (r <= 6) {
      showqidao(1, i);
    } else {
      Nothing();
    }
  } else if (label == "快把钱给我交出来！") {
    int r = Draw(1, 10), h = Draw(20, 29);
    if (r <= 5) {
      Beating(h, "backyoungmanstate");
      showqidao(2, h);
    } else {
      Nothing();
    }
  } else if (label == "小姐，行行好吧！") {
    int r = Draw(1, 10), m = Draw(3, 9), i = Draw(101, 124);
    if (r <= 3) {
      Coins();
      showqidao(0, m);
    } else if (r <= 5) {
      showqidao(1, i);
    } else {
      Nothing();
    }
  } else if (label == "行行好吧！我已经几天没吃饭了。") {
    int r = Draw(1, 10), m = Draw(3, 9);
    if (r <= 5) {
      Coins();
      showqidao(0, m);
    } else {
      Nothing();
    }
  } else if (label == "不给钱别怪我不客气") {
    int r = Draw(1, 10), m = Draw(5, 9), h = Draw(10, 19);
    if (r == 4) {
      Beating(h, "backoldmanstate");
      showqidao(2, h);
    } else if (r == 3) {
      Coins();
      showqidao(0, m);
    } else {
      Nothing();
    }
  } else if (label == "给钱" && engine().prefs().GetInt("money", 0) >= 50) {
    showqidao(0, -50);
  } else if (label == "给钱" || label == "不给钱") {
    if (Draw(1, 10) <= 5) Beating(30, "backbadmanstate");
  } else {
    return false;
  }
  return true;
}

void DiaLogManager::Coins() {
  Audio::Sound(21);
  if (eng::Object* canvas = engine().Find("Canvas"))
    if (eng::Object* fx = engine().Instantiate("moneyfly", canvas)) fx->localPosition = {0, 0, 0};
}

void DiaLogManager::Nothing() {
  showqidao(2, 0);
  Audio::Sound(36);
}

void DiaLogManager::Beating(int h, const char* back) {
  Audio::Sound(22);
  if (playgame* stats = playgame::_instance.get()) stats->addhp(-h);
  eng::Object* person = Touched();
  SetState(person, "tyrantmanstate", 1);
  hitters_[back] = person ? person->ref() : eng::ObjectRef();
  if (player* p = player::_instance.get()) SetState(p->playanim.get(), "state", 6);
  Invoke("backstate", 0.5f);
  Invoke(back, 0.8f);
}

void DiaLogManager::Back(const char* back, const char* path) {
  auto it = hitters_.find(back);
  eng::Object* person = it != hitters_.end() ? it->second.get() : nullptr;
  SetState(person ? person : engine().Find(path), "tyrantmanstate", 0);
  if (it != hitters_.end()) hitters_.erase(it);
}

void DiaLogManager::backstate() {
  if (player* p = player::_instance.get()) SetState(p->playanim.get(), "state", 0);
}
void DiaLogManager::backtyrantmanstate() { Back("backtyrantmanstate", "city/tyrantman"); }
void DiaLogManager::backyoungmanstate() { Back("backyoungmanstate", "city/youngman"); }
void DiaLogManager::backoldmanstate() { Back("backoldmanstate", "city/oldman"); }
void DiaLogManager::backbadmanstate() { Back("backbadmanstate", "city/badman"); }

void DiaLogManager::shuaxin() {
  if (eng::Object* touched = Touched())
    if (bool* flag = FlagOf(touched->tag)) *flag = true;
  closedialog();
}

void DiaLogManager::showqidao(int a, int num) {
  AdBridge::Interstitial("main");
  eng::Object* panel = qitaopanel.get();
  if (!panel) return;
  panel->SetActive(true);
  for (int i = 0; i < 3; ++i)
    if (eng::Object* page = panel->child(i)) page->SetActive(i == a);
  auto* begging = panel->Get<qidaopanel>();
  if (begging) begging->Opened();
  if (a == 0) {
    if (eng::Object* amount = panel->FindChild("#0/#4"))
      if (auto* t = amount->Get<eng::Text>()) t->text = std::to_string(num);
  } else if (a == 1) {
    std::shared_ptr<const ObjectInfo> info = propinfo::Find(num);
    engine().log().Info(fmt::format("乞讨得到物品 {}", num));
    if (!info) return;
    std::string sprite = "image/" + info->icon_name;
    engine().log().Info(fmt::format("物品图片 {}", sprite));
    if (eng::Object* picture = panel->FindChild("#1/#0"))
      if (auto* image = picture->Get<eng::Image>()) image->sprite = sprite;
    if (begging) begging->itemid = num;
  }
}

void DiaLogManager::qidaohp(int hp) { showqidao(2, hp); }

CURBSIDE_CLASS(DiaLogManager, c.op("showdialog", &DiaLogManager::showdialog)
                                  .op("closedialog", &DiaLogManager::closedialog)
                                  .op("clickBtn", &DiaLogManager::clickBtn)
                                  .op("shuaxin", &DiaLogManager::shuaxin)
                                  .op("showqidao", &DiaLogManager::showqidao)
                                  .op("qidaohp", &DiaLogManager::qidaohp)
                                  .op("backstate", &DiaLogManager::backstate)
                                  .op("backtyrantmanstate", &DiaLogManager::backtyrantmanstate)
                                  .op("backyoungmanstate", &DiaLogManager::backyoungmanstate)
                                  .op("backoldmanstate", &DiaLogManager::backoldmanstate)
                                  .op("backbadmanstate", &DiaLogManager::backbadmanstate)
                                  .op("gentlemanstatetrue", &DiaLogManager::gentlemanstatetrue)
                                  .op("tyrantmanstatetrue", &DiaLogManager::tyrantmanstatetrue)
                                  .op("oldmanstatetrue", &DiaLogManager::oldmanstatetrue)
                                  .op("youngmanstatetrue", &DiaLogManager::youngmanstatetrue)
                                  .op("youngwomanstatetrue", &DiaLogManager::youngwomanstatetrue)
                                  .op("workmanstatetrue", &DiaLogManager::workmanstatetrue)
                                  .op("beautywomanstatetrue", &DiaLogManager::beautywomanstatetrue););
