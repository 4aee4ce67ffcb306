// A headless script that takes screenshots has its off-screen renderer
// started with the game, on a thread of its own: what it draws, and what the
// driver says before anything is drawn, are the same as with a renderer made
// on first use. Skipped where no GL context can be made.
#include <gtest/gtest.h>

#include <sstream>

#include "../engine/TempDir.h"
#include "app/Options.h"
#include "app/Runtime.h"
#include "app/Script.h"
#include "app/ScriptRunner.h"
#include "engine/sdl/SpriteLoader.h"

namespace {

using eng::testutil::TempDir;

struct Outcome {
  int status = 0;
  std::string out, err;
};

Outcome Play(bool startedWithTheGame, const std::string& dataDir, const std::string& script) {
  std::string error;
  auto options = ParseOptions({"--headless", "--data-dir", dataDir, "--seed", "5"}, dataDir, &error);
  EXPECT_TRUE(options) << error;
  auto game = Runtime::Create(*options, CURBSIDE_ASSETS, &error, startedWithTheGame);
  EXPECT_TRUE(game) << error;
  auto commands = ParseScript(script, &error);
  EXPECT_TRUE(commands) << error;
  std::ostringstream out, err;
  Outcome r;
  r.status = ScriptRunner(*game, out, err).Run(*commands);
  r.out = out.str();
  r.err = err.str();
  return r;
}

std::vector<uint8_t> Pixels(const std::string& png) {
  eng::SpriteImage image;
  std::string error;
  EXPECT_TRUE(eng::SpriteLoader::Load(png, &image, &error)) << error;
  return image.rgba;
}

TEST(HeadlessDrawing, AStartedRendererDrawsAndAnswersAsOneMadeOnFirstUse) {
  TempDir dir;
  std::vector<uint8_t> shots[2];
  for (bool started : {false, true}) {
    SCOPED_TRACE(started ? "started with the game" : "made on first use");
    const std::string data = dir / (started ? "started" : "first-use"), shot = data + "/title.png";
    Outcome early = Play(started, data, "print stats\n");
    EXPECT_EQ(early.status, 2);
    EXPECT_NE(early.err.find("nothing drawn yet"), std::string::npos) << early.err;

    Outcome r = Play(started, data, "step 2\nscreenshot " + shot + "\nprint stats\n");
    if (r.err.find("no EGL display") != std::string::npos || r.err.find("no OpenGL") != std::string::npos)
      GTEST_SKIP() << "no off-screen GL here: " << r.err;
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(r.out.starts_with("stats frame_ms=")) << r.out;
    shots[started] = Pixels(shot);
    EXPECT_EQ(shots[started].size(), size_t(1280) * 720 * 4);
  }
  EXPECT_TRUE(shots[0] == shots[1]);
}

}  // namespace
