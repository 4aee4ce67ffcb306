/*
 * Turns the dialogue JSON into a DialogueTable, or refuses it whole. Parse walks the speakers and
 * then the outcomes, and passes each element to a reader along with its path in the document. The
 * readers share small checks that call Fail on the first fault, and Fail throws Refused with that
 * path in front. Parse catches it, so callers see an empty optional and a message instead of an
 * exception.
 */
#include "encounters/DialogueTable.h"

#include <nlohmann/json.hpp>

#include <set>
#include <stdexcept>

namespace {

using nlohmann::json;

// A type of its own, so that Parse catches the table's own refusals apart from the JSON library's
// exceptions.
struct Refused : std::runtime_error {
  using std::runtime_error::runtime_error;
};

[[noreturn]] void Fail(const std::string& where, const std::string& what) { throw Refused(where + ": " + what); }

// Refuses unknown keys so that a misspelt optional one, such as "lock" for "locked", is reported
// instead of silently read as absent. It also proves that o is an object, which the lookups by key
// after it rely on.
void OnlyKeys(const json& o, const std::string& where, std::initializer_list<const char*> keys) {
  if (!o.is_object()) Fail(where, "must be an object");
  for (auto& [key, value] : o.items()) {
    bool known = false;
    for (const char* k : keys) known = known || key == k;
    if (!known) Fail(where + "." + key, "unknown key");
  }
}

// A key that is present must hold a non-empty string even when it is optional. An empty result
// therefore means that the key was absent.
std::string Str(const json& o, const char* key, const std::string& where, bool required = true) {
  if (!o.contains(key)) {
    if (required) Fail(where + "." + key, "missing");
    return "";
  }
  if (!o[key].is_string() || o[key].get<std::string>().empty()) Fail(where + "." + key, "must be a text");
  return o[key].get<std::string>();
}

int Int(const json& v, const std::string& where) {
  // A number written as 3.0 is a float to the library and is refused too.
  if (!v.is_number_integer()) Fail(where, "must be a whole number");
  auto n = v.get<long long>();
  // Both limits are allowed, and they keep the cast to int below from losing anything.
  if (n < -1000000 || n > 1000000) Fail(where, "out of range");
  return int(n);
}

// Both ends belong to the range and may be equal: [4, 4] passes, [5, 4] is refused.
std::pair<int, int> Range(const json& v, const std::string& where) {
  if (!v.is_array() || v.size() != 2) Fail(where, "must be [low, high]");
  int lo = Int(v[0], where), hi = Int(v[1], where);
  if (lo > hi) Fail(where, "low above high");
  return {lo, hi};
}

DialogueSpeaker ReadSpeaker(const json& s, const std::string& where) {
  OnlyKeys(s, where, {"tag", "sound", "line", "choices", "locked", "unlock"});
  DialogueSpeaker out;
  out.tag = Str(s, "tag", where);
  if (!s.contains("sound")) Fail(where + ".sound", "missing");
  out.sound = Int(s["sound"], where + ".sound");
  out.line = Str(s, "line", where);
  // The tests run from left to right: the elements are touched only once the value is known to be
  // an array of two.
  if (!s.contains("choices") || !s["choices"].is_array() || s["choices"].size() != 2 || !s["choices"][0].is_string() ||
      !s["choices"][1].is_string())
    Fail(where + ".choices", "must be two ids");
  out.choice1 = s["choices"][0];
  out.choice2 = s["choices"][1];
  out.locked = Str(s, "locked", where, false);
  out.unlock = Str(s, "unlock", where, false);
  // A lock needs both its line and its operation, so one without the other is refused.
  if (out.locked.empty() != out.unlock.empty()) Fail(where, "\"locked\" and \"unlock\" go together");
  return out;
}

// Reads the draws before the cases, because a case names its draw and is stored with that draw's
// index. With draws "r" and "m", byName holds r=0 and m=1, so a case with "amount": "m" gets
// amount 1.
DialogueOutcome ReadOutcome(const json& o, const std::string& where) {
  OnlyKeys(o, where, {"draws", "cases"});
  DialogueOutcome out;
  if (!o.contains("draws") || !o["draws"].is_array() || o["draws"].empty()) Fail(where + ".draws", "must be a list");
  std::map<std::string, size_t> byName;
  for (size_t i = 0; i < o["draws"].size(); ++i) {
    const json& d = o["draws"][i];
    std::string at = where + ".draws[" + std::to_string(i) + "]";
    if (!d.is_array() || d.size() != 3 || !d[0].is_string()) Fail(at, "must be [name, low, high]");
    // Packs the two bounds into an array of their own so that Range can check them like any other
    // pair.
    auto [lo, hi] = Range(json::array({d[1], d[2]}), at);
    std::string name = d[0];
    // emplace leaves the first entry alone and reports false for a repeated name, which would make
    // "amount" ambiguous.
    if (!byName.emplace(name, i).second) Fail(at, "a second draw named " + name);
    out.draws.push_back({name, lo, hi});
  }
  // Cases are chosen by the first draw, so its name is fixed. The list was checked above not to be
  // empty, so index 0 exists.
  if (out.draws[0].name != "r") Fail(where + ".draws[0]", "the first draw is \"r\"");
  if (!o.contains("cases") || !o["cases"].is_array()) Fail(where + ".cases", "must be a list");
  for (size_t i = 0; i < o["cases"].size(); ++i) {
    const json& c = o["cases"][i];
    std::string at = where + ".cases[" + std::to_string(i) + "]";
    OnlyKeys(c, at, {"r", "give", "amount", "coins", "back"});
    DialogueOutcome::Case k;
    if (!c.contains("r")) Fail(at + ".r", "missing");
    // Ranges of different cases are not compared with each other, so the order of the cases is
    // kept and matters where they overlap.
    std::tie(k.lo, k.hi) = Range(c["r"], at + ".r");
    std::string give = Str(c, "give", at);
    if (give == "money") k.give = k.Money;
    else if (give == "item") k.give = k.Item;
    else if (give == "beating") k.give = k.Beating;
    else Fail(at + ".give", "must be money, item or beating");
    auto amount = byName.find(Str(c, "amount", at));
    if (amount == byName.end()) Fail(at + ".amount", "names no draw");
    k.amount = amount->second;
    if (c.contains("coins")) {
      if (!c["coins"].is_boolean()) Fail(at + ".coins", "must be true or false");
      k.coins = c["coins"];
    }
    // "back" is required for a beating and optional for money and items, where it stays empty if
    // absent.
    k.back = Str(c, "back", at, k.give == k.Beating);
    out.cases.push_back(k);
  }
  return out;
}

}  // namespace

std::optional<DialogueTable> DialogueTable::Parse(std::string_view text, std::string* error) {
  // With exceptions turned off, bad JSON comes back as a discarded value, which is tested first
  // inside the try block.
  json doc = json::parse(text, nullptr, false);
  try {
    if (doc.is_discarded()) Fail("dialogue", "not valid JSON");
    OnlyKeys(doc, "dialogue", {"speakers", "outcomes"});
    // Filled locally and returned only at the end, so a fault halfway through never lets out a
    // partial table.
    DialogueTable table;
    if (!doc.contains("speakers") || !doc["speakers"].is_array()) Fail("dialogue.speakers", "must be a list");
    std::set<std::string> tags;
    for (size_t i = 0; i < doc["speakers"].size(); ++i) {
      std::string at = "dialogue.speakers[" + std::to_string(i) + "]";
      DialogueSpeaker s = ReadSpeaker(doc["speakers"][i], at);
      // The set keeps its own copy of the tag, so s can be moved into the table afterwards.
      if (!tags.insert(s.tag).second) Fail(at + ".tag", "a second row for " + s.tag);
      table.speakers.push_back(std::move(s));
    }
    // "outcomes" may be left out, which gives an empty map; "speakers" may not.
    if (doc.contains("outcomes")) {
      if (!doc["outcomes"].is_object()) Fail("dialogue.outcomes", "must be an object");
      for (auto& [choice, outcome] : doc["outcomes"].items())
        table.outcomes.emplace(choice, ReadOutcome(outcome, "dialogue.outcomes." + choice));
    }
    return table;
  } catch (const Refused& e) {
    if (error) *error = e.what();
  } catch (const json::exception& e) {
    if (error) *error = std::string("dialogue: ") + e.what();
  }
  return std::nullopt;
}

// Returns null for an unknown tag. The pointer leads into the speakers vector, so it must not be
// kept beyond the table or a change to that vector.
const DialogueSpeaker* DialogueTable::Speaker(std::string_view tag) const {
  for (const DialogueSpeaker& s : speakers)
    if (s.tag == tag) return &s;
  return nullptr;
}
