/*
 * Turns script text into a list of Commands, checking word counts, numbers and ranges so that a
 * malformed line fails the whole parse. ParseScript cuts the text at newlines and gives each line
 * to a LineParser, whose constructor splits it into tokens. Parse then picks a branch by the first
 * word and fills one Command, leaving the larger command families to methods of their own. Errors
 * travel as a thrown Mistake, which ParseScript turns into a message with the line number. Tokens
 * keep their offsets in the line, so free text can be taken as written.
 */
#include "app/Script.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "app/Quoted.h"
#include "engine/device/ParseNumber.h"

namespace {

// '\r' counts as a space so that a script with CRLF line ends leaves none on its last word. '\n'
// is absent because ParseScript has already split there.
bool Space(char c) { return c == ' ' || c == '\t' || c == '\r'; }

struct Token {
  std::string value;  // quotes removed when the whole token is quoted
  // Half-open byte offsets that include the quotes: in `tap "a b"` the second token has value `a
  // b`, begin 4 and end 9.
  size_t begin, end;  // in the line
  // False for a word with quotes inside it, such as a"b c", whose value keeps those quotes.
  bool quoted;
};

// A mistake in the line being parsed; becomes "script line N: <message>".
struct Mistake : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Splits a line into words. A word may be a quoted text; quotes inside a word
// keep their spaces ("[\"a b\",\"c\"]" is one word). A '#' at the start of a
// word begins a comment.
std::vector<Token> Split(std::string_view line) {
  std::vector<Token> tokens;
  size_t i = 0, n = line.size();
  auto skipQuoted = [&](size_t j) {  // j at an opening quote; returns the index after the closing one
    // A backslash skips the byte after it, so \" does not end the text. A backslash at the very
    // end pushes j past n, which the test below reports as unterminated.
    for (++j; j < n && line[j] != '"'; ++j)
      if (line[j] == '\\') ++j;
    if (j >= n) throw Mistake("unterminated quoted text");
    return j + 1;
  };
  while (true) {
    while (i < n && Space(line[i])) ++i;
    // Only a '#' where a word would start ends the line; in a#b it is an ordinary character.
    if (i >= n || line[i] == '#') break;
    size_t begin = i;
    if (line[i] == '"') {
      i = skipQuoted(i);
      // Without this, "a"b would silently become two words. The reverse, a"b", is allowed and
      // handled as one word further down.
      if (i < n && !Space(line[i])) throw Mistake("text right after a closing quote");
      auto text = Unquote(line.substr(begin, i - begin));
      if (!text) throw Mistake("bad quoted text " + std::string(line.substr(begin, i - begin)));
      tokens.push_back({*text, begin, i, true});
      continue;
    }
    while (i < n && !Space(line[i])) i = line[i] == '"' ? skipQuoted(i) : i + 1;
    tokens.push_back({std::string(line.substr(begin, i - begin)), begin, i, false});
  }
  return tokens;
}

class LineParser {
 public:
  // Split can throw a Mistake, so constructing a LineParser belongs inside the same try as Parse.
  LineParser(std::string_view line, int number) : line_(line), t_(Split(line)) { c_.line = number; }
  // True for blank and comment lines. Parse reads token 0 unchecked, so it must not be called on
  // these.
  bool empty() const { return t_.empty(); }
  Command Parse();

 private:
  size_t count() const { return t_.size(); }
  // No bounds check: callers test count() or call Arity before reading a token.
  const std::string& at(size_t i) const { return t_[i].value; }
  [[noreturn]] void Usage(const char* usage) const { throw Mistake("expected " + std::string(usage)); }
  // The limits count the command words too: `step [N]` is 1 to 2, not 0 to 1.
  void Arity(size_t min, size_t max, const char* usage) const {
    if (count() < min || count() > max) Usage(usage);
  }
  // Appends tokens from `from` up to but not including `to`. Only their values are kept, so a
  // Command does not show whether a word was quoted.
  void Words(size_t from, size_t to) {
    for (size_t i = from; i < to; ++i) c_.words.push_back(at(i));
  }
  double Number(size_t i, const char* what) const;
  long long Whole(size_t i, const char* what, long long min, long long max) const;
  // A text argument from token i to the end: one quoted word, or the rest of
  // the line as written.
  std::string TextFrom(size_t i, const char* usage) const;
  bool Bool(size_t i) const;

  void Key();
  void Pref();
  void Window();
  void Pad();
  void Print();
  void Expect();

  // A view into the script text, which must outlive the parser. Token offsets index into it.
  std::string_view line_;
  std::vector<Token> t_;
  Command c_;
};

double LineParser::Number(size_t i, const char* what) const {
  const std::string& s = at(i);
  auto parsed = eng::ParseNumber<double>(s);
  // The finite test also keeps NaN out, which would slip past callers' range checks such as value
  // < -1 || value > 1.
  if (!parsed || !std::isfinite(*parsed)) throw Mistake(std::string(what) + " must be a number, got '" + s + "'");
  double v = *parsed;
  // Every number ends up a float (positions, times); beyond its range it would be infinite.
  if (std::fabs(v) > std::numeric_limits<float>::max())
    throw Mistake(std::string(what) + " is out of range, got '" + s + "'");
  return v;
}

long long LineParser::Whole(size_t i, const char* what, long long min, long long max) const {
  const std::string& s = at(i);
  auto parsed = eng::ParseNumber<long long>(s);
  // The 0 is a mere placeholder: a failed parse is refused by the next test even where 0 lies
  // within the range.
  long long v = parsed.value_or(0);
  if (!parsed || v < min || v > max)
    throw Mistake(std::string(what) + " must be a whole number from " + std::to_string(min) + " to " +
                  std::to_string(max) + ", got '" + s + "'");
  return v;
}

std::string LineParser::TextFrom(size_t i, const char* usage) const {
  if (i >= count()) Usage(usage);
  // Quotes are removed only when one quoted word is the whole argument. `type "a" b` yields the
  // text with its quotes, and `type a   b # note` yields `a   b`, inner spaces kept and the
  // comment dropped, since it made no token.
  if (i + 1 == count() && t_[i].quoted) return at(i);
  return std::string(line_.substr(t_[i].begin, t_.back().end - t_[i].begin));
}

bool LineParser::Bool(size_t i) const {
  if (at(i) != "true" && at(i) != "false") throw Mistake("expected true or false, got '" + at(i) + "'");
  return at(i) == "true";
}

Command LineParser::Parse() {
  // Refers into t_, which stays unchanged during parsing, so it remains valid while c_ is filled.
  const std::string& v = at(0);
  // `words` is the number of arguments after the command word, and exactly that many are required;
  // all of them go to c_.words in order.
  auto simple = [&](Verb verb, size_t words, const char* usage) {
    Arity(1 + words, 1 + words, usage);
    c_.verb = verb;
    Words(1, count());
  };
  auto point = [&](Verb verb, const char* usage) {
    Arity(3, 3, usage);
    c_.verb = verb;
    c_.numbers = {Number(1, "X"), Number(2, "Y")};
  };
  if (v == "load") {
    simple(Verb::Load, 1, "load SCENE");
  } else if (v == "step") {
    Arity(1, 2, "step [N]");
    c_.verb = Verb::Step;
    // Counts travel as doubles in c_.numbers, like coordinates. N defaults to 1, and 0 is
    // accepted.
    c_.numbers = {count() == 2 ? double(Whole(1, "N", 0, kMaxFrames)) : 1.0};
  } else if (v == "time") {
    // The frames of `step`, timed on the wall clock: for benchmarks.
    if (count() < 2 || at(1) != "step") Usage("time step [N]");
    Arity(2, 3, "time step [N]");
    c_.verb = Verb::TimeStep;
    c_.numbers = {count() == 3 ? double(Whole(2, "N", 0, kMaxFrames)) : 1.0};
  } else if (v == "play") {
    // Frames at the real rate, for as long on the wall clock: for benchmarks.
    Arity(2, 2, "play SECONDS");
    c_.verb = Verb::Play;
    double s = Number(1, "SECONDS");
    if (!(s >= 0 && s <= 86400)) throw Mistake("SECONDS must be from 0 to 86400");
    c_.numbers = {s};
  } else if (v == "wait" || v == "dt") {
    Arity(2, 2, v == "wait" ? "wait SECONDS" : "dt SECONDS");
    c_.verb = v == "wait" ? Verb::Wait : Verb::Dt;
    double s = Number(1, "SECONDS");
    // A dt too small for a float would be a frame of no time at all.
    bool badDt = !std::isnormal(float(s)) || s > 10;
    // wait accepts 0, but dt does not: isnormal rejects zero and also values such as 1e-40, which
    // is subnormal as a float. A negative value fails for both, each with its own message.
    if (s < 0 || (c_.verb == Verb::Dt && badDt))
      throw Mistake(c_.verb == Verb::Dt ? "dt must be above 0 and at most 10 seconds" : "SECONDS must not be negative");
    c_.numbers = {s};
  } else if (v == "tap") {
    simple(Verb::Tap, 1, "tap PATH");
  } else if (v == "press" || v == "move" || v == "release") {
    point(v == "press" ? Verb::Press : v == "move" ? Verb::Move : Verb::Release, "press|move|release X Y");
  } else if (v == "drag") {
    Arity(4, 5, "drag PATH X Y [FRAMES]");
    c_.verb = Verb::Drag;
    Words(1, 2);
    // FRAMES is optional and defaults to 10; an explicit value must be at least 1.
    c_.numbers = {Number(2, "X"), Number(3, "Y"), count() == 5 ? double(Whole(4, "FRAMES", 1, 100000)) : 10.0};
  } else if (v == "key") {
    Key();
  } else if (v == "type") {
    c_.verb = Verb::Type;
    // The whole text becomes a single word, however many spaces it contains.
    c_.words = {TextFrom(1, "type TEXT")};
  } else if (v == "touch" || v == "untouch") {
    simple(v == "touch" ? Verb::Touch : Verb::Untouch, 2, "touch|untouch BODY OTHER");
  } else if (v == "place") {
    Arity(5, 5, "place PATH X Y Z");
    c_.verb = Verb::Place;
    Words(1, 2);
    c_.numbers = {Number(2, "X"), Number(3, "Y"), Number(4, "Z")};
  } else if (v == "health") {
    Arity(3, 3, "health PATH VALUE");
    c_.verb = Verb::Health;
    Words(1, 2);
    c_.numbers = {Number(2, "VALUE")};
  } else if (v == "send") {
    if (count() < 3) Usage("send PATH OPERATION [ARG ...]");
    c_.verb = Verb::Send;
    // The words are PATH, OPERATION, then the arguments in order. An argument written "3" arrives
    // the same as a bare 3.
    Words(1, count());
  } else if (v == "ad") {
    Arity(2, 2, "ad finish|close");
    if (at(1) != "finish" && at(1) != "close") Usage("ad finish|close");
    c_.verb = at(1) == "finish" ? Verb::AdFinish : Verb::AdClose;
  } else if (v == "date") {
    Arity(2, 2, "date YYYY-MM-DD");
    auto d = eng::LocalDate::Parse(at(1));
    if (!d) throw Mistake("expected a real date YYYY-MM-DD, got '" + at(1) + "'");
    c_.verb = Verb::Date;
    c_.date = *d;
  } else if (v == "pref") {
    Pref();
  } else if (v == "print") {
    Print();
  } else if (v == "expect") {
    Expect();
  } else if (v == "screenshot") {
    simple(Verb::Screenshot, 1, "screenshot FILE");
  } else if (v == "quit") {
    simple(Verb::Quit, 0, "quit");
  } else if (v == "window") {
    Window();
  } else if (v == "pad") {
    Pad();
  } else {
    throw Mistake("unknown command '" + v + "'");
  }
  return c_;
}

void LineParser::Key() {
  Arity(3, 3, "key down|up|press NAME");
  const std::string& how = at(1);
  if (how != "down" && how != "up" && how != "press") Usage("key down|up|press NAME");
  // Checked during parsing, so a misspelt key rejects the script up front instead of failing
  // partway through a run.
  if (!KnownKey(at(2))) throw Mistake("unknown key '" + at(2) + "' (space, escape, a..z, 0..9, f1..f12, ...)");
  c_.verb = how == "down" ? Verb::KeyDown : how == "up" ? Verb::KeyUp : Verb::KeyPress;
  // Just the name is stored; down, up or press is already in the verb.
  Words(2, 3);
}

void LineParser::Window() {
  static constexpr std::pair<std::string_view, eng::WindowEvent> kEvents[] = {
      {"minimize", eng::WindowEvent::Minimized}, {"restore", eng::WindowEvent::Restored},
      {"hide", eng::WindowEvent::Hidden},        {"show", eng::WindowEvent::Shown},
      {"blur", eng::WindowEvent::FocusLost},     {"focus", eng::WindowEvent::FocusGained},
  };
  const char* usage = "window minimize|restore|hide|show|blur|focus";
  Arity(2, 2, usage);
  for (auto& [name, event] : kEvents)
    if (at(1) == name) {
      c_.verb = Verb::Window;
      c_.window = event;
      return;
    }
  // Reached when no name matched. Usage throws, so the method returns only with an event set.
  Usage(usage);
}

// The names are checked when the command runs, against the gamepads' own.
void LineParser::Pad() {
  const char* usage = "pad attach|detach, pad button NAME down|up|press or pad axis NAME VALUE";
  if (count() < 2) Usage(usage);
  const std::string& what = at(1);
  if (what == "attach" || what == "detach") {
    Arity(2, 2, usage);
    c_.verb = what == "attach" ? Verb::PadAttach : Verb::PadDetach;
  } else if (what == "button") {
    Arity(4, 4, usage);
    if (at(3) != "down" && at(3) != "up" && at(3) != "press") Usage(usage);
    c_.verb = Verb::PadButton;
    // Stores NAME and then down, up or press as a second word, since one verb covers all three,
    // unlike the key commands.
    Words(2, 4);
  } else if (what == "axis") {
    Arity(4, 4, usage);
    double value = Number(3, "VALUE");
    if (value < -1 || value > 1) throw Mistake("VALUE must be from -1 to 1, got '" + at(3) + "'");
    c_.verb = Verb::PadAxis;
    Words(2, 3);
    c_.numbers = {value};
  } else {
    Usage(usage);
  }
}

void LineParser::Pref() {
  const char* usage = "pref set KEY int|string VALUE or pref del KEY";
  if (count() < 3) Usage(usage);
  if (at(1) == "del") {
    Arity(3, 3, usage);
    c_.verb = Verb::PrefDel;
    Words(2, 3);
    return;
  }
  // The count is tested before at(3) is read, because `pref set KEY` has just three tokens.
  if (at(1) != "set" || count() < 5 || (at(3) != "int" && at(3) != "string")) Usage(usage);
  c_.verb = Verb::PrefSet;
  Words(2, 3);
  // The written type decides what is stored: `int 5` gives the number 5 and `string 5` the text
  // "5". Whole's limits are those of int, so the cast cannot lose anything.
  if (at(3) == "int") {
    Arity(5, 5, usage);
    c_.pref = int(Whole(4, "VALUE", std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
  } else {
    c_.pref = TextFrom(4, usage);
  }
}

void LineParser::Print() {
  if (count() < 2) Usage("print pref|prefs|text|active|tree|scene|timescale|field|log|stats|position|param|health ...");
  const std::string& what = at(1);
  // `n` counts the arguments after `print` and its subject, hence the 2 added to the arity.
  auto words = [&](Verb verb, size_t n, const char* usage) {
    Arity(2 + n, 2 + n, usage);
    c_.verb = verb;
    Words(2, count());
  };
  if (what == "pref") words(Verb::PrintPref, 1, "print pref KEY");
  else if (what == "prefs") words(Verb::PrintPrefs, 0, "print prefs");
  else if (what == "text") words(Verb::PrintText, 1, "print text PATH");
  else if (what == "active") words(Verb::PrintActive, 1, "print active PATH");
  else if (what == "tree") {
    Arity(2, 3, "print tree [PATH]");
    c_.verb = Verb::PrintTree;
    // With no PATH given the range is empty and c_.words stays empty.
    Words(2, count());
  } else if (what == "scene") words(Verb::PrintScene, 0, "print scene");
  else if (what == "timescale") words(Verb::PrintTimescale, 0, "print timescale");
  else if (what == "field") words(Verb::PrintField, 3, "print field PATH CLASS FIELD");
  else if (what == "log") words(Verb::PrintLog, 0, "print log");
  else if (what == "stats") words(Verb::PrintStats, 0, "print stats");
  else if (what == "position") words(Verb::PrintPosition, 1, "print position PATH");
  else if (what == "param") words(Verb::PrintParam, 2, "print param PATH NAME");
  else if (what == "health") words(Verb::PrintHealth, 1, "print health PATH");
  else throw Mistake("unknown command 'print " + what + "'");
}

void LineParser::Expect() {
  if (count() < 2) Usage("expect pref|text|active|exists|missing|children|scene|focus|timescale|log|field ...");
  const std::string& what = at(1);
  auto words = [&](Verb verb, size_t n, const char* usage) {
    Arity(2 + n, 2 + n, usage);
    c_.verb = verb;
    Words(2, count());
  };
  if (what == "pref") {
    const char* usage = "expect pref KEY VALUE (an int, \"text\" or absent)";
    if (count() < 4) Usage(usage);
    c_.verb = Verb::ExpectPref;
    Words(2, 3);
    // Returning without assigning c_.pref is how absence is expressed. A quoted "absent" falls
    // through and is compared as text.
    if (count() == 4 && !t_[3].quoted && at(3) == "absent") return;
    // A single unquoted word has to be an int, so `expect pref K hello` is a mistake. Text must be
    // quoted, or run to several words, to reach TextFrom below.
    if (count() == 4 && !t_[3].quoted) {
      c_.pref = int(Whole(3, "VALUE", std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
      return;
    }
    c_.pref = TextFrom(3, usage);
  } else if (what == "text") {
    if (count() < 4) Usage("expect text PATH \"TEXT\"");
    c_.verb = Verb::ExpectText;
    Words(2, 3);
    // Appended after PATH, so the words are PATH and then the expected text.
    c_.words.push_back(TextFrom(3, "expect text PATH \"TEXT\""));
  } else if (what == "active") {
    Arity(4, 4, "expect active PATH true|false");
    c_.verb = Verb::ExpectActive;
    Words(2, 3);
    c_.flag = Bool(3);
  } else if (what == "exists") {
    words(Verb::ExpectExists, 1, "expect exists PATH");
  } else if (what == "missing") {
    words(Verb::ExpectMissing, 1, "expect missing PATH");
  } else if (what == "children") {
    Arity(4, 4, "expect children PATH N");
    c_.verb = Verb::ExpectChildren;
    Words(2, 3);
    c_.numbers = {double(Whole(3, "N", 0, 1000000000))};
  } else if (what == "scene") {
    words(Verb::ExpectScene, 1, "expect scene NAME");
  } else if (what == "focus") {
    words(Verb::ExpectFocus, 1, "expect focus PATH|none");
  } else if (what == "timescale") {
    Arity(3, 3, "expect timescale VALUE");
    c_.verb = Verb::ExpectTimescale;
    c_.numbers = {Number(2, "VALUE")};
  } else if (what == "log") {
    c_.verb = Verb::ExpectLog;
    c_.words = {TextFrom(2, "expect log \"TEXT\"")};
  } else if (what == "field") {
    const char* usage = "expect field PATH CLASS FIELD VALUE";
    if (count() < 6) Usage(usage);
    c_.verb = Verb::ExpectField;
    Words(2, 5);
    // Takes the value exactly as written, quotes and escapes included, unlike TextFrom. So "5" and
    // 5 stay distinguishable when the command runs.
    c_.expected = std::string(line_.substr(t_[5].begin, t_.back().end - t_[5].begin));
  } else if (what == "param") {
    Arity(5, 5, "expect param PATH NAME VALUE");
    c_.verb = Verb::ExpectParam;
    Words(2, 4);
    // Every 32-bit int is exact in a double, so storing the value in c_.numbers loses nothing.
    c_.numbers = {double(Whole(4, "VALUE", std::numeric_limits<int>::min(), std::numeric_limits<int>::max()))};
  } else if (what == "position") {
    Arity(6, 6, "expect position PATH X Y Z");
    c_.verb = Verb::ExpectPosition;
    Words(2, 3);
    c_.numbers = {Number(3, "X"), Number(4, "Y"), Number(5, "Z")};
  } else {
    throw Mistake("unknown command 'expect " + what + "'");
  }
}

}  // namespace

bool KnownKey(std::string_view name) {
  static const char* const kNamed[] = {"space", "escape", "return", "tab", "backspace",
                                       "left",  "right",  "up",     "down",
                                       "shift", "mouseright", "mousemiddle"};
  // Settles one-character names here, so a plain "f" is the letter key and never reaches the
  // function-key test. Capitals are refused.
  if (name.size() == 1) return (name[0] >= 'a' && name[0] <= 'z') || (name[0] >= '0' && name[0] <= '9');
  for (const char* k : kNamed)
    if (name == k) return true;
  if (name.size() >= 2 && name[0] == 'f') {
    auto n = eng::ParseNumber<int>(name.substr(1));
    // The test on name[1] refuses a leading zero, so f01 is not another spelling of f1.
    return n && *n >= 1 && *n <= 12 && name[1] != '0';
  }
  return false;
}

// Returns every command or none: the first mistake sets `error`, which must not be null then, and
// discards what was parsed before it. A script of blank lines and comments gives an empty list,
// not nullopt.
std::optional<std::vector<Command>> ParseScript(std::string_view text, std::string* error) {
  std::vector<Command> commands;
  int number = 0;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    // A last line without a newline ends at the end of the text; start then becomes size + 1 and
    // the loop stops.
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    start = end + 1;
    // Counts blank and comment lines too, so numbers start at 1 and match what an editor shows.
    ++number;
    try {
      // Only Mistake is caught below; any other exception passes on to the caller.
      LineParser p(line, number);
      if (!p.empty()) commands.push_back(p.Parse());
    } catch (const Mistake& m) {
      *error = "script line " + std::to_string(number) + ": " + Excerpt(m.what());
      return std::nullopt;
    }
  }
  return commands;
}
