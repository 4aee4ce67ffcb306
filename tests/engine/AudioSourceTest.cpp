// A sound source and its clip's file: a clip without one is reported once,
// however often it plays, and still counts as playing for the game.
#include <gtest/gtest.h>

#include <filesystem>

#include "../support/TestEngine.h"
#include "engine/core/Engine.h"
#include "engine/world/AudioSource.h"

namespace eng::testutil {
namespace {

TEST(AudioSource, AClipWithoutItsFileIsReportedOnceAndPlaysAsSilence) {
  TestAssets assets;
  std::filesystem::create_directories(assets.dir / "sounds/ui");
  WriteFile(assets.dir / "sounds/ui/tick.wav", "RIFF");  // there; reading it is the device's business
  assets.Scene("s", R"({"objects": [{"name": "speaker", "components": [{"class": "AudioSource"}]}]})");
  TestEngine t{assets.root()};
  ASSERT_TRUE(t.engine->LoadSceneNow("s", nullptr));
  auto& source = *t.engine->Find("speaker")->Get<AudioSource>();
  auto warnings = [&, cursor = uint64_t{0}](const std::string& clip) mutable {
    int n = 0;
    for (auto& line : t.log.Since(cursor)) n += line.text.find("no sound file for clip \"" + clip + "\"") != std::string::npos;
    return n;
  };
  const struct {
    const char* clip;
    int plays, warnings;
  } cases[] = {
      {"ui/missing", 3, 1},     // missing: one warning for three plays
      {"ui/tick", 2, 0},        // there: none
      {"../../etc/passwd", 1, 1},  // a name that leaves the folder is never looked up
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.clip);
    source.clip = c.clip;
    for (int i = 0; i < c.plays; ++i) source.Play();
    EXPECT_TRUE(source.playing);
    EXPECT_EQ(warnings(c.clip), c.warnings);
  }
  EXPECT_EQ(source.plays, 6);
}

}  // namespace
}  // namespace eng::testutil
