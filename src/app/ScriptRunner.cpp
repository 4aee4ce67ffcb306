/*
 * Carries out a parsed script one command at a time against a running game and reports the
 * outcome. Run hands each command to Execute, whose cases send input, change the game, print a
 * line or check an expectation. Time in the game advances through Frames, which remembers in
 * ended_ that the game is over, or through the runtime's own play loop. A command that cannot be
 * done throws Unrunnable, which Run turns into status 2, while a failed expectation is only
 * counted by Check and the script goes on. Print and expect commands share the same line builders,
 * so what one prints is the form the other compares.
 */
#include "app/ScriptRunner.h"

#include <chrono>
#include <cmath>
#include <fmt/format.h>
#include <ostream>
#include <stdexcept>

#include "app/FieldText.h"
#include "app/Runtime.h"
#include "app/PathResolver.h"
#include "app/Quoted.h"
#include "engine/core/Behaviour.h"
#include "engine/device/ParseNumber.h"
#include "engine/core/ClassRegistry.h"
#include "engine/thirdperson/Fighter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextEntry.h"
#include "engine/ui/Ui.h"
#include "engine/world/Animator.h"

namespace {

using namespace eng;

// A command that cannot be carried out; ends the run with status 2.
struct Unrunnable : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// An integer is written bare and a string goes through Quote, so the line also tells the stored
// type. `expect pref` compares these whole lines, and a nullopt there matches a key that is not
// stored.
std::string PrefLine(const std::string& key, const std::optional<PrefValue>& v) {
  if (!v) return "pref " + key + " absent";
  if (auto* i = std::get_if<int>(&*v)) return "pref " + key + "=" + std::to_string(*i);
  return "pref " + key + "=" + Quote(std::get<std::string>(*v));
}

// Text is looked for first, so an object with both kinds reports its Text. Nullopt means neither
// is there, which is different from an empty string.
std::optional<std::string> TextOf(const Object& o) {
  if (auto* t = o.Get<Text>()) return t->text;
  if (auto* e = o.Get<TextEntry>()) return e->text();
  return std::nullopt;
}

const char* Bool(bool b) { return b ? "true" : "false"; }

// "param PATH NAME=<int>" of the Animator on `o`; null without one.
std::optional<std::string> ParamLine(const Object& o, const std::string& path, const std::string& name) {
  auto* a = o.Get<Animator>();
  if (!a) return std::nullopt;
  return "param " + path + " " + name + "=" + std::to_string(a->GetInteger(name));
}

// The screen point at the centre of an element under a canvas.
glm::vec2 Centre(Engine& engine, const Object& o, const std::string& path) {
  UiBox box;
  if (!BoxOf(engine, o, &box)) throw Unrunnable(path + " is not under a canvas");
  // The midpoint of the box is taken in canvas coordinates and then converted, because pointer
  // events are given in screen coordinates.
  return ToScreen(engine.screen(), (box.min + box.max) * 0.5f);
}

// Why a command that needs the front end cannot run: the front end's own
// words, or the plain "not available" when this build has none.
std::string FrontEndTrouble(const std::string& command, const std::string& why) {
  // Only the end of the reason is tested, so whatever stands before that phrase is dropped: the
  // screenshot command then reads "screenshot: not available in this build".
  return command + ": " + (why.ends_with("not available in this build") ? "not available in this build" : why);
}

}  // namespace

// The runtime and both streams are kept as references, so they must outlive the runner.
ScriptRunner::ScriptRunner(Runtime& runtime, std::ostream& out, std::ostream& err, std::function<bool()> stop)
    : runtime_(runtime), out_(out), err_(err), stop_(std::move(stop)) {}

// The counters, dt_ and ended_ belong to the runner and are not reset here, so a second call on
// the same runner carries on from the first. Only Unrunnable is caught; other exceptions pass
// through to the caller, without the summary.
int ScriptRunner::Run(const std::vector<Command>& commands) {
  int status = 0;
  for (const Command& c : commands) {
    try {
      Execute(c);
    } catch (const Unrunnable& e) {
      err_ << "script line " << c.line << ": " << Excerpt(e.what()) << std::endl;
      status = 2;
      break;
    }
    // Once the game has ended, the remaining commands are skipped without an error, and expects
    // among them count neither as passed nor as failed.
    if (ended_ || c.verb == Verb::Quit) break;
  }
  // Also written after a command that could not run, but left out when no expect was reached.
  if (passed_ + failed_ > 0) out_ << "expect: " << passed_ << " passed, " << failed_ << " failed" << std::endl;
  out_.flush();
  // Status 2 wins over 1: a run that was cut short reports that even if some expects failed
  // before.
  return status ? status : failed_ ? 1 : 0;
}

// A part of a frame counts as a whole one: at dt 0.5, `wait 1.2` is 2.4 frames and runs 3. `wait
// 0` runs none.
long long ScriptRunner::WaitFrames(double seconds) const {
  // dt is a float a little off the decimal written (0.7 -> 0.69999999): a
  // part in ten million is forgiven, so `dt 0.7` then `wait 1.4` is 2 frames.
  double frames = std::ceil(seconds / dt_ * (1 - 1e-7));
  // Compared while still a double, since converting a value too large for long long is undefined
  // behaviour.
  if (frames > double(kMaxFrames))
    throw Unrunnable("wait: more than " + std::to_string(kMaxFrames) + " frames at dt " + FloatText(dt_));
  return (long long)frames;
}

// The step that ends the game is still counted in framesRun_, because the increments run before
// the loop tests ended_ again. stop_ may be empty and is asked only after a step that succeeded.
// Once ended_ is set, later calls run nothing and return false.
bool ScriptRunner::Frames(long long n) {
  for (long long i = 0; i < n && !ended_; ++i, ++framesRun_) ended_ = !runtime_.Step(dt_) || (stop_ && stop_());
  return !ended_;
}

// Null when nothing is at the path. The expects use this, so that a missing object is a failed
// check and not the end of the run.
Object* ScriptRunner::Find(const std::string& path) const { return ResolvePath(runtime_.engine(), path); }

// For commands that make no sense without the object: the throw ends the run, so callers can use
// the reference without a test.
Object& ScriptRunner::Need(const std::string& path) const {
  Object* o = Find(path);
  if (!o) throw Unrunnable("no object at " + path);
  return *o;
}

// `command` only names the command in the message. A missing object is reported by Need before the
// Fighter is looked for.
eng::Fighter& ScriptRunner::FighterOn(const std::string& path, const char* command) const {
  auto* fighter = Need(path).Get<Fighter>();
  if (!fighter) throw Unrunnable(std::string(command) + ": no character (Fighter) on " + path);
  return *fighter;
}

// A check that holds prints nothing. A failure prints the script line, what was wanted and what
// was found, as in "FAIL 12: scene=A / scene=B", and the run continues.
void ScriptRunner::Check(const Command& c, bool held, const std::string& expected, const std::string& found) {
  if (held) {
    ++passed_;
    return;
  }
  ++failed_;
  out_ << "FAIL " << c.line << ": " << expected << " / " << found << std::endl;
}

// The virtual gamepad: what it holds reaches the game at the next frame,
// through SDL's controller path as a real pad's would.
void ScriptRunner::Pad(const Command& c) {
  std::string why;
  eng::Gamepads* pads = runtime_.Pads(true, &why);
  if (!pads) throw Unrunnable(why);
  const auto& w = c.words;
  if (c.verb == Verb::PadAttach && !pads->AttachVirtual(&why)) throw Unrunnable(why);
  if (c.verb == Verb::PadDetach && !pads->DetachVirtual(&why)) throw Unrunnable(why);
  if (c.verb == Verb::PadButton) {
    // The name is tested before the button is set, so a false result from SetVirtualButton can be
    // reported as a pad that is not attached.
    if (!eng::Gamepads::KnownButton(w[0]))
      throw Unrunnable("pad button: unknown button '" + w[0] + "' (a b x y back start lb rb ls rs up down left right)");
    // Every word but "up" pushes the button down, "press" included; the block below then lets go
    // of it.
    if (!pads->SetVirtualButton(w[0], w[1] != "up")) throw Unrunnable("pad button: no pad attached (pad attach)");
    if (w[1] == "press") {
      // The frame between down and up lets the game see the button held; without it both changes
      // would fall before the same frame.
      Frames(1);
      pads->SetVirtualButton(w[0], false);
    }
  }
  if (c.verb == Verb::PadAxis) {
    // Tested first for the same reason as a button's name: a false result afterwards is then
    // reported as no pad.
    if (!eng::Gamepads::KnownAxis(w[0])) throw Unrunnable("pad axis: unknown axis '" + w[0] + "' (leftx lefty rightx righty)");
    if (!pads->SetVirtualAxis(w[0], float(c.numbers[0]))) throw Unrunnable("pad axis: no pad attached (pad attach)");
  }
}

// The three decimals are fixed, so (1, 0.5, -2) gives "1.000 0.500 -2.000" after the path.
// Changing the format changes how closely `expect position` compares.
std::string ScriptRunner::PositionLine(const std::string& path, glm::vec3 p) {
  return fmt::format("position {}={:.3f} {:.3f} {:.3f}", path, p.x, p.y, p.z);
}

// Words and numbers are read by index without a test of their count, so each command must arrive
// with all the arguments its verb takes. A new verb needs its case here and its arguments supplied
// by ParseScript.
void ScriptRunner::Execute(const Command& c) {
  Engine& engine = runtime_.engine();
  const auto& w = c.words;
  auto point = [&] { return glm::vec2(float(c.numbers[0]), float(c.numbers[1])); };
  switch (c.verb) {
    case Verb::Load: {
      std::string why;
      if (!runtime_.LoadScene(w[0], &why)) throw Unrunnable("load: " + why);
      // One frame runs at once, so the next command meets a scene that has already been stepped.
      Frames(1);
      break;
    }
    case Verb::Step:
      Frames((long long)c.numbers[0]);
      break;
    case Verb::Wait:
      Frames(WaitFrames(c.numbers[0]));
      break;
    case Verb::TimeStep: {
      // The difference from this count gives the frames that really ran, which are fewer than
      // asked for when the game ends on the way.
      const long long before = framesRun_;
      const auto start = std::chrono::steady_clock::now();
      Frames((long long)c.numbers[0]);
      const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
      out_ << fmt::format("time {} frames={:.3f} ms", framesRun_ - before, took.count()) << std::endl;
      break;
    }
    case Verb::Play:
      // The runtime does its own stepping here, so neither dt_ nor framesRun_ plays a part; the
      // result still has to reach ended_ to stop the script.
      ended_ = !runtime_.PlayFor(c.numbers[0], stop_);
      break;
    case Verb::Dt:
      // Holds until the next `dt`. It sets both the length of each later frame and the number of
      // frames a `wait` needs.
      dt_ = float(c.numbers[0]);
      break;
    case Verb::Tap: {
      // The point is worked out once, before any event, so the release lands where the press did
      // even if the press moves or removes the element.
      glm::vec2 at = Centre(engine, Need(w[0]), w[0]);
      Events(engine).PointerDown(at);
      Events(engine).PointerUp(at);
      Frames(1);
      break;
    }
    case Verb::Press:
      // The pointer commands run a frame after their event, so the next command sees its effect.
      Events(engine).PointerDown(point());
      Frames(1);
      break;
    case Verb::Move:
      Events(engine).PointerMove(point());
      Frames(1);
      break;
    case Verb::Release:
      Events(engine).PointerUp(point());
      Frames(1);
      break;
    case Verb::Drag:
      Drag(c);
      break;
    case Verb::KeyDown:
      // No frame runs here, unlike for the pointer commands, so several keys can go down before
      // the same frame. The key stays held until `KeyUp` is called for it.
      engine.input().KeyDown(w[0]);
      break;
    case Verb::KeyUp:
      engine.input().KeyUp(w[0]);
      break;
    case Verb::KeyPress:
      engine.input().KeyDown(w[0]);
      // The key is held for exactly this frame; its release is there for the frame after.
      Frames(1);
      engine.input().KeyUp(w[0]);
      break;
    case Verb::Type: {
      Object* focus = Events(engine).selected();
      // No focus and a focus on something without a TextEntry end in the same error. The text is
      // set in one call, with no key events and no frame.
      TextEntry* entry = focus ? focus->Get<TextEntry>() : nullptr;
      if (!entry) throw Unrunnable("type: no text entry has the focus (tap one first)");
      entry->SetText(w[0]);
      break;
    }
    case Verb::Touch:
    case Verb::Untouch: {
      // Both paths are resolved before the engine is told, so a missing second object stops the
      // run with no contact begun or ended.
      Object& a = Need(w[0]);
      Object& b = Need(w[1]);
      if (c.verb == Verb::Touch) engine.BeginContact(a, b);
      else engine.EndContact(a, b);
      break;
    }
    case Verb::Place:
      engine.Place(Need(w[0]), glm::vec3(float(c.numbers[0]), float(c.numbers[1]), float(c.numbers[2])));
      break;
    case Verb::Health:
      // The field is written directly, without going through a method of Fighter.
      FighterOn(w[0], "health").health = float(c.numbers[0]);
      break;
    case Verb::PrintHealth: {
      float health = FighterOn(w[0], "print health").health;
      out_ << "health " << w[0] << "=" << FloatText(health) << std::endl;
      break;
    }
    case Verb::Send:
      Send(c);
      break;
    case Verb::AdFinish:
      if (!runtime_.ads().Finish(engine)) throw Unrunnable("ad finish: no rewarded video is showing");
      break;
    case Verb::AdClose:
      if (!runtime_.ads().Close()) throw Unrunnable("ad close: no rewarded video is showing");
      break;
    case Verb::Date:
      if (!runtime_.fixedDate()) throw Unrunnable("date: this run follows the real date");
      runtime_.fixedDate()->Set(c.date);
      break;
    case Verb::PrefSet:
      // pref is dereferenced without a test, so it must hold a value here; nullopt belongs to
      // `expect pref` alone. The type held picks the setter, which keeps 5 and "5" apart.
      if (auto* i = std::get_if<int>(&*c.pref)) engine.prefs().SetInt(w[0], *i);
      else engine.prefs().SetString(w[0], std::get<std::string>(*c.pref));
      break;
    case Verb::PrefDel:
      engine.prefs().Delete(w[0]);
      break;
    case Verb::PrintPref:
      out_ << PrefLine(w[0], engine.prefs().Get(w[0])) << std::endl;
      break;
    case Verb::PrintPrefs:
      for (auto& [key, value] : engine.prefs().All()) out_ << PrefLine(key, value) << '\n';
      // The lines above end in a plain newline and are flushed together, where the one-line
      // commands flush with std::endl.
      out_.flush();
      break;
    case Verb::PrintText: {
      auto text = TextOf(Need(w[0]));
      if (!text) throw Unrunnable("print text: no Text or TextEntry on " + w[0]);
      out_ << "text " << w[0] << "=" << Quote(*text) << std::endl;
      break;
    }
    case Verb::PrintActive:
      // This is shown(), while the tree prints activeSelf(), so the two outputs answer different
      // questions about one object.
      out_ << "active " << w[0] << "=" << Bool(Need(w[0]).shown()) << std::endl;
      break;
    case Verb::PrintTree:
      if (w.empty()) {
        for (auto& r : engine.roots()) PrintTree(*r, 0);
      } else {
        PrintTree(Need(w[0]), 0);
      }
      out_.flush();
      break;
    case Verb::PrintScene:
      out_ << "scene=" << engine.sceneName() << std::endl;
      break;
    case Verb::PrintTimescale:
      out_ << "timescale=" << FloatText(engine.time().timeScale) << std::endl;
      break;
    case Verb::PrintField: {
      bool has = false;
      std::string value = FieldOf(c, Need(w[0]), &has);
      // FieldOf has already thrown for an unknown class or field, so this is left for a known
      // class that the object does not carry.
      if (!has) throw Unrunnable("print field: no " + w[1] + " on " + w[0]);
      out_ << "field " << w[0] << " " << w[1] << " " << w[2] << "=" << value << std::endl;
      break;
    }
    case Verb::PrintLog:
      // `print log` and `expect log` each have a cursor of their own, so printing lines does not
      // take them away from a later expect.
      for (auto& line : engine.log().Since(printLog_)) out_ << line.text << '\n';
      out_.flush();
      break;
    case Verb::PrintStats: {
      std::string why;
      Backend* b = runtime_.Renderer(false, &why);
      if (!b) throw Unrunnable(FrontEndTrouble("print stats", why));
      out_ << "stats " << b->Stats() << std::endl;
      break;
    }
    case Verb::ExpectPref: {
      std::string found = PrefLine(w[0], engine.prefs().Get(w[0]));
      std::string expected = PrefLine(w[0], c.pref);
      Check(c, found == expected, expected, found);
      break;
    }
    case Verb::ExpectText: {
      Object* o = Find(w[0]);
      auto text = o ? TextOf(*o) : std::nullopt;
      std::string expected = "text " + w[0] + "=" + Quote(w[1]);
      std::string found = !o ? "missing " + w[0] : text ? "text " + w[0] + "=" + Quote(*text) : "no text on " + w[0];
      // An empty optional never equals a string, so a missing object or one without text fails
      // even when the expected text is empty.
      Check(c, text == w[1], expected, found);
      break;
    }
    case Verb::ExpectActive: {
      Object* o = Find(w[0]);
      std::string expected = "active " + w[0] + "=" + Bool(c.flag);
      std::string found = o ? "active " + w[0] + "=" + Bool(o->shown()) : "missing " + w[0];
      // A missing object fails for true and for false alike: being absent does not count as
      // inactive.
      Check(c, o && o->shown() == c.flag, expected, found);
      break;
    }
    case Verb::ExpectExists:
    case Verb::ExpectMissing: {
      bool exists = Find(w[0]) != nullptr;
      bool want = c.verb == Verb::ExpectExists;
      Check(c, exists == want, (want ? "exists " : "missing ") + w[0], (exists ? "exists " : "missing ") + w[0]);
      break;
    }
    case Verb::ExpectChildren: {
      Object* o = Find(w[0]);
      long long want = (long long)c.numbers[0];
      std::string expected = "children " + w[0] + "=" + std::to_string(want);
      std::string found = o ? "children " + w[0] + "=" + std::to_string(o->childCount()) : "missing " + w[0];
      // The test of `o` comes first, so a missing object fails even when 0 children are expected.
      Check(c, o && (long long)o->childCount() == want, expected, found);
      break;
    }
    case Verb::ExpectScene:
      Check(c, engine.sceneName() == w[0], "scene=" + w[0], "scene=" + engine.sceneName());
      break;
    case Verb::ExpectFocus: {
      // The control the gamepad's d-pad has chosen: PATH, or none.
      Object* focused = Events(engine).focused();
      Object* want = w[0] == "none" ? nullptr : Find(w[0]);
      std::string found = "focus=" + (focused ? focused->Path() : std::string("none"));
      // `want` is null both for "none" and for a path with no object. The first part tells them
      // apart; without it a mistyped path would pass whenever nothing has the focus.
      Check(c, (want || w[0] == "none") && focused == want, "focus=" + w[0], found);
      break;
    }
    case Verb::ExpectTimescale: {
      // Narrowed before the exact comparison, because 0.1 as a double is not equal to 0.1 as a
      // float.
      float want = float(c.numbers[0]);
      Check(c, engine.time().timeScale == want, "timescale=" + FloatText(want),
            "timescale=" + FloatText(engine.time().timeScale));
      break;
    }
    case Verb::ExpectLog: {
      bool seen = false;
      // The words may stand anywhere in a line, and one matching line is enough.
      for (auto& line : engine.log().Since(expectLog_)) seen = seen || line.text.find(w[0]) != std::string::npos;
      Check(c, seen, "log " + Quote(w[0]), "no such log line");
      break;
    }
    case Verb::ExpectField:
      ExpectField(c);
      break;
    case Verb::PrintPosition:
      out_ << PositionLine(w[0], Need(w[0]).WorldPosition()) << std::endl;
      break;
    case Verb::ExpectPosition: {
      // Compared as printed, to three decimals.
      Object* o = Find(w[0]);
      std::string expected = PositionLine(w[0], glm::vec3(c.numbers[0], c.numbers[1], c.numbers[2]));
      std::string found = o ? PositionLine(w[0], o->WorldPosition()) : "missing " + w[0];
      Check(c, found == expected, expected, found);
      break;
    }
    case Verb::PrintParam: {
      auto line = ParamLine(Need(w[0]), w[0], w[1]);
      if (!line) throw Unrunnable("print param: no Animator on " + w[0]);
      out_ << *line << std::endl;
      break;
    }
    case Verb::ExpectParam: {
      Object* o = Find(w[0]);
      auto line = o ? ParamLine(*o, w[0], w[1]) : std::nullopt;
      std::string expected = "param " + w[0] + " " + w[1] + "=" + std::to_string((long long)c.numbers[0]);
      // The whole line is compared. Without the object or its Animator `line` is empty and equals
      // nothing, so the check fails and the found text says which was missing.
      Check(c, line == expected, expected, !o ? "missing " + w[0] : line ? *line : "no Animator on " + w[0]);
      break;
    }
    case Verb::Screenshot: {
      std::string why;
      Backend* b = runtime_.Renderer(true, &why);
      if (!b) throw Unrunnable(FrontEndTrouble("screenshot", why));
      // The reason may already begin with the command's name, so the prefix is added only when it
      // is not there.
      if (!b->Screenshot(engine, w[0], &why))
        throw Unrunnable(why.starts_with("screenshot: ") ? why : "screenshot: " + why);
      break;
    }
    case Verb::Window:
      engine.HandleWindowEvent(c.window);
      break;
    case Verb::PadAttach:
    case Verb::PadDetach:
    case Verb::PadButton:
    case Verb::PadAxis:
      Pad(c);
      break;
    // Nothing to do here: Run leaves its loop after this verb.
    case Verb::Quit:
      break;
  }
}

// Runs the asked number of frames plus two, one after the press and one after the release. From x
// 100 to 200 in 4 frames the moves go to 125, 150, 175 and 200. Each point is worked out from the
// start, so rounding does not add up.
void ScriptRunner::Drag(const Command& c) {
  Engine& engine = runtime_.engine();
  glm::vec2 from = Centre(engine, Need(c.words[0]), c.words[0]);
  glm::vec2 to(float(c.numbers[0]), float(c.numbers[1]));
  long long frames = (long long)c.numbers[2];
  Events(engine).PointerDown(from);
  // When the game ends during the drag the rest is dropped, the release included.
  if (!Frames(1)) return;
  for (long long i = 1; i <= frames; ++i) {
    Events(engine).PointerMove(from + (to - from) * (float(i) / float(frames)));
    if (!Frames(1)) return;
  }
  Events(engine).PointerUp(to);
  Frames(1);
}

// Calls the operation on each behaviour of the object that has it, in list order. The arguments
// are converted anew for each, since two classes may declare different kinds under one name. An
// error at a later behaviour ends the run, but calls already made to earlier ones stand.
void ScriptRunner::Send(const Command& c) {
  Object& o = Need(c.words[0]);
  const std::string& op = c.words[1];
  std::vector<std::string> given(c.words.begin() + 2, c.words.end());
  int called = 0;
  auto list = o.behaviours();  // an operation may add behaviours
  for (auto& b : list) {
    const Operation* operation = b->cls().FindOp(op);
    if (!operation) continue;
    // Built for the error messages only, in the form "MoveBtn.jump()", with the kinds of the
    // arguments between the brackets.
    std::string signature = b->className() + "." + op + "(";
    for (size_t i = 0; i < operation->params.size(); ++i)
      signature += std::string(i ? ", " : "") + ArgKindName(operation->params[i]);
    signature += ")";
    // The count must match exactly. This also guards the loop below, which indexes params by the
    // position of the given argument.
    if (operation->params.size() != given.size())
      throw Unrunnable("send: " + signature + " takes " + std::to_string(operation->params.size()) +
                       " arguments, got " + std::to_string(given.size()));
    std::vector<Arg> args;
    for (size_t i = 0; i < given.size(); ++i) {
      const std::string& s = given[i];
      // Returns the error instead of throwing it, so the message is built only when needed; it
      // counts arguments from 1.
      auto bad = [&] {
        return Unrunnable("send: argument " + std::to_string(i + 1) + " of " + signature + " must be " +
                          ArgKindName(operation->params[i]) + ", got '" + s + "'");
      };
      switch (operation->params[i]) {
        case ArgKind::Int: {
          auto v = eng::ParseNumber<int>(s);
          if (!v) throw bad();
          args.emplace_back(*v);
          break;
        }
        case ArgKind::Float: {
          auto v = eng::ParseNumber<float>(s);
          if (!v || !std::isfinite(*v)) throw bad();  // no nan or inf into the game
          args.emplace_back(*v);
          break;
        }
        case ArgKind::Text:
          args.emplace_back(s);
          break;
        case ArgKind::Object:
          // An object argument is written as a path and resolved now, so an unknown path stops the
          // run before this behaviour is called.
          args.emplace_back(Need(s).ref());
          break;
      }
    }
    operation->call(*b, args);
    ++called;
  }
  // Reached with no call made when no behaviour knows the name, so a misspelt operation is an
  // error and not a silent pass.
  if (!called) throw Unrunnable("send: no behaviour on " + c.words[0] + " has the operation " + op);
}

// A class the registry does not know, or a field the class lacks, throws, as the script itself is
// wrong. A known class that is not on the object clears hasBehaviour and returns "", and the
// caller decides: `print field` stops the run, `expect field` counts a failure.
std::string ScriptRunner::FieldOf(const Command& c, Object& o, bool* hasBehaviour) {
  const std::string& cls = c.words[1];
  const std::string& field = c.words[2];
  if (!ClassRegistry::Get().Find(cls)) throw Unrunnable("unknown class " + cls);
  Behaviour* b = o.GetByClass(cls);
  *hasBehaviour = b != nullptr;
  if (!b) return "";
  auto text = FieldText(*b, field);
  if (!text) throw Unrunnable(cls + " has no field " + field);
  return *text;
}

void ScriptRunner::ExpectField(const Command& c) {
  const auto& w = c.words;
  std::string expected = "field " + w[0] + " " + w[1] + " " + w[2] + "=" + c.expected;
  Object* o = Find(w[0]);
  // Tested before FieldOf, so with a missing object the class and field names are not looked at.
  if (!o) {
    Check(c, false, expected, "missing " + w[0]);
    return;
  }
  bool has = false;
  std::string value = FieldOf(c, *o, &has);
  if (!has) {
    Check(c, false, expected, "no " + w[1] + " on " + w[0]);
    return;
  }
  // Both sides are text, so the expected value must be spelt the way FieldText prints it.
  Check(c, value == c.expected, expected, "field " + w[0] + " " + w[1] + " " + w[2] + "=" + value);
}

// Writes the object first and then its children, two spaces deeper for each level. The starting
// object shows its full path when it has a parent; roots and everything below the start show only
// their names. The caller flushes.
void ScriptRunner::PrintTree(const Object& o, int depth) {
  out_ << std::string(size_t(depth) * 2, ' ') << (depth == 0 && o.parent() ? o.Path() : o.name());
  if (!o.tag.empty()) out_ << " tag=" << o.tag;
  out_ << " active=" << Bool(o.activeSelf());
  // The brackets are left out for an object without behaviours; otherwise they list the class
  // names in order, as in "[A, B]".
  if (!o.behaviours().empty()) {
    out_ << " [";
    for (size_t i = 0; i < o.behaviours().size(); ++i) out_ << (i ? ", " : "") << o.behaviours()[i]->className();
    out_ << "]";
  }
  out_ << '\n';
  for (auto& child : o.children()) PrintTree(*child, depth + 1);
}
