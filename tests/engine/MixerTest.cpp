// The mixer behind the sound device: voices start from the beginning, loop
// or end, stop, and the sum never leaves -1..1. No audio device is needed.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "engine/sdl/Mixer.h"
#include "engine/sdl/SdlAudio.h"

namespace eng {
namespace {

Clip Ramp(int n, float top = 0.5f) {
  auto v = std::make_shared<std::vector<int16_t>>();
  for (int i = 0; i < n; ++i) v->push_back(int16_t(std::lround(32768 * top * (i + 1) / n)));
  return v;
}

float Level(int16_t sample) { return sample / 32768.0f; }

std::vector<float> Mix(Mixer& m, int frames) {
  std::vector<float> out(frames, 9.0f);
  m.Mix(out.data(), frames);
  return out;
}

TEST(Mixer, PlaysOnceFromTheStartOrLoops) {
  Mixer m;
  int v = m.OpenVoice();
  Clip c = Ramp(4);
  m.Play(v, c, false);
  std::vector<float> out = Mix(m, 6);
  for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(out[i], std::tanh(Level((*c)[i])));
  EXPECT_EQ(out[4], 0);  // ended: silence after it, not garbage
  EXPECT_FALSE(m.Playing(v));

  m.Play(v, c, true);
  out = Mix(m, 10);
  EXPECT_FLOAT_EQ(out[4], out[0]);
  EXPECT_FLOAT_EQ(out[9], out[1]);
  EXPECT_TRUE(m.Playing(v));
  m.SetLoop(v, false);  // the rest of this pass, then silence
  out = Mix(m, 4);
  EXPECT_FLOAT_EQ(out[1], std::tanh(Level((*c)[3])));
  EXPECT_EQ(out[2], 0);
}

TEST(Mixer, PlayAgainRestartsAndStopSilences) {
  Mixer m;
  int v = m.OpenVoice();
  m.Play(v, Ramp(100), false);
  Mix(m, 50);
  Clip again = Ramp(100);
  m.Play(v, again, false);
  EXPECT_FLOAT_EQ(Mix(m, 1)[0], std::tanh(Level((*again)[0])));
  m.Stop(v);
  EXPECT_EQ(Mix(m, 3), std::vector<float>(3, 0.0f));
  // A closed or never opened voice takes no orders.
  m.CloseVoice(v);
  m.Play(v, Ramp(10), false);
  m.Play(42, Ramp(10), false);
  EXPECT_EQ(Mix(m, 3), std::vector<float>(3, 0.0f));
  m.Play(m.OpenVoice(), nullptr, false);  // an unknown clip plays nothing
  EXPECT_EQ(Mix(m, 3), std::vector<float>(3, 0.0f));
}

TEST(Mixer, ManyVoicesStayInRangeAndVolumeScales) {
  Mixer m;
  for (int i = 0; i < 16; ++i) m.Play(m.OpenVoice(), Ramp(8, 0.9f), true);
  for (float v : Mix(m, 64)) {
    EXPECT_LE(v, 1.0f);
    EXPECT_GE(v, -1.0f);
  }
  m.SetVolume(0);
  EXPECT_EQ(Mix(m, 8), std::vector<float>(8, 0.0f));
  m.SetVolume(7);  // clamped to full
  EXPECT_GT(Mix(m, 8)[7], 0.99f);
}

TEST(Mixer, AVoiceVolumeScalesThatVoiceAloneAndOutlastsAPlay) {
  Mixer m;
  int music = m.OpenVoice(), sound = m.OpenVoice();
  m.SetVoiceVolume(music, 0.5f);
  m.Play(music, Ramp(4, 0.4f), true);
  float half = Mix(m, 4)[3];
  m.Play(music, Ramp(4, 0.4f), true);  // a new clip keeps the voice's volume
  EXPECT_FLOAT_EQ(Mix(m, 4)[3], half);
  m.SetVoiceVolume(music, 1);
  m.Play(music, Ramp(4, 0.4f), true);
  float full = Mix(m, 4)[3];
  EXPECT_GT(full, half * 1.5f);
  m.SetVoiceVolume(music, 0);
  m.Play(sound, Ramp(4, 0.4f), false);
  EXPECT_FLOAT_EQ(Mix(m, 4)[3], full);  // only the sound voice is heard
  m.SetVoiceVolume(99, 1);  // an unknown voice: nothing happens
}

TEST(SdlAudio, WithoutADeviceSoundIsSimplyOff) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  SdlAudio audio;
  int voice = audio.OpenVoice();
  EXPECT_FALSE(audio.OpenDevice());
  EXPECT_FALSE(audio.OpenDevice());  // tried once
  audio.Play(voice, "no/such/clip.wav", true);  // nothing happens
  unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
}  // namespace eng
