#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The city's dialogues as data (assets/text/dialogue.json): who says what,
// by ids of the string table, and what each begging or robbing choice
// draws and gives.
//
// {"speakers": [{"tag": "oldman", "sound": 27, "line": ID, "choices": [ID, ID],
//                "locked": ID, "unlock": OPERATION}, ...],
//  "outcomes": {CHOICE_ID: {"draws": [["r", 1, 10], ["m", 3, 9], ...],
//                           "cases": [{"r": [1, 5], "give": "money", "amount": "m",
//                                      "coins": true, "back": OPERATION}, ...]}}}
//
// A choice's draws are made in their order, all of them, every time; the
// first case whose "r" range holds the first draw gives "money" (the draw
// named by "amount"; "coins": false skips the flying coins), an "item" (the
// draw is its id) or a "beating" (the draw is the damage; "back" ends the
// striker's blow). No case: nothing.
struct DialogueSpeaker {
  std::string tag;
  int sound = 0;
  std::string line, choice1, choice2;
  std::string locked, unlock;  // both empty: the person never locks
};

struct DialogueOutcome {
  struct Draw {
    std::string name;
    int lo = 0, hi = 0;
  };
  struct Case {
    int lo = 0, hi = 0;  // the range of the first draw
    enum Give { Money, Item, Beating } give = Money;
    size_t amount = 0;  // index into draws
    bool coins = true;
    std::string back;
  };
  std::vector<Draw> draws;
  std::vector<Case> cases;
};

struct DialogueTable {
  std::vector<DialogueSpeaker> speakers;
  std::map<std::string, DialogueOutcome, std::less<>> outcomes;

  // The whole file, or nothing with `error` naming the place of the first
  // fault: a refused file opens no dialogue rather than a wrong one.
  static std::optional<DialogueTable> Parse(std::string_view json, std::string* error);
  const DialogueSpeaker* Speaker(std::string_view tag) const;
};
