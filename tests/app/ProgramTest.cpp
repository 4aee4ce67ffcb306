/*
 * Runs whole game starts through RunProgram and compares the exit status, standard output and
 * error text. Main points the program at the fixture's assets, feeds a string in as standard input
 * and hands back what came out as a DriverRun. Status 2 stands for a start or a run that was
 * refused, and those tests look for the reason in the error text. The last two tests go round
 * Main: one builds a Runtime directly to read its data folder, the other uses RunScript to check
 * the screen size.
 */
#include "app/Program.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

#include "DriverScene.h"
#include "app/Runtime.h"
#include "app/Options.h"

namespace {

class ProgramTest : public ::testing::Test, public DriverFixture {
 protected:
  // Tests that pass script text in `in` also pass "--script -", which makes the program read its
  // script from standard input.
  DriverRun Main(std::vector<std::string> args, const std::string& in = "") {
    // The final 1 overwrites a value already in the environment, so a CURBSIDE_ASSETS set in the
    // developer's shell cannot lead the tests to other assets.
    setenv("CURBSIDE_ASSETS", assets.root().c_str(), 1);
    std::istringstream input(in);
    std::ostringstream out, err;
    DriverRun r;
    r.status = RunProgram(args, input, out, err, [] { return false; });
    r.out = out.str();
    r.err = err.str();
    return r;
  }
};

TEST_F(ProgramTest, BadOptionsExitTwoWithAMessage) {
  auto r = Main({"--headless", "--size", "big"});
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err, "curbside: --size: expected WIDTHxHEIGHT, e.g. 1280x720, got 'big'\n(curbside --help lists the options)\n");
  // Help asked for together with --headless still ends with status 0 and goes to standard output,
  // not to the error text.
  auto help = Main({"--help", "--headless"});
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("--script FILE"), std::string::npos);
}

TEST_F(ProgramTest, UnreadableScriptAndRefusedFirstSceneExitTwo) {
  auto missing = Main({"--headless", "--data-dir", data.Path(), "--script", data / "none.script"});
  EXPECT_EQ(missing.status, 2);
  EXPECT_EQ(missing.err, "curbside: cannot read the script " + (data / "none.script") + "\n");
  auto folder = Main({"--headless", "--data-dir", data.Path(), "--script", data.Path()});  // opens, reads as nothing
  EXPECT_EQ(folder.status, 2);
  EXPECT_EQ(folder.err, "curbside: cannot read the script " + data.Path() + ": not a regular file\n");
  // This scene is well-formed JSON and fails on its class name, so the refusal comes from loading
  // the first scene. The empty output checked at the end shows that `print scene` did not run.
  assets.Scene("Broken", R"({"objects": [{"name": "x", "components": [{"class": "NoSuchClass"}]}]})");
  auto broken = Main({"--headless", "--data-dir", data.Path(), "--scene", "Broken", "--script", "-"}, "print scene\n");
  EXPECT_EQ(broken.status, 2);
  EXPECT_TRUE(broken.err.starts_with("curbside: ")) << broken.err;
  EXPECT_NE(broken.err.find("NoSuchClass"), std::string::npos) << broken.err;
  EXPECT_EQ(broken.out, "");
}

// Scripts that would block or read without end are refused before the game
// starts; a huge line in an error is quoted short.
TEST_F(ProgramTest, ScriptsThatAreNotPlainFilesOrTooBigExitTwo) {
  // Opening a fifo that has no writer blocks a plain reader, and /dev/zero has no end, so a
  // program that simply opened and read them would hang here.
  const std::string fifo = data / "fifo.script";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  for (const std::string& file : {fifo, std::string("/dev/zero")}) {
    auto r = Main({"--headless", "--data-dir", data.Path(), "--script", file});
    EXPECT_EQ(r.status, 2) << file;
    EXPECT_EQ(r.err, "curbside: cannot read the script " + file + ": not a regular file\n");
  }
  // 17 << 20 is 17,825,792 bytes. The text is one long comment, which would parse, so its size is
  // the reason it is refused.
  auto big = Main({"--headless", "--data-dir", data.Path(), "--script", "-"}, std::string(17 << 20, '#'));
  EXPECT_EQ(big.status, 2);
  EXPECT_EQ(big.err, "curbside: cannot read the script -: larger than 16 MB, or unreadable\n");

  const std::string word(1 << 20, 'x');
  // The first two lines fail in the parser (unknown command, unknown key), while the tap parses
  // and fails when its path is looked up. All three messages have to shorten the 1,048,576-byte
  // word they quote.
  for (const std::string& line : {"bogus" + word, "key press " + word, "tap Canvas/" + word}) {
    auto r = Main({"--headless", "--data-dir", data.Path(), "--scene", "Drive", "--script", "-"}, line + "\n");
    EXPECT_EQ(r.status, 2) << line.substr(0, 20);
    EXPECT_LT(r.err.size(), 300u) << r.err.substr(0, 300);
    EXPECT_NE(r.err.find("script line 1: "), std::string::npos) << r.err.substr(0, 300);
    EXPECT_NE(r.err.find("bytes in all)"), std::string::npos) << r.err.substr(0, 300);
  }
}

// A scene switch the loader refuses during a headless run ends it with
// status 2 and the loader's message, rather than going on.
TEST_F(ProgramTest, RefusedSceneDuringTheRunExitsTwo) {
  // The script does not name the next scene; the switch to game comes from the Loading component,
  // whose bar is already full at 1.
  assets.Scene("Full", R"({"objects": [{"name": "Canvas", "components": [{"class": "Canvas"},
    {"class": "Loading", "load": "Canvas/bar"}],
    "children": [{"name": "bar", "components": [{"class": "Image", "fillAmount": 1}]}]}]})");
  assets.Scene("game", R"({"objects": [{"name": "x", "components": [{"class": "NoSuchClass"}]}]})");
  auto r = Main({"--headless", "--data-dir", data.Path(), "--scene", "Full", "--script", "-"},
                "step\nstep\nprint scene\n");
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("curbside: " + assets.root() + "/scenes/game.json"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("NoSuchClass"), std::string::npos) << r.err;
  EXPECT_EQ(r.out, "");
}

TEST_F(ProgramTest, MakesTheDataFolderAndKeepsPreferencesThere) {
  // Two folder levels are missing here, so both deep and er have to be made.
  std::string dir = data / "deep/er";
  auto r = Main({"--headless", "--data-dir", dir, "--scene", "Drive", "--script", "-"},
                "pref set k int 4\nprint field AdBridge DriverProbe count\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(std::filesystem::exists(dir + "/prefs.sqlite"));
  auto again = Main({"--headless", "--data-dir", dir, "--scene", "Drive", "--script", "-"}, "print pref k\n");
  EXPECT_EQ(again.out, "pref k=4\n");
  // prefs.sqlite is a regular file left by the first run, so no folder can be made beneath it.
  auto blocked = Main({"--headless", "--data-dir", dir + "/prefs.sqlite/x", "--scene", "Drive", "--script", "-"}, "");
  EXPECT_EQ(blocked.status, 2);
  EXPECT_TRUE(blocked.err.starts_with("curbside: cannot make the data folder ")) << blocked.err;
}

TEST_F(ProgramTest, TheDataFolderTextIsTheFolderWithOneSlash) {
  for (std::string written : {data / "d", data / "d/", data / "d//"}) {
    SCOPED_TRACE(written);
    std::string error;
    auto options = ParseOptions({"--headless", "--data-dir", written, "--scene", "Drive"}, "", &error);
    ASSERT_TRUE(options) << error;
    auto game = Runtime::Create(*options, assets.root(), &error);
    ASSERT_TRUE(game) << error;
    EXPECT_EQ(game->engine().dataDir(), data / "d/");
  }
}

TEST_F(ProgramTest, SizeSetsTheScreenThePointerIsIn) {
  // At 640x360 the canvas is drawn at half scale: pad's centre is (170, 180).
  const char* script = "step\npress 170 180\nrelease 170 180\nprint field Canvas/pad DriverProbe pointer\n";
  // Doubled, the point is (340, 360), which is pad's centre on a 1280x720 screen.
  EXPECT_EQ(RunScript(script, {"--size", "640x360"}).out, "field Canvas/pad DriverProbe pointer=\"down,up,click\"\n");
  // On the default 1280x720 screen the same point misses pad, so its record stays empty.
  EXPECT_EQ(RunScript(script).out, "field Canvas/pad DriverProbe pointer=\"\"\n");
}

}  // namespace
