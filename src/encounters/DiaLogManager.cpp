/*
 * Runs a conversation from the touched person to its outcome. showdialog finds the speaker's row
 * by tag and shows a line with two choices; clickBtn maps the pressed button to a choice id, and
 * Resolve acts on it, directly or through a table outcome drawn by Give. Results appear on the
 * begging panel through showqidao. Locks and strikes end later through Invoke, which takes
 * operations by name, so those names must match the ones registered at the end.
 */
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

constexpr const char* kLeave = "dialogue.leave";
constexpr const char* kWatch = "dialogue.watch";

constexpr int kLockSeconds = 300;

void SetText(const eng::ObjectRef& ref, const std::string& text) {
  if (eng::Object* o = ref.get())
    if (auto* t = o->Get<eng::Text>()) t->text = text;
}

bool ShownRef(const eng::ObjectRef& ref) {
  eng::Object* o = ref.get();
  return o && o->shown();
}

// Null when there is no player or nothing is touched, so callers must check.
eng::Object* Touched() {
  player* p = player::_instance.get();
  return p ? p->coller.get() : nullptr;
}

// Ignores a null object or one without an Animator, which lets callers pass lookups straight in.
void SetState(eng::Object* o, const char* parameter, int value) {
  if (auto* anim = o ? o->Get<eng::Animator>() : nullptr) anim->SetInteger(parameter, value);
}

// The label of a choice button: itself when it has a text, else the first
// of its children that has one.
const eng::Object* LabelOf(const eng::Object& button) {
  // Searches direct children only; a text nested deeper is not found.
  if (button.Get<eng::Text>()) return &button;
  for (auto& c : button.children())
    if (c->Get<eng::Text>()) return c.get();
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
  v("dialogues", dialogues);
}

// Checks the table before anything can use it: each back and unlock must name a registered
// operation, because they are run by name much later. A single bad name refuses the whole table.
// table_ then stays empty, so showdialog finds no speaker and opens nothing.
void DiaLogManager::Awake() {
  _instance = object().GetRef<DiaLogManager>();
  std::string error;
  std::optional<DialogueTable> read = DialogueTable::Parse(dialogues.text, &error);
  for (const auto& [choice, outcome] : read ? read->outcomes : decltype(read->outcomes){})
    for (const auto& c : outcome.cases)
      if (!c.back.empty() && !cls().FindOp(c.back)) error = "dialogue.outcomes." + choice + ": no operation " + c.back;
  for (const DialogueSpeaker& row : read ? read->speakers : std::vector<DialogueSpeaker>{})
    if (!row.unlock.empty() && !cls().FindOp(row.unlock)) error = row.tag + ": no operation " + row.unlock;
  if (!read || !error.empty()) {
    engine().log().Error(dialogues.name + " refused, nobody will talk: " + error);
    return;
  }
  table_ = std::move(*read);
}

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
  // Keeps ids rather than translated text, so Localize can redraw an open dialogue in another
  // language and clickBtn can compare choices whatever the language.
  said_ = {line, label1, label2};
  Localize(engine().strings());
}

void DiaLogManager::Localize(const eng::StringTable& table) {
  // Nothing has been said yet, so there are no ids to look up.
  if (said_[0].empty()) return;
  SetText(dialoftext, table.Get(said_[0]));
  SetText(clickbtn1, table.Get(said_[1]));
  SetText(clickbtn2, table.Get(said_[2]));
}

// Nobody touched, or a tag no one speaks for, opens nothing: the last
// dialogue's choices would otherwise act on whoever spoke before.
void DiaLogManager::showdialog() {
  eng::Object* touched = Touched();
  if (!touched) return;
  const DialogueSpeaker* row = table_.Speaker(touched->tag);
  if (!row) return;
  // Comes after the early returns, so a touch that opens no dialogue brings neither ad nor sound.
  AdBridge::Interstitial("main");
  Audio::Sound(row->sound);
  // A row without an unlock operation gets no flag and is therefore never locked.
  bool* flag = row->unlock.empty() ? nullptr : FlagOf(row->tag);
  if (flag && !*flag) {
    Say(row->locked, kWatch, kLeave);
  } else {
    if (flag) {
      // The lock starts now, before any choice; a lock begun earlier and
      // lifted early must not end this one.
      *flag = false;
      // For example, a lock begun at 0 s, lifted at 100 s and begun again at 150 s must end at 450
      // s; the old call would have ended it at 300 s.
      CancelInvoke(row->unlock);
      Invoke(row->unlock, kLockSeconds);
    }
    Say(row->line, row->choice1, row->choice2);
  }
  eng::Show(dialogpanel, true);
}

void DiaLogManager::closedialog() { eng::Show(dialogpanel, false); }

void DiaLogManager::clickBtn() {
  const eng::Object* pressed = Events(engine()).selected();
  const eng::Object* label = pressed ? LabelOf(*pressed) : nullptr;
  if (!label || said_[0].empty()) return;
  // Compares the label objects themselves, not their text. Any other selected object gives null
  // and leaves the dialogue open.
  const std::string* choice = label == clickbtn1.get() ? &said_[1] : label == clickbtn2.get() ? &said_[2] : nullptr;
  if (choice && Resolve(*choice)) closedialog();
}

int DiaLogManager::Draw(int lo, int hi) { return engine().random().Range(lo, hi); }

// The return value tells clickBtn whether to close the dialogue. Table outcomes are looked up
// before the badman choices, so an outcome with the same id would take precedence.
bool DiaLogManager::Resolve(const std::string& label) {
  if (label == "dialogue.buy") {
    if (eng::Object* shop = shoppanel.get()) shop->Send("open");
  } else if (label == kLeave) {
  } else if (label == kWatch) {
    AdBridge::RewardedVideo(4);
    return false;  // open until the video's outcome closes it
  } else if (label == "dialogue.sell") {
    if (bag* b = bag::_instance.get()) b->sellwaste();
  } else if (auto outcome = table_.outcomes.find(label); outcome != table_.outcomes.end()) {
    Give(outcome->second);
  } else if (label == "dialogue.badman.pay" && engine().prefs().GetInt("money", 0) >= 50) {
    showqidao(0, -50);
  } else if (label == "dialogue.badman.pay" || label == "dialogue.badman.refuse") {
    // A draw of 5 or less costs 30 health; 6 or more has no consequence. The dialogue closes
    // either way.
    if (Draw(1, 10) <= 5) Beating(30, "backbadmanstate");
  } else {
    return false;
  }
  return true;
}

// Makes all the draws first, in table order. The first one selects the case, and the case's amount
// is an index into the draws. If they come out as 3 and 12, a case covering 1 to 4 with amount 1
// gives 12. Only the first matching case counts; if none matches, Nothing runs.
void DiaLogManager::Give(const DialogueOutcome& outcome) {
  std::vector<int> drawn;
  for (const auto& d : outcome.draws) drawn.push_back(Draw(d.lo, d.hi));
  for (const auto& c : outcome.cases) {
    if (drawn[0] < c.lo || drawn[0] > c.hi) continue;
    int n = drawn[c.amount];
    if (c.give == c.Money) {
      // Coins plays sound 21 itself, so the other branch plays it only when there is no coin
      // effect.
      if (c.coins) Coins();
      else Audio::Sound(21);
      showqidao(0, n);
    } else if (c.give == c.Item) {
      showqidao(1, n);
    } else {
      Beating(n, c.back);
      showqidao(2, n);
    }
    return;
  }
  Nothing();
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

// Starts both animations and schedules their ends: the player returns to idle after 0.5 s, the
// striker after 0.8 s.
void DiaLogManager::Beating(int h, const std::string& back) {
  Audio::Sound(22);
  if (playgame* stats = playgame::_instance.get()) stats->addhp(-h);
  eng::Object* person = Touched();
  SetState(person, "tyrantmanstate", 1);
  // Remembers who struck, because the player may be touching someone else, or nobody, when the
  // strike ends.
  hitters_[back] = person ? person->ref() : eng::ObjectRef();
  if (player* p = player::_instance.get()) SetState(p->playanim.get(), "state", 6);
  Invoke("backstate", 0.5f);
  Invoke(back, 0.8f);
}

void DiaLogManager::Back(const char* back, const char* path) {
  auto it = hitters_.find(back);
  eng::Object* person = it != hitters_.end() ? it->second.get() : nullptr;
  // The lookup by path covers a strike with no remembered person, or one whose person is gone by
  // now.
  SetState(person ? person : engine().Find(path), "tyrantmanstate", 0);
  // Forgets the striker, so a later call cannot idle a person from an earlier strike.
  if (it != hitters_.end()) hitters_.erase(it);
}

void DiaLogManager::backstate() {
  if (player* p = player::_instance.get()) SetState(p->playanim.get(), "state", 0);
}
void DiaLogManager::backtyrantmanstate() { Back("backtyrantmanstate", "city/tyrantman"); }
void DiaLogManager::backyoungmanstate() { Back("backyoungmanstate", "city/youngman"); }
void DiaLogManager::backoldmanstate() { Back("backoldmanstate", "city/oldman"); }
void DiaLogManager::backbadmanstate() { Back("backbadmanstate", "city/badman"); }

// Lifts the lock of the person touched at this moment, if its kind has one. The pending unlock
// call stays scheduled until showdialog cancels it at the next lock.
void DiaLogManager::shuaxin() {
  if (eng::Object* touched = Touched())
    if (bool* flag = FlagOf(touched->tag)) *flag = true;
  closedialog();
}

// Opens the begging panel on page a: 0 shows num as an amount of money, 1 shows the item whose id
// is num, and 2 fills in nothing here.
void DiaLogManager::showqidao(int a, int num) {
  AdBridge::Interstitial("main");
  eng::Object* panel = qitaopanel.get();
  if (!panel) return;
  panel->SetActive(true);
  // The panel's first three children are the pages; switching all of them hides whichever was
  // shown last.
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
    // An id without item info leaves the picture and itemid as they were.
    if (!info) return;
    std::string sprite = "image/" + info->icon_name;
    engine().log().Info(fmt::format("物品图片 {}", sprite));
    if (eng::Object* picture = panel->FindChild("#1/#0"))
      if (auto* image = picture->Get<eng::Image>()) image->sprite = sprite;
    if (begging) begging->itemid = num;
  }
}

void DiaLogManager::qidaohp(int hp) { showqidao(2, hp); }

// Invoke and the dialogue table reach these by their string names, so renaming one here also means
// changing the table or the Invoke call that uses it.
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
