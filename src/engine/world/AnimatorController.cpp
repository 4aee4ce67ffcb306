/*
 * Builds an AnimatorController from JSON and checks it on the way. The helpers throw Bad with the
 * place of the faulty value, and Parse turns that into a null result with a message; Load puts the
 * file's path in front. Parameters are read first, then states, then the default state and
 * transitions, since each step looks up names the earlier ones stored. State names become indices
 * here, so playing needs no search by name.
 */
#include "engine/world/AnimatorController.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

namespace eng {

using nlohmann::json;

namespace {

// Parse catches this type alone, so a value's type has to be tested before get(), whose own
// exception would pass through.
struct Bad : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Builds the place named in a message: "states[0]" and "name" give "states[0].name", and an empty
// place gives just the key.
std::string Join(const std::string& where, const char* key) { return where.empty() ? key : where + "." + key; }

// Takes the type test as a member pointer such as &json::is_string. A missing key and a wrong type
// give the same message. The result refers into obj, which must outlive it.
const json& Need(const json& obj, const char* key, bool (json::*is)() const noexcept, const std::string& where,
                 const char* what) {
  auto it = obj.find(key);
  if (it == obj.end() || !((*it).*is)()) throw Bad(Join(where, key) + ": " + what);
  return *it;
}

// Only an absent key gives the fallback; one that is present with the wrong type is still an
// error.
float Number(const json& obj, const char* key, float fallback, const std::string& where) {
  if (!obj.contains(key)) return fallback;
  return Need(obj, key, &json::is_number, where, "must be a number").get<float>();
}

// 1.0 is refused, because the JSON library holds it as a floating-point number. The range is
// tested before narrowing, so 3000000000 is reported instead of wrapping.
int WholeNumber(const json& v, const std::string& where) {
  if (!v.is_number_integer()) throw Bad(where + ": must be a whole number");
  long long n = v.get<long long>();
  if (n < INT32_MIN || n > INT32_MAX) throw Bad(where + ": out of range for a 32-bit int");
  return int(n);
}

// Refuses a misspelt key, which would otherwise go unnoticed and leave the default in place.
void OnlyKeys(const json& obj, std::initializer_list<const char*> keys, const std::string& where) {
  for (auto& [k, v] : obj.items()) {
    bool known = false;
    for (const char* key : keys) known = known || k == key;
    if (!known) throw Bad(Join(where, k.c_str()) + ": unknown key");
  }
}

AnimatorController::Condition ParseCondition(const json& c, const AnimatorController& ctl, const std::string& where) {
  if (!c.is_array() || c.size() != 3 || !c[0].is_string() || !c[1].is_string())
    throw Bad(where + ": a condition is [\"parameter\", \"==\" | \"!=\" | \">\" | \"<\", number]");
  AnimatorController::Condition out;
  out.parameter = c[0].get<std::string>();
  // Needs the parameters to be filled in already. It also ensures that each condition of a loaded
  // controller has a starting value.
  if (!ctl.parameters.count(out.parameter)) throw Bad(where + ": no parameter \"" + out.parameter + "\"");
  std::string op = c[1].get<std::string>();
  using Op = AnimatorController::Condition::Op;
  if (op == "==") out.op = Op::Equal;
  else if (op == "!=") out.op = Op::NotEqual;
  else if (op == ">") out.op = Op::Greater;
  else if (op == "<") out.op = Op::Less;
  else throw Bad(where + ": unknown comparison \"" + op + "\"");
  out.value = WholeNumber(c[2], where);
  return out;
}

int StateIndex(const AnimatorController& ctl, const json& v, bool anyAllowed, const std::string& where) {
  if (!v.is_string()) throw Bad(where + ": must name a state");
  std::string name = v.get<std::string>();
  // Only "from" may be "*"; a target or default state has to be one real state.
  if (anyAllowed && name == "*") return AnimatorController::kAny;
  int i = ctl.Find(name);
  if (i < 0) throw Bad(where + ": no state \"" + name + "\"");
  return i;
}

}  // namespace

bool AnimatorController::Condition::Holds(int v) const {
  switch (op) {
    case Op::Equal: return v == value;
    case Op::NotEqual: return v != value;
    case Op::Greater: return v > value;
    case Op::Less: return v < value;
  }
  return false;
}

// The first match is the only one, as Parse refuses duplicate names. While parsing it sees just
// the states added so far.
int AnimatorController::Find(std::string_view state) const {
  for (size_t i = 0; i < states.size(); ++i)
    if (states[i].name == state) return int(i);
  return -1;
}

std::shared_ptr<const AnimatorController> AnimatorController::Parse(const json& doc, std::string* error) {
  auto ctl = std::make_shared<AnimatorController>();
  try {
    if (!doc.is_object()) throw Bad("the file must be an object");
    OnlyKeys(doc, {"parameters", "defaultState", "states", "transitions"}, "");
    if (doc.contains("parameters")) {
      const json& ps = Need(doc, "parameters", &json::is_object, "", "must map names to whole numbers");
      for (auto& [name, v] : ps.items()) ctl->parameters[name] = WholeNumber(v, "parameters." + name);
    }
    const json& states = Need(doc, "states", &json::is_array, "", "must be a list of states");
    // defaultState starts as 0 and an Animator enters it at once, so state 0 must exist.
    if (states.empty()) throw Bad("states: a controller needs at least one state");
    for (size_t i = 0; i < states.size(); ++i) {
      std::string where = "states[" + std::to_string(i) + "]";
      const json& s = states[i];
      if (!s.is_object()) throw Bad(where + ": must be an object");
      OnlyKeys(s, {"name", "length", "loop", "pose", "moveSpeed"}, where);
      State st;
      st.name = Need(s, "name", &json::is_string, where, "must be text").get<std::string>();
      // The new state is not in the list yet, so a hit means an earlier one has the name.
      if (ctl->Find(st.name) >= 0) throw Bad(where + ".name: \"" + st.name + "\" is named twice");
      st.length = Number(s, "length", 1, where);
      // Tested after conversion to float, so a length too small for a float counts as 0 and is
      // refused. Animator divides by it.
      if (!(st.length > 0)) throw Bad(where + ".length: must be above 0");
      if (s.contains("loop")) st.loop = Need(s, "loop", &json::is_boolean, where, "must be true or false").get<bool>();
      if (s.contains("pose")) {
        std::string pose = Need(s, "pose", &json::is_string, where, "must be text").get<std::string>();
        if (!PoseKindFromName(pose, &st.pose)) throw Bad(where + ".pose: unknown pose \"" + pose + "\"");
      }
      st.moveSpeed = Number(s, "moveSpeed", 0, where);
      ctl->states.push_back(std::move(st));
    }
    // Without the key, the first state in the file is the default. This waits until all states are
    // read, so any of them can be named.
    if (doc.contains("defaultState")) ctl->defaultState = StateIndex(*ctl, doc["defaultState"], false, "defaultState");
    if (doc.contains("transitions")) {
      const json& ts = Need(doc, "transitions", &json::is_array, "", "must be a list of transitions");
      for (size_t i = 0; i < ts.size(); ++i) {
        std::string where = "transitions[" + std::to_string(i) + "]";
        const json& t = ts[i];
        if (!t.is_object()) throw Bad(where + ": must be an object");
        OnlyKeys(t, {"from", "to", "when", "exitTime"}, where);
        Transition tr;
        // A missing "from" or "to" is passed on as a null value, which StateIndex rejects as not
        // naming a state.
        tr.from = StateIndex(*ctl, t.contains("from") ? t["from"] : json(), true, where + ".from");
        tr.to = StateIndex(*ctl, t.contains("to") ? t["to"] : json(), false, where + ".to");
        if (t.contains("when")) {
          const json& when = Need(t, "when", &json::is_array, where, "must be a list of conditions");
          for (auto& c : when) tr.conditions.push_back(ParseCondition(c, *ctl, where + ".when"));
        }
        // Any negative number means no exit time, the same as leaving it out; 0 counts as one and
        // is met at once.
        tr.exitTime = Number(t, "exitTime", -1, where);
        if (tr.conditions.empty() && tr.exitTime < 0)
          throw Bad(where + ": needs conditions or an exit time (it would fire at once, every time)");
        ctl->transitions.push_back(std::move(tr));
      }
    }
  } catch (const Bad& e) {
    // The half-filled controller is dropped here, so a caller gets a complete one or null.
    if (error) *error = e.what();
    return nullptr;
  }
  return ctl;
}

std::shared_ptr<const AnimatorController> AnimatorController::Load(const std::string& path, std::string* error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    if (error) *error = path + ": cannot be read";
    return nullptr;
  }
  std::stringstream text;
  text << in.rdbuf();
  // The false turns off the parser's exceptions; malformed text then gives a discarded value,
  // tested next.
  json doc = json::parse(text.str(), nullptr, false);
  if (doc.is_discarded()) {
    if (error) *error = path + ": not valid JSON";
    return nullptr;
  }
  // Parse reports into a string of its own, so the path can be added even though the caller's
  // error pointer may be null.
  std::string why;
  auto ctl = Parse(doc, &why);
  if (!ctl && error) *error = path + ": " + why;
  return ctl;
}

}  // namespace eng
