#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/AppLifecycle.h"
#include "engine/device/Device.h"
#include "engine/device/PrefStore.h"

// The driver's script language (driver.md), parsed in full before anything
// runs so that a mistake anywhere stops the run before its first command.
enum class Verb {
  Load, Step, Wait, Dt, Tap, Press, Move, Release, Drag, KeyDown, KeyUp, KeyPress, Type, Touch, Untouch,
  Place, Health, Send, AdFinish, AdClose, Date, PrefSet, PrefDel,
  PrintPref, PrintPrefs, PrintText, PrintActive, PrintTree, PrintScene, PrintTimescale, PrintField, PrintLog,
  PrintStats, PrintPosition, PrintParam, PrintHealth,
  ExpectPref, ExpectText, ExpectActive, ExpectExists, ExpectMissing, ExpectChildren, ExpectScene, ExpectFocus,
  ExpectTimescale, ExpectLog, ExpectField, ExpectParam, ExpectPosition,
  Screenshot, Quit, Window, PadAttach, PadDetach, PadButton, PadAxis, TimeStep, Play,
};

struct Command {
  int line = 0;
  Verb verb = Verb::Quit;
  // Words in the order the command takes them (scene, path, key, class,
  // field, operation, file, text), quotes removed. For send: PATH, OP, ARGs.
  std::vector<std::string> words;
  std::vector<double> numbers;  // numeric arguments in order (step N, X Y, ...)
  bool flag = false;            // expect active true|false
  // pref set: the value; expect pref: the value, nullopt for `absent`.
  std::optional<eng::PrefValue> pref;
  eng::LocalDate date{};
  // expect field: VALUE exactly as written (it is compared with the printed form).
  std::string expected;
  eng::WindowEvent window{};  // window EVENT
};

// The most frames one command may run (`step N`, `time step N`, or `wait` at
// the current dt).
inline constexpr long long kMaxFrames = 100000000;

// Parses a whole script. On a mistake: nullopt and `error` is
// "script line N: <what is wrong>".
std::optional<std::vector<Command>> ParseScript(std::string_view text, std::string* error);

// The keys `key` accepts.
bool KnownKey(std::string_view name);
