#pragma once
#include <array>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "encounters/DialogueTable.h"
#include "engine/core/Ref.h"

// Every conversation of the city: the dialogue of the touched person (by its
// tag), the choice the player taps, and its outcome: the shop, selling waste,
// or a draw that gives money, an item, nothing or a beating, shown on the
// begging panel. Each kind of passer-by is locked for 300 s once its
// dialogue opens. Carried by the object named "DialogManager".
class DiaLogManager : public eng::Behaviour {
 public:
  static inline eng::Ref<DiaLogManager> _instance;

  eng::ObjectRef dialogpanel;
  eng::ObjectRef shoppanel;
  eng::ObjectRef dialoftext;            // the speaker's line
  eng::ObjectRef clickbtn1, clickbtn2;  // the labels of the two choices
  eng::ObjectRef qitaopanel;            // the begging panel
  // Per kind of passer-by: true while it may be begged from or robbed.
  eng::TextAsset dialogues;  // the speakers and outcomes, as DialogueTable reads them
  bool gentlemanstate = true, tyrantmanstate = true, oldmanstate = true, youngmanstate = true,
       youngwomanstate = true, workmanstate = true, beautywomanstate = true;

  // The lock flag of a passer-by's kind; null for any other tag.
  bool* FlagOf(std::string_view tag);
  // True while the dialogue, the begging panel or the shop is open.
  bool Busy() const;

  void Fields(eng::FieldVisitor& v) override;
  void Awake() override;
  void Localize(const eng::StringTable& table) override;

  void showdialog();
  void closedialog();
  void clickBtn();
  void shuaxin();
  void showqidao(int a, int num);
  void qidaohp(int hp);
  void backstate();
  void backtyrantmanstate();
  void backyoungmanstate();
  void backoldmanstate();
  void backbadmanstate();
  void gentlemanstatetrue() { gentlemanstate = true; }
  void tyrantmanstatetrue() { tyrantmanstate = true; }
  void oldmanstatetrue() { oldmanstate = true; }
  void youngmanstatetrue() { youngmanstate = true; }
  void youngwomanstatetrue() { youngwomanstate = true; }
  void workmanstatetrue() { workmanstate = true; }
  void beautywomanstatetrue() { beautywomanstate = true; }

 private:
  // Shows the line and the choices, by their ids in the string table.
  void Say(const std::string& line, const std::string& label1, const std::string& label2);
  // The outcome of a choice by its id; false for one without an outcome
  // (the dialogue stays open).
  bool Resolve(const std::string& label);
  void Coins();
  void Nothing();
  // Costs `h` health; the touched person strikes, and `back` ends it.
  void Beating(int h, const std::string& back);
  // Makes a choice's draws and gives what its first matching case gives.
  void Give(const DialogueOutcome& outcome);
  // Ends a strike: the person who struck, else the one at `path`, idles.
  void Back(const char* back, const char* path);
  int Draw(int lo, int hi);
  std::map<std::string, eng::ObjectRef, std::less<>> hitters_;  // by back… operation
  DialogueTable table_;
  std::array<std::string, 3> said_;  // the ids of the line and the two choices shown
};
