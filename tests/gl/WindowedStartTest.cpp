// A window's game sets itself up on a thread of its own while the window
// starts: when Create returns, the first scene is loaded and its music told
// to play. What the first frame does without comes with the second: the
// sound device (SDL's "disk" driver here, which writes what it plays to a
// file), so the music is heard from its first sample, and the gamepads.
// Skipped where no window can be made.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <thread>

#include "../engine/TempDir.h"
#include "app/Options.h"
#include "app/Runtime.h"
#include "engine/sdl/SdlAudio.h"
#include "engine/sdl/SoundLoader.h"

namespace {

using eng::testutil::ReadFile;
using eng::testutil::TempDir;

// Sound goes to `file` as 32-bit float samples, for as long as this lives.
class DiskSound {
 public:
  explicit DiskSound(const std::string& file) {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
  }
  ~DiskSound() {
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("SDL_DISKAUDIOFILE");
  }
};

// At least `count` samples written to `file`, waiting up to two seconds.
std::vector<float> Heard(const std::string& file, size_t count) {
  std::string bytes;
  for (int i = 0; i < 200 && bytes.size() < count * sizeof(float); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    bytes = ReadFile(file);
  }
  std::vector<float> samples(bytes.size() / sizeof(float));
  std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
  return samples;
}

// Without a display the window is SDL's invisible one.
void NoDisplayFallback() {
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
}

TEST(WindowedStart, TheGameIsReadyWhenCreateReturnsAndSoundAndPadsComeWithTheSecondFrame) {
  NoDisplayFallback();
  TempDir dir;
  DiskSound sound(dir / "sound.raw");
  std::string error;
  auto options = ParseOptions({"--data-dir", dir.Path(), "--seed", "5", "--scene", "Main"}, dir.Path(), &error);
  ASSERT_TRUE(options) << error;
  auto game = Runtime::Create(*options, CURBSIDE_ASSETS, &error);
  if (!game) GTEST_SKIP() << "no window here: " << error;
  EXPECT_EQ(game->engine().sceneName(), "Main");

  for (int frame = 1; frame <= 2; ++frame) {
    SCOPED_TRACE(frame);
    EXPECT_EQ(game->Pads(false, &error), nullptr);
    EXPECT_EQ(error, "no gamepads");
    EXPECT_FALSE(std::filesystem::exists(dir / "sound.raw"));  // no device yet
    game->Step(1.0f / 60);
  }
  EXPECT_NE(game->Pads(false, &error), nullptr) << error;

  // What the device plays begins with the clip's first samples: the mixer's
  // limiter, tanh(gain * sample), with the gain the loudest one shows.
  eng::SoundLoader::Samples samples;
  ASSERT_TRUE(eng::SoundLoader::Load(std::string(CURBSIDE_ASSETS) + "/sounds/music/loop.wav", &samples, &error))
      << error;
  std::vector<float> clip;
  for (int16_t v : samples) clip.push_back(v / 32768.0f);
  const size_t n = 2048;
  std::vector<float> heard = Heard(dir / "sound.raw", n);
  ASSERT_GE(heard.size(), n) << "the device played nothing";
  size_t loudest = 0;
  for (size_t i = 0; i < n; ++i)
    if (std::fabs(clip[i]) > std::fabs(clip[loudest])) loudest = i;
  const float gain = std::atanh(heard[loudest]) / clip[loudest];
  EXPECT_GT(gain, 0.1f);
  for (size_t i = 0; i < n; i += 97) EXPECT_NEAR(heard[i], std::tanh(gain * clip[i]), 1e-3f) << "sample " << i;
}

TEST(WindowedStart, ADeviceOpenedInTheBackgroundStaysSilentUntilTheGameIsBack) {
  TempDir dir;
  DiskSound sound(dir / "sound.raw");
  eng::SdlAudio audio;
  int voice = audio.OpenVoice();
  audio.Play(voice, std::string(CURBSIDE_ASSETS) + "/sounds/music/loop.wav", true);
  audio.Pause(true);  // minimised before the second frame
  if (!audio.OpenDevice()) GTEST_SKIP() << "SDL has no disk audio driver here";
  std::vector<float> heard = Heard(dir / "sound.raw", 4096);
  ASSERT_GE(heard.size(), 4096u);
  for (float s : heard) ASSERT_EQ(s, 0.0f);
  audio.Pause(false);
  const size_t before = heard.size();
  heard = Heard(dir / "sound.raw", before + 4096);
  bool loud = false;
  for (size_t i = before; i < heard.size(); ++i) loud = loud || heard[i] != 0;
  EXPECT_TRUE(loud);
}

}  // namespace
