/*
 * Runs short scripts against the driver scene and compares the printed text, the errors and the
 * status. Most tests go through the fixture's RunScript, which parses and runs a script in a
 * headless game; the DriverProbe components in the scene count or record what reaches them, and
 * later `print field` or `expect field` commands read that back. Status 0 means the script ran
 * through or the game ended, 1 that an expect failed, and 2 that a command or the script itself
 * was refused. Two tests at the end build a Runtime themselves and run a script on it through
 * RunOn, so that they can set up or inspect the engine directly.
 */
#include "app/ScriptRunner.h"

#include <gtest/gtest.h>

#include <regex>

#include "DriverScene.h"
#include "app/Runtime.h"
#include "engine/device/PrefStore.h"

namespace {

class ScriptRunnerTest : public ::testing::Test, public DriverFixture {};

// Pins the exact text of the print commands, since expect commands compare against the same forms.
// The whole output is one string, so a changed space or a changed order fails here too.
TEST_F(ScriptRunnerTest, PrintsStateInTheDriverFormats) {
  auto r = RunScript(
      "step\n"
      "print scene\n"
      "print timescale\n"
      "print text Canvas/entry/label\n"
      "print text Ghost/inner\n"
      "print active Canvas/panel/deep\n"
      "print active Canvas/pad\n"
      "pref set a int -5\n"
      "pref set b string \"x \\\"y\\\"\"\n"
      "print pref a\n"
      "print pref b\n"
      "print pref c\n"
      "pref del a\n"
      "print prefs\n"
      "print field Canvas/pad DriverProbe count\n"
      "print field Canvas/pad DriverProbe speed\n"
      "print field Canvas/pad DriverProbe on\n"
      "print field Canvas/pad DriverProbe word\n"
      "print field Canvas/pad DriverProbe v2\n"
      "print field Canvas/pad DriverProbe v3\n"
      "print field Canvas/pad DriverProbe colour\n"
      "print field Canvas/pad DriverProbe other\n"
      "print field AdBridge DriverProbe other\n"
      "print field Canvas/pad DriverProbe others\n"
      "print field AdBridge DriverProbe others\n"
      "print field Canvas/pad DriverProbe words\n"
      "print field Canvas/pad DriverProbe onPing\n"
      "print field Canvas/pad DriverProbe asset\n"
      "print field Canvas/entry TextEntry textComponent\n"
      "print tree Canvas/panel\n"
      "print tree\n");
  EXPECT_EQ(r.status, 0) << r.err;
  // `print active` takes the parents into account, and the tree shows the object's own flag:
  // Canvas/panel/deep prints false because panel is off, yet its tree line says active=true. A
  // reference to nothing prints as none and an empty list as []. A tree of one object starts with
  // its full path, and its children are indented by name alone.
  EXPECT_EQ(r.out,
            "scene=Drive\n"
            "timescale=1\n"
            "text Canvas/entry/label=\"\"\n"
            "text Ghost/inner=\"boo\"\n"
            "active Canvas/panel/deep=false\n"
            "active Canvas/pad=true\n"
            "pref a=-5\n"
            "pref b=\"x \\\"y\\\"\"\n"
            "pref c absent\n"
            "pref b=\"x \\\"y\\\"\"\n"
            "field Canvas/pad DriverProbe count=0\n"
            "field Canvas/pad DriverProbe speed=1.5\n"
            "field Canvas/pad DriverProbe on=true\n"
            "field Canvas/pad DriverProbe word=\"hi \\\"you\\\"\"\n"
            "field Canvas/pad DriverProbe v2=1,2\n"
            "field Canvas/pad DriverProbe v3=0.1,2,-3\n"
            "field Canvas/pad DriverProbe colour=1,0.5,0,1\n"
            "field Canvas/pad DriverProbe other=Canvas/entry\n"
            "field AdBridge DriverProbe other=none\n"
            "field Canvas/pad DriverProbe others=[Canvas/pad,Canvas/panel/deep]\n"
            "field AdBridge DriverProbe others=[]\n"
            "field Canvas/pad DriverProbe words=[\"a\",\"b c\"]\n"
            "field Canvas/pad DriverProbe onPing=[Canvas/pad:Add(2)]\n"
            "field Canvas/pad DriverProbe asset=\"note.txt\"\n"
            "field Canvas/entry TextEntry textComponent=Canvas/entry/label\n"
            "Canvas/panel active=false\n"
            "  deep tag=deeptag active=true [Text]\n"
            "AdBridge active=true [DriverProbe]\n"
            "Canvas active=true [Canvas]\n"
            "  pad active=true [Image, DriverProbe]\n"
            "  entry active=true [Image, TextEntry]\n"
            "    label active=true [Text]\n"
            "  panel active=false\n"
            "    deep tag=deeptag active=true [Text]\n"
            "  twin tag=thing active=true\n"
            "World active=true\n"
            "  body active=true [DriverProbe]\n"
            "  twin tag=thing active=true\n"
            "Ghost active=false\n"
            "  inner active=true [Text]\n");
}

// Expects that fail do not stop the script, even when the object or component they ask about is
// not there. The same absence under a print command ends the run, as
// ACommandThatCannotRunStopsWithItsLine shows.
TEST_F(ScriptRunnerTest, ExpectsReportFailuresAndASummary) {
  auto r = RunScript(
      "step\n"
      "expect scene Drive\n"
      "expect scene game\n"
      "expect timescale 1\n"
      "expect timescale 0\n"
      "expect text Ghost/inner \"boo\"\n"
      "expect text Ghost/inner \"bah\"\n"
      "expect text Nowhere \"x\"\n"
      "expect text Canvas/pad \"x\"\n"
      "expect active Canvas/pad true\n"
      "expect active Canvas/panel/deep true\n"
      "expect exists Canvas/panel/deep\n"
      "expect exists Canvas/panel/deeper\n"
      "expect missing Canvas/nothing\n"
      "expect missing Canvas/pad\n"
      "expect children Canvas 4\n"
      "expect children Canvas 3\n"
      "pref set n int 3\n"
      "expect pref n 3\n"
      "expect pref n \"3\"\n"
      "expect pref m absent\n"
      "expect pref n absent\n"
      "expect field Canvas/pad DriverProbe word \"hi \\\"you\\\"\"\n"
      "expect field Canvas/pad DriverProbe words [\"a\",\"b c\"]\n"
      "expect field Canvas/pad DriverProbe speed 1.50\n"
      "expect field Canvas/panel DriverProbe count 0\n"
      "expect field Nowhere DriverProbe count 0\n");
  // Status 1 is kept for failed expects; a script that could not go on gives 2.
  EXPECT_EQ(r.status, 1) << r.err;
  // Each FAIL line gives the script line, what was expected and, after the slash, what was found.
  // Fields are compared as printed text, so 1.50 does not match 1.5. Preferences are compared with
  // their type, so the text "3" does not match the int 3. The script holds 25 expects: 27 lines
  // less the step and the pref set, which is 11 passed and 14 failed.
  EXPECT_EQ(r.out,
            "FAIL 3: scene=game / scene=Drive\n"
            "FAIL 5: timescale=0 / timescale=1\n"
            "FAIL 7: text Ghost/inner=\"bah\" / text Ghost/inner=\"boo\"\n"
            "FAIL 8: text Nowhere=\"x\" / missing Nowhere\n"
            "FAIL 9: text Canvas/pad=\"x\" / no text on Canvas/pad\n"
            "FAIL 11: active Canvas/panel/deep=true / active Canvas/panel/deep=false\n"
            "FAIL 13: exists Canvas/panel/deeper / missing Canvas/panel/deeper\n"
            "FAIL 15: missing Canvas/pad / exists Canvas/pad\n"
            "FAIL 17: children Canvas=3 / children Canvas=4\n"
            "FAIL 20: pref n=\"3\" / pref n=3\n"
            "FAIL 22: pref n absent / pref n=3\n"
            "FAIL 25: field Canvas/pad DriverProbe speed=1.50 / field Canvas/pad DriverProbe speed=1.5\n"
            "FAIL 26: field Canvas/panel DriverProbe count=0 / no DriverProbe on Canvas/panel\n"
            "FAIL 27: field Nowhere DriverProbe count=0 / missing Nowhere\n"
            "expect: 11 passed, 14 failed\n");
}

TEST_F(ScriptRunnerTest, AllExpectsHeldMeansStatusZero) {
  auto r = RunScript("step\nexpect scene Drive\n");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "expect: 1 passed, 0 failed\n");
  EXPECT_EQ(RunScript("step\n").out, "");  // no expects: no summary
}

// These lines all parse, so the fault shows up when the command runs, against the objects, classes
// and state of the live game.
TEST_F(ScriptRunnerTest, ACommandThatCannotRunStopsWithItsLine) {
  // Some pairs differ in one detail. An unknown class, an unknown field and a class that is not on
  // the object have separate messages. A float argument refuses nan and -inf as well as plain
  // words, and an int argument refuses 1.5 and does not round it. The wait is refused by
  // arithmetic: 2,000,000 seconds at 60 frames a second is 120,000,000 frames, over the limit of
  // 100,000,000.
  const std::pair<const char*, const char*> cases[] = {
      {"tap Nowhere", "script line 2: no object at Nowhere"},
      {"tap World/body", "script line 2: World/body is not under a canvas"},
      {"drag World/body 1 1", "script line 2: World/body is not under a canvas"},
      {"type hello", "script line 2: type: no text entry has the focus (tap one first)"},
      {"touch World/body Nowhere", "script line 2: no object at Nowhere"},
      {"health World/body 3", "script line 2: health: no character (Fighter) on World/body"},
      {"print health World/body", "script line 2: print health: no character (Fighter) on World/body"},
      {"send Canvas/pad Nope", "script line 2: send: no behaviour on Canvas/pad has the operation Nope"},
      {"send Canvas/pad Add", "script line 2: send: DriverProbe.Add(int) takes 1 arguments, got 0"},
      {"send Canvas/pad Add 1 2", "script line 2: send: DriverProbe.Add(int) takes 1 arguments, got 2"},
      {"send Canvas/pad Add 1.5", "script line 2: send: argument 1 of DriverProbe.Add(int) must be int, got '1.5'"},
      {"send Canvas/pad Scale x", "script line 2: send: argument 1 of DriverProbe.Scale(float) must be float, got 'x'"},
      {"send Canvas/pad Point Nowhere", "script line 2: no object at Nowhere"},
      {"send Canvas/pad Both x y", "script line 2: send: argument 1 of DriverProbe.Both(int, text) must be int, got 'x'"},
      {"ad finish", "script line 2: ad finish: no rewarded video is showing"},
      {"ad close", "script line 2: ad close: no rewarded video is showing"},
      {"print text Canvas/pad", "script line 2: print text: no Text or TextEntry on Canvas/pad"},
      {"print field Canvas/pad Nope count", "script line 2: unknown class Nope"},
      {"print field Canvas/pad DriverProbe nope", "script line 2: DriverProbe has no field nope"},
      {"expect field Canvas/pad DriverProbe nope 1", "script line 2: DriverProbe has no field nope"},
      {"print field Canvas/panel DriverProbe count", "script line 2: print field: no DriverProbe on Canvas/panel"},
      {"print stats", "script line 2: print stats: nothing drawn yet (a headless run draws for screenshot)"},
      {"send Canvas/pad Scale nan", "script line 2: send: argument 1 of DriverProbe.Scale(float) must be float, got 'nan'"},
      {"send Canvas/pad Scale -inf", "script line 2: send: argument 1 of DriverProbe.Scale(float) must be float, got '-inf'"},
      {"wait 2000000", "script line 2: wait: more than 100000000 frames at dt 0.016666668"},
      {"print tree Nowhere", "script line 2: no object at Nowhere"},
  };
  for (auto& [line, message] : cases) {
    SCOPED_TRACE(line);
    auto r = RunScript(std::string("step\n") + line + "\nprint scene\n");
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, std::string(message) + "\n");
    EXPECT_EQ(r.out, "");  // nothing after the failing line ran
  }
}

TEST_F(ScriptRunnerTest, AMistakeAnywhereStopsTheScriptBeforeItStarts) {
  auto r = RunScript("pref set early int 1\nprint scene\ntapp Canvas\n");
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err, "script line 3: unknown command 'tapp'\n");
  EXPECT_EQ(r.out, "");
  eng::Log log;
  log.SetEcho(false);
  eng::PrefStore prefs(log);
  prefs.Open(data / "prefs.sqlite");
  EXPECT_FALSE(prefs.Has("early"));
}

// Arguments are plain words in the script and take the type of the parameter when they are sent: 2
// becomes a float for Scale, World/body an object for Point, and x a text for Both. The script
// begins with a send, so operations can be called before it has stepped a frame.
TEST_F(ScriptRunnerTest, SendConvertsArgumentsToTheParameterKinds) {
  auto r = RunScript(
      "send Canvas/pad Add 4\n"
      "send Canvas/pad Scale 2\n"
      "send Canvas/pad Say \"two words\"\n"
      "send Canvas/pad Point World/body\n"
      "print field Canvas/pad DriverProbe count\n"
      "print field Canvas/pad DriverProbe speed\n"
      "print field Canvas/pad DriverProbe word\n"
      "print field Canvas/pad DriverProbe other\n"
      "send Canvas/pad Both -7 x\n"
      "send Canvas/pad Scale 0.25\n"
      "print field Canvas/pad DriverProbe count\n"
      "print field Canvas/pad DriverProbe speed\n");
  EXPECT_EQ(r.status, 0) << r.err;
  // Scale multiplies: 1.5 by 2 is 3, and 3 by 0.25 is 0.75. Both stores its number and does not
  // add it, or count would read -3 after the earlier 4.
  EXPECT_EQ(r.out,
            "field Canvas/pad DriverProbe count=4\n"
            "field Canvas/pad DriverProbe speed=3\n"
            "field Canvas/pad DriverProbe word=\"two words\"\n"
            "field Canvas/pad DriverProbe other=World/body\n"
            "field Canvas/pad DriverProbe count=-7\n"
            "field Canvas/pad DriverProbe speed=0.75\n");
}

// The probe's pointer record keeps growing, so each printed line repeats the one before and adds
// the latest gesture. The send between the gestures leaves the record as it was.
TEST_F(ScriptRunnerTest, PointerCommandsReachWhatIsUnderThePointer) {
  // pad's centre is at screen (340, 360) on the 1280x720 screen.
  auto r = RunScript(
      "step\n"
      "tap Canvas/pad\n"
      "print field Canvas/pad DriverProbe pointer\n"
      "send Canvas/pad Say x\n"
      "press 300 350\nmove 320 350\nmove 380 350\nrelease 380 350\n"
      "print field Canvas/pad DriverProbe pointer\n"
      "drag Canvas/pad 600 600 3\n"
      "print field Canvas/pad DriverProbe pointer\n"
      "tap Canvas/entry\n"
      "type 张三\n"
      "print text Canvas/entry\n"
      "print text Canvas/entry/label\n"
      "print field Canvas/pad DriverProbe changes\n");
  EXPECT_EQ(r.status, 0) << r.err;
  // A tap ends in a click, while a press that turns into a drag ends in up,end with no click. The
  // drag command gives the same sequence as press, move and release written by hand. Typing two
  // characters with one `type` counts as a single change, and the text shows on the entry and on
  // its label.
  EXPECT_EQ(r.out,
            "field Canvas/pad DriverProbe pointer=\"down,up,click\"\n"
            "field Canvas/pad DriverProbe pointer=\"down,up,click,down,begin,drag,up,end\"\n"
            "field Canvas/pad DriverProbe pointer=\"down,up,click,down,begin,drag,up,end,down,begin,drag,up,end\"\n"
            "text Canvas/entry=\"张三\"\n"
            "text Canvas/entry/label=\"张三\"\n"
            "field Canvas/pad DriverProbe changes=1\n");
}

// Checks that input is counted once per event and not once per frame: space is held through three
// frames and still adds one to keys.
TEST_F(ScriptRunnerTest, KeysContactsAndTime) {
  auto r = RunScript(
      "step\n"
      "key press space\n"
      "key down space\nstep 3\nkey up space\n"
      "print field World/body DriverProbe keys\n"
      "touch World/body Canvas/pad\n"
      "touch World/body Canvas/pad\n"
      "print field World/body DriverProbe contacts\n"
      "untouch Canvas/pad World/body\n"
      "print field World/body DriverProbe contacts\n"
      "print field World/body DriverProbe updates\n"
      "dt 0.25\nwait 1\nwait 0\nstep 0\n"
      "print field World/body DriverProbe updates\n");
  EXPECT_EQ(r.status, 0) << r.err;
  // The second touch of the same pair adds no contact, and untouch ends it with the two paths the
  // other way round. The two steps make four of the first five updates, and the other commands
  // make one between them. At dt 0.25, `wait 1` adds four more for 9; `wait 0` and `step 0` add
  // none.
  EXPECT_EQ(r.out,
            "field World/body DriverProbe keys=2\n"
            "field World/body DriverProbe contacts=1\n"
            "field World/body DriverProbe contacts=0\n"
            "field World/body DriverProbe updates=5\n"
            "field World/body DriverProbe updates=9\n");
}

TEST_F(ScriptRunnerTest, WaitRunsTheFewestFramesThatAddUpToTheTime) {
  // One wait and the number of frames it has to run, counted by the probe's updates in a fresh
  // game.
  struct Case {
    const char* dt;  // nullptr: the default 1/60
    const char* seconds;
    int frames;
  };
  // 1.1 seconds at 0.25 is 4.4 frames, so five are needed. The pairs with 0.7, 0.9 and 0.02 guard
  // against rounding: as a float 0.7 lies slightly below 0.7, so 1.4 divided by it comes out just
  // above 2, and plain rounding up would run three frames where two are right.
  const Case cases[] = {
      {nullptr, "1", 60}, {"0.25", "1", 4},  {"0.25", "1.1", 5}, {"0.5", "0", 0},
      {"0.7", "1.4", 2},  {"0.9", "1.8", 2}, {"0.02", "5", 250}, {"10", "0.001", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.dt ? c.dt : "1/60") + " " + c.seconds);
    // Without a dt the script has no dt line at all, so the default frame time is what gets
    // tested.
    std::string script = c.dt ? std::string("dt ") + c.dt + "\n" : "";
    auto r = RunScript(script + "wait " + c.seconds + "\nprint field World/body DriverProbe updates\n");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "field World/body DriverProbe updates=" + std::to_string(c.frames) + "\n");
  }
  // A tiny dt would make a short wait endless: refused before any frame runs.
  auto r = RunScript("dt 0.000001\nwait 1000\nprint scene\n");
  // 1000 seconds at 0.000001 is 1,000,000,000 frames, ten times the limit.
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err, "script line 2: wait: more than 100000000 frames at dt 1e-06\n");
  EXPECT_EQ(r.out, "");
}

// `time step` runs the frames `step` would and says how many ran and how long
// they took; a game that ends stops the count there.
TEST_F(ScriptRunnerTest, TimeStepRunsTheFramesAndSaysHowLongTheyTook) {
  auto r = RunScript(
      "time step 3\ntime step 0\n"
      "print field World/body DriverProbe updates\n"
      "send Canvas/pad QuitGame\ntime step 100\nprint scene\n");
  EXPECT_EQ(r.status, 0) << r.err;
  std::smatch m;
  // The times differ from run to run, so the pattern fixes the form, with three decimals, and
  // captures the frame count and the milliseconds.
  const std::regex line(R"(time (\d+) frames=(\d+\.\d{3}) ms\n)");
  std::string out = r.out;
  std::vector<std::string> counts;
  // A match has to sit at the very start of what is left. Unexpected text therefore ends the loop
  // and stays in `out`, where the last check reports it.
  while (std::regex_search(out, m, line) && m.position(0) == 0) {
    counts.push_back(m[1]);
    EXPECT_GE(std::stod(m[2]), 0);
    // The captures in m point into `out`, so they have to be read before this assignment replaces
    // the string.
    out = m.suffix();
    // The field line is printed after the second timing and has to be taken out here, or the third
    // timing would no longer be at the start. It reads 3 because `time step 0` ran nothing.
    if (counts.size() == 2) {  // between the timings: the frames really ran
      EXPECT_EQ(out.substr(0, out.find('\n') + 1), "field World/body DriverProbe updates=3\n");
      out = out.substr(out.find('\n') + 1);
    }
  }
  // The last count is 1 and not 100: QuitGame was sent before it, and the game ended after one
  // frame.
  EXPECT_EQ(counts, (std::vector<std::string>{"3", "0", "1"}));
  EXPECT_EQ(out, "") << r.out;
}

// `play` runs frames on the wall clock for as long as it says, and stops
// at once when the game ends (not after the hundred seconds).
TEST_F(ScriptRunnerTest, PlayRunsFramesForTheTimeGivenUntilTheGameEnds) {
  auto r = RunScript(
      "play 0.2\nprint field World/body DriverProbe updates\n"
      "send Canvas/pad QuitGame\nplay 100\nprint scene\n");
  EXPECT_EQ(r.status, 0) << r.err;
  std::smatch m;
  // The pattern has to match the whole output, which also shows that `print scene` after the
  // game's end printed nothing.
  ASSERT_TRUE(std::regex_match(r.out, m, std::regex(R"(field World/body DriverProbe updates=(\d+)\n)"))) << r.out;
  // The lower bound is loose because a busy machine may manage few frames in 0.2 seconds. The
  // upper bound is 0.2 times 60, which is 12, plus the one at the end.
  EXPECT_GE(std::stoi(m[1]), 1);
  EXPECT_LE(std::stoi(m[1]), 13);  // 60 a second at the most, one more at the end
}

// Runs the same request in three ad modes, which differ in when the reward arrives: after `ad
// finish`, on the next step, or after five seconds of game time.
TEST_F(ScriptRunnerTest, RewardedVideosPayOnlyWhenWatched) {
  // The first video is closed early and the second is watched to the end, so a paid count of 1
  // shows that closing earned nothing.
  const char* script =
      "step\n"
      "send AdBridge AskVideo\n"
      "ad close\n"
      "step\n"
      "send AdBridge AskVideo\n"
      "ad finish\n"
      "expect field AdBridge DriverProbe paid 0\n"  // delivered between frames
      "step\n"
      "expect field AdBridge DriverProbe paid 1\n"
      "expect log \"android: showVideoInGame()\"\n"
      "expect log \"android: showVideoInGame()\"\n";  // already seen by the last expect log
  auto manual = RunScript(script);
  EXPECT_EQ(manual.status, 1) << manual.err;
  EXPECT_EQ(manual.out, "FAIL 11: log \"android: showVideoInGame()\" / no such log line\nexpect: 3 passed, 1 failed\n");

  auto instant = RunScript(
      "step\nsend AdBridge AskVideo\nstep\nexpect field AdBridge DriverProbe paid 1\n"
      "send AdBridge AskVideo\nad finish\n",
      {"--ads", "instant"});
  // In this mode the reward comes without a video to finish, so `ad finish` is refused. The
  // summary of the expects is still printed when a command stops the run.
  EXPECT_EQ(instant.status, 2);
  EXPECT_EQ(instant.out, "expect: 1 passed, 0 failed\n");
  EXPECT_EQ(instant.err, "script line 6: ad finish: no rewarded video is showing\n");

  auto demo = RunScript(
      "step\nsend AdBridge AskVideo\nwait 4.9\nexpect field AdBridge DriverProbe paid 0\n"
      "wait 0.2\nexpect field AdBridge DriverProbe paid 1\n",
      {"--ads", "demo"});
  // After 4.9 seconds the video is still unpaid; the next 0.2 bring it to 5.1, past the five
  // seconds.
  EXPECT_EQ(demo.status, 0) << demo.out << demo.err;

  // Fifty frames of 0.1 s are the five seconds, though 0.1 is no exact float.
  auto tenths = RunScript(
      "step\nsend AdBridge AskVideo\ndt 0.1\nwait 4.9\nexpect field AdBridge DriverProbe paid 0\n"
      "wait 0.1\nexpect field AdBridge DriverProbe paid 1\n",
      {"--ads", "demo"});
  // The first wait is 49 frames and has to leave the video unpaid; the second is the one frame
  // that completes it.
  EXPECT_EQ(tenths.status, 0) << tenths.out << tenths.err;
}

// The day is read by the game itself through ReadDate, so this shows that the date reaches game
// code and not just the runner. It starts from --date and follows the `date` command.
TEST_F(ScriptRunnerTest, DatesAndScenes) {
  auto r = RunScript(
      "send World/body ReadDate\n"
      "print field World/body DriverProbe day\n"
      "date 2027-01-01\n"
      "send World/body ReadDate\n"
      "print field World/body DriverProbe day\n"
      "send Canvas/pad Add 3\n"
      "load Drive\n"
      "print field Canvas/pad DriverProbe count\n"
      "print field World/body DriverProbe updates\n"
      "load Missing\n",
      {"--date", "2026-12-22"});
  EXPECT_EQ(r.status, 2);
  // Days print as year, month and day run together, so 2026-12-22 is 20261222. Loading Drive again
  // builds it afresh, which puts count back from 3 to 0. The script has no step, so the one update
  // in the new scene comes from the load. Output written before the failing last line is kept.
  EXPECT_EQ(r.out,
            "field World/body DriverProbe day=20261222\n"
            "field World/body DriverProbe day=20270101\n"
            "field Canvas/pad DriverProbe count=0\n"
            "field World/body DriverProbe updates=1\n");
  EXPECT_TRUE(r.err.starts_with("script line 10: load: ")) << r.err;
  EXPECT_NE(r.err.find("Missing"), std::string::npos) << r.err;
}

// Both ways of ending give status 0 and skip the rest of the script, whether the script says quit
// or the game asks for it in the middle of `step 100`.
TEST_F(ScriptRunnerTest, QuitEndsTheRunAndPreferencesAreSaved) {
  auto byCommand = RunScript("pref set k string \"v\"\nquit\nprint scene\n");
  EXPECT_EQ(byCommand.status, 0);
  EXPECT_EQ(byCommand.out, "");
  auto byGame = RunScript("step\nsend Canvas/pad QuitGame\nstep 100\nprint scene\n");
  EXPECT_EQ(byGame.status, 0);
  EXPECT_EQ(byGame.out, "");
  // Reads k back from the file, which shows that ending by `quit` still writes the preferences
  // out.
  eng::Log log;
  log.SetEcho(false);
  eng::PrefStore prefs(log);
  prefs.Open(data / "prefs.sqlite");
  EXPECT_EQ(prefs.GetString("k"), "v");
}

TEST_F(ScriptRunnerTest, PrintLogShowsLinesSinceTheLastPrintLog) {
  auto r = RunScript("send AdBridge AskVideo\nprint log\nsend AdBridge AskVideo\nprint log\nprint log\n", {"--seed", "3"});
  EXPECT_EQ(r.status, 0) << r.err;
  // The second request comes while the first video is still open, so it logs the call and then the
  // refusal. The third `print log` has nothing new and prints nothing.
  EXPECT_EQ(r.out,
            "android: showVideoInGame()\n"
            "android: showVideoInGame()\n"
            "android: a rewarded video is already showing\n");
}

// A headless game on the driver scene, built directly so that tests can look inside.
std::unique_ptr<Runtime> DirectRuntime(DriverFixture& f, bool scripted) {
  Options o;
  o.headless = true;
  o.ads = host::StandInAds::Mode::Manual;
  o.dataDir = f.data.Path();
  // The script text comes from RunOn and not from standard input; setting this option marks the
  // run as scripted. That decides the clock: without it, and without a date, the game follows the
  // real date.
  if (scripted) o.script = "-";
  o.scene = "Drive";
  std::string error;
  auto game = Runtime::Create(o, f.assets.root(), &error);
  // A failed start is recorded here and returned as null, so callers check the pointer before they
  // use it.
  EXPECT_TRUE(game) << error;
  return game;
}

// Parses text and runs it on a game that already exists, so a test can change the engine before
// the run and look at it afterwards. The text has to be a script that parses. Printed output is
// dropped; the status is returned and the error text replaces what *err held.
int RunOn(Runtime& game, const std::string& text, std::string* err) {
  std::string error;
  auto script = ParseScript(text, &error);
  EXPECT_TRUE(script) << error;
  std::ostringstream out, errors;
  int status = ScriptRunner(game, out, errors).Run(*script);
  *err = errors.str();
  return status;
}

TEST_F(ScriptRunnerTest, PlacePutsAnObjectAtAWorldPosition) {
  auto game = DirectRuntime(*this, true);
  ASSERT_TRUE(game);
  // Moving the parent tells world from local positions: if `place` wrote the local position, body
  // would end at x = 11 and not at 1.
  game->engine().Root("World")->localPosition = {10, 0, 0};
  std::string err;
  EXPECT_EQ(RunOn(*game, "place World/body 1 2 -3\n", &err), 0) << err;
  glm::vec3 p = game->engine().Find("World/body")->WorldPosition();
  EXPECT_FLOAT_EQ(p.x, 1);
  EXPECT_FLOAT_EQ(p.y, 2);
  EXPECT_FLOAT_EQ(p.z, -3);
}

TEST_F(ScriptRunnerTest, DateNeedsAFixedClock) {
  auto game = DirectRuntime(*this, false);  // unscripted, no --date: the real date
  ASSERT_TRUE(game);
  std::string err;
  // The refusal comes when the command runs, since the same line parses and works in a run with a
  // fixed date.
  EXPECT_EQ(RunOn(*game, "date 2027-01-01\n", &err), 2);
  EXPECT_EQ(err, "script line 1: date: this run follows the real date\n");
}

}  // namespace
