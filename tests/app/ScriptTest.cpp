/*
 * Checks the script parser and its quoting helpers by themselves, without a game. ParseScript
 * turns a text into a list of Command values, or returns nothing and sets an error that names the
 * line. The tests cover accepted forms, the typed values a command can carry, line counting, the
 * exact wording of mistakes, key names and quoted text. The last one feeds in random damage to see
 * that the parser answers one way or the other.
 */
#include "app/Script.h"

#include <gtest/gtest.h>

#include <random>

#include "app/Quoted.h"

namespace {

// One accepted line and what it should become. Names, paths and texts belong in `words`, and
// number arguments, with defaults filled in, in `numbers`. Values that a command keeps elsewhere,
// such as flags, preferences, dates and window events, are not compared here; the next test does
// that.
struct Good {
  const char* line;
  Verb verb;
  std::vector<std::string> words;
  std::vector<double> numbers;
};

TEST(ScriptParser, ReadsEveryCommandForm) {
  // Left-out numbers get defaults: `step` runs 1 frame and `drag` takes 10. A # inside a word, as
  // in continuefile/#3, belongs to the path, while one after a space starts a comment. `type`
  // takes the rest of the line with its double spaces, and quotes let it hold a # or be empty. The
  // arguments of `send` stay words, even 5, because their types are settled when the command runs.
  const Good cases[] = {
      {"load game", Verb::Load, {"game"}, {}},
      {"step", Verb::Step, {}, {1}},
      {"step 30   # half a second", Verb::Step, {}, {30}},
      {"time step", Verb::TimeStep, {}, {1}},
      {"time step 6000", Verb::TimeStep, {}, {6000}},
      {"wait 2.5", Verb::Wait, {}, {2.5}},
      {"play 8", Verb::Play, {}, {8}},
      {"dt 0.02", Verb::Dt, {}, {0.02}},
      {"tap Canvas/continuefile/#3", Verb::Tap, {"Canvas/continuefile/#3"}, {}},
      {"tap \"Canvas/my button\"", Verb::Tap, {"Canvas/my button"}, {}},
      {"press 10 20.5", Verb::Press, {}, {10, 20.5}},
      {"move -1 2", Verb::Move, {}, {-1, 2}},
      {"release 3 4", Verb::Release, {}, {3, 4}},
      {"drag name:stick 400 300", Verb::Drag, {"name:stick"}, {400, 300, 10}},
      {"drag name:stick 400 300 4", Verb::Drag, {"name:stick"}, {400, 300, 4}},
      {"key down space", Verb::KeyDown, {"space"}, {}},
      {"key up a", Verb::KeyUp, {"a"}, {}},
      {"key press 7", Verb::KeyPress, {"7"}, {}},
      {"type 张三  li", Verb::Type, {"张三  li"}, {}},
      {"type \"a # b\"", Verb::Type, {"a # b"}, {}},
      {"type \"\"", Verb::Type, {""}, {}},
      {"touch tag:Player tag:lajitong2", Verb::Touch, {"tag:Player", "tag:lajitong2"}, {}},
      {"untouch a b", Verb::Untouch, {"a", "b"}, {}},
      {"place Player 1 0 -2.5", Verb::Place, {"Player"}, {1, 0, -2.5}},
      {"health class:player 0", Verb::Health, {"class:player"}, {0}},
      {"send AdBridge viewsuccess", Verb::Send, {"AdBridge", "viewsuccess"}, {}},
      {"send Canvas addmoney 5 \"two words\" Canvas/x", Verb::Send, {"Canvas", "addmoney", "5", "two words", "Canvas/x"}, {}},
      {"ad finish", Verb::AdFinish, {}, {}},
      {"ad close", Verb::AdClose, {}, {}},
      {"pref del hp", Verb::PrefDel, {"hp"}, {}},
      {"print prefs", Verb::PrintPrefs, {}, {}},
      {"print pref hp", Verb::PrintPref, {"hp"}, {}},
      {"print text Canvas/t", Verb::PrintText, {"Canvas/t"}, {}},
      {"print active Canvas/t", Verb::PrintActive, {"Canvas/t"}, {}},
      {"print health 3rdPersonController", Verb::PrintHealth, {"3rdPersonController"}, {}},
      {"print tree", Verb::PrintTree, {}, {}},
      {"print tree Canvas", Verb::PrintTree, {"Canvas"}, {}},
      {"print scene", Verb::PrintScene, {}, {}},
      {"print timescale", Verb::PrintTimescale, {}, {}},
      {"print field Canvas Main main1", Verb::PrintField, {"Canvas", "Main", "main1"}, {}},
      {"print log", Verb::PrintLog, {}, {}},
      {"print stats", Verb::PrintStats, {}, {}},
      {"expect text Canvas/t \"Taps: 1\"", Verb::ExpectText, {"Canvas/t", "Taps: 1"}, {}},
      {"expect active Canvas/t false", Verb::ExpectActive, {"Canvas/t"}, {}},
      {"expect exists a/#0", Verb::ExpectExists, {"a/#0"}, {}},
      {"expect missing a", Verb::ExpectMissing, {"a"}, {}},
      {"expect children a 3", Verb::ExpectChildren, {"a"}, {3}},
      {"expect scene game", Verb::ExpectScene, {"game"}, {}},
      {"expect timescale 0", Verb::ExpectTimescale, {}, {0}},
      {"expect log \"调用\"", Verb::ExpectLog, {"调用"}, {}},
      {"screenshot out/a.png", Verb::Screenshot, {"out/a.png"}, {}},
      {"quit", Verb::Quit, {}, {}},
      {"window minimize", Verb::Window, {}, {}},
      {"pad attach", Verb::PadAttach, {}, {}},
      {"pad detach", Verb::PadDetach, {}, {}},
      {"pad button start press", Verb::PadButton, {"start", "press"}, {}},
      {"pad axis lefty -0.5", Verb::PadAxis, {"lefty"}, {-0.5}},
      {"expect position Player 0 0.5 -3", Verb::ExpectPosition, {"Player"}, {0, 0.5, -3}},
  };
  for (const Good& g : cases) {
    SCOPED_TRACE(g.line);
    std::string error;
    auto script = ParseScript(g.line, &error);
    ASSERT_TRUE(script) << error;
    // One line has to give one command; without this stop, `front()` below could be called on an
    // empty list.
    ASSERT_EQ(script->size(), 1u);
    const Command& c = script->front();
    EXPECT_EQ(c.line, 1);
    EXPECT_EQ(c.verb, g.verb);
    EXPECT_EQ(c.words, g.words);
    // Numbers are compared exactly as doubles, so rounding 0.02 to a float while parsing would
    // fail here.
    EXPECT_EQ(c.numbers, g.numbers);
  }
}

// Covers the fields of Command that the table above leaves out: pref, flag, date, expected and
// window.
TEST(ScriptParser, ReadsValuesOfPrefsFlagsDatesAndFields) {
  std::string error;
  auto s = ParseScript(
      "pref set hp int -3\n"
      "pref set name string \"a \\\"b\\\"\"\n"
      "pref set name string two  words\n"
      "expect pref hp 7\n"
      "expect pref name \"x\"\n"
      "expect pref gone absent\n"
      "expect pref word \"absent\"\n"
      "expect active a true\n"
      "date 2026-12-31\n"
      "expect field Canvas Main data [\"a b\",\"c\"]  \n",
      &error);
  ASSERT_TRUE(s) << error;
  ASSERT_EQ(s->size(), 10u);
  const auto& c = *s;
  EXPECT_EQ(c[0].pref, eng::PrefValue(-3));
  EXPECT_EQ(c[1].pref, eng::PrefValue(std::string("a \"b\"")));
  // Unquoted text runs to the end of the line and keeps both spaces between the words.
  EXPECT_EQ(c[2].pref, eng::PrefValue(std::string("two  words")));
  EXPECT_EQ(c[3].pref, eng::PrefValue(7));
  EXPECT_EQ(c[4].pref, eng::PrefValue(std::string("x")));
  // The bare word absent leaves `pref` empty, meaning that no such preference should exist. In
  // quotes, as in the next check, it is the ordinary text "absent".
  EXPECT_FALSE(c[5].pref);
  EXPECT_EQ(c[6].pref, eng::PrefValue(std::string("absent")));
  EXPECT_TRUE(c[7].flag);
  // The day number is year times 10000 plus month times 100 plus day: 20260000 + 1200 + 31.
  EXPECT_EQ(c[8].date.DayNumber(), 20261231);
  EXPECT_EQ(c[9].words, (std::vector<std::string>{"Canvas", "Main", "data"}));
  // The expected value is kept as written, quotes and brackets included, because it is compared
  // with the printed form. Just the blanks at the end of the line are cut.
  EXPECT_EQ(c[9].expected, "[\"a b\",\"c\"]");
  auto w = ParseScript("window minimize\nwindow restore\nwindow hide\nwindow show\nwindow blur\nwindow focus", &error);
  ASSERT_TRUE(w) << error;
  using E = eng::WindowEvent;
  std::vector<E> events;
  for (const Command& cmd : *w) events.push_back(cmd.window);
  // The order matches the script line by line, so two swapped words, such as blur and focus, would
  // show up here.
  EXPECT_EQ(events, (std::vector<E>{E::Minimized, E::Restored, E::Hidden, E::Shown, E::FocusLost, E::FocusGained}));
}

TEST(ScriptParser, SkipsCommentsAndBlankLinesAndCountsLines) {
  std::string error;
  auto s = ParseScript("# options: --seed 5\n\n   \n\tstep 2 # two\r\n# done\nquit", &error);
  ASSERT_TRUE(s) << error;
  ASSERT_EQ(s->size(), 2u);
  EXPECT_EQ((*s)[0].line, 4);
  EXPECT_EQ((*s)[1].line, 6);
}

TEST(ScriptParser, NamesTheLineOfEveryMistake) {
  // Limits are tested from outside: 3000000000 does not fit an int, and 1e39 is above the largest
  // float, about 3.4e38. Both nan and inf count as no number at all, while 1e300 is a number out
  // of range. A command with too few or too many words is answered with its usage.
  const std::pair<const char*, const char*> cases[] = {
      {"tapp Canvas", "script line 3: unknown command 'tapp'"},
      {"print nothing", "script line 3: unknown command 'print nothing'"},
      {"expect nothing", "script line 3: unknown command 'expect nothing'"},
      {"tap", "script line 3: expected tap PATH"},
      {"tap a b", "script line 3: expected tap PATH"},
      {"window close", "script line 3: expected window minimize|restore|hide|show|blur|focus"},
      {"window", "script line 3: expected window minimize|restore|hide|show|blur|focus"},
      {"pad axis leftx 2", "script line 3: VALUE must be from -1 to 1, got '2'"},
      {"pad button a", "script line 3: expected pad attach|detach, pad button NAME down|up|press or pad axis NAME VALUE"},
      {"pad shake", "script line 3: expected pad attach|detach, pad button NAME down|up|press or pad axis NAME VALUE"},
      {"step -1", "script line 3: N must be a whole number from 0 to 100000000, got '-1'"},
      {"step 1.5", "script line 3: N must be a whole number from 0 to 100000000, got '1.5'"},
      {"time", "script line 3: expected time step [N]"},
      {"time wait 2", "script line 3: expected time step [N]"},
      {"time step 2 3", "script line 3: expected time step [N]"},
      {"time step 1e9", "script line 3: N must be a whole number from 0 to 100000000, got '1e9'"},
      {"wait -2", "script line 3: SECONDS must not be negative"},
      {"play", "script line 3: expected play SECONDS"},
      {"play -1", "script line 3: SECONDS must be from 0 to 86400"},
      {"play 1e9", "script line 3: SECONDS must be from 0 to 86400"},
      {"wait soon", "script line 3: SECONDS must be a number, got 'soon'"},
      {"dt 0", "script line 3: dt must be above 0 and at most 10 seconds"},
      {"dt 1e-50", "script line 3: dt must be above 0 and at most 10 seconds"},  // 0 as a float
      {"dt 11", "script line 3: dt must be above 0 and at most 10 seconds"},
      {"wait nan", "script line 3: SECONDS must be a number, got 'nan'"},
      {"wait inf", "script line 3: SECONDS must be a number, got 'inf'"},
      {"wait 1e300", "script line 3: SECONDS is out of range, got '1e300'"},
      {"place a 1e39 0 0", "script line 3: X is out of range, got '1e39'"},
      {"press 1 -1e300", "script line 3: Y is out of range, got '-1e300'"},
      {"press 1", "script line 3: expected press|move|release X Y"},
      {"move 1 y", "script line 3: Y must be a number, got 'y'"},
      {"drag a 1 2 0", "script line 3: FRAMES must be a whole number from 1 to 100000, got '0'"},
      {"key hold a", "script line 3: expected key down|up|press NAME"},
      {"key press ctrl", "script line 3: unknown key 'ctrl' (space, escape, a..z, 0..9, f1..f12, ...)"},
      {"type", "script line 3: expected type TEXT"},
      {"place a 1 2", "script line 3: expected place PATH X Y Z"},
      {"send a", "script line 3: expected send PATH OPERATION [ARG ...]"},
      {"ad skip", "script line 3: expected ad finish|close"},
      {"date 2026-02-30", "script line 3: expected a real date YYYY-MM-DD, got '2026-02-30'"},
      {"pref set k float 1", "script line 3: expected pref set KEY int|string VALUE or pref del KEY"},
      {"pref set k int 3000000000", "script line 3: VALUE must be a whole number from -2147483648 to 2147483647, got '3000000000'"},
      {"expect pref k", "script line 3: expected expect pref KEY VALUE (an int, \"text\" or absent)"},
      {"expect pref k maybe", "script line 3: VALUE must be a whole number from -2147483648 to 2147483647, got 'maybe'"},
      {"expect active a yes", "script line 3: expected true or false, got 'yes'"},
      {"expect field a B c", "script line 3: expected expect field PATH CLASS FIELD VALUE"},
      {"expect text a \"open", "script line 3: unterminated quoted text"},
      {"expect text a \"x\"y", "script line 3: text right after a closing quote"},
      {"expect text a \"bad \\q\"", "script line 3: bad quoted text \"bad \\q\""},
      {"quit now", "script line 3: expected quit"},
  };
  for (auto& [line, message] : cases) {
    SCOPED_TRACE(line);
    std::string error;
    EXPECT_FALSE(ParseScript(std::string("step\n# fine\n") + line + "\nstep\n", &error));
    EXPECT_EQ(error, message);
  }
}

// Names have to be written exactly: lower case, function keys from f1 to f12, and no leading zero.
TEST(ScriptParser, KnowsTheDriverKeys) {
  for (const char* k : {"space", "escape", "a", "z", "0", "9", "f1", "f11", "f12", "return", "up", "shift", "mouseright"})
    EXPECT_TRUE(KnownKey(k)) << k;
  for (const char* k : {"", "A", "f0", "f13", "f01", "ab", "Space", "!"}) EXPECT_FALSE(KnownKey(k)) << k;
}

// Each text makes two trips: straight through Quote and Unquote, and as part of a script line. The
// second one needs the line break written as an escape, since a raw one would end the command.
TEST(ScriptParser, QuotedTextsReadBackAsWritten) {
  // The length 5 is given for the last text because it holds a zero byte, where a plain C string
  // would end after "nul".
  const std::string texts[] = {"", "plain", "a \"quoted\" \\ word", "line\nbreak\ttab", "张三", std::string("nul\0x", 5)};
  for (const std::string& text : texts) {
    std::string q = Quote(text);
    EXPECT_EQ(Unquote(q), text) << q;
    std::string error;
    auto s = ParseScript("expect text a " + q, &error);
    ASSERT_TRUE(s) << error;
    EXPECT_EQ((*s)[0].words[1], text);
  }
  // This one does not read back as written: the byte is replaced while quoting.
  EXPECT_EQ(Quote("\xff"), "\"\xEF\xBF\xBD\"");  // a bad byte prints as U+FFFD
  for (const char* bad : {"", "\"", "x", "\"a", "a\"", "\"\\\"", "\"\\u12\""}) EXPECT_FALSE(Unquote(bad)) << bad;
}

TEST(ScriptParser, DamagedScriptsAreRefusedOrReadNeverCrash) {
  // A fixed seed gives the same texts on each run, so a failing round can be repeated.
  std::mt19937 rng(7);
  // Bytes are drawn singly from this mix of command letters, quotes, backslashes, comment signs
  // and line breaks. The last four are the three bytes of one Chinese character, which get torn
  // apart, and 0xff, which UTF-8 does not use.
  const std::string alphabet = "abc tap step \"\\#/:0123456789.-\n\t\xe5\xbc\xa0\xff";
  for (int round = 0; round < 3000; ++round) {
    std::string text;
    int n = int(rng() % 60);
    for (int i = 0; i < n; ++i) text += alphabet[rng() % alphabet.size()];
    std::string error;
    auto s = ParseScript(text, &error);
    // Either outcome will do, as some random texts are valid scripts, such as an empty one. A
    // refusal still has to name a line.
    if (!s) {
      EXPECT_TRUE(error.starts_with("script line ")) << error;
    }
  }
}

}  // namespace
