// The synthesised sounds: all 37 effects and the music loop exist, none
// clips or clicks, effects are short and tell apart from each other.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/sdl/Synth.h"

namespace eng {
namespace {

float Peak(const std::vector<float>& s) {
  float p = 0;
  for (float v : s) p = std::max(p, std::abs(v));
  return p;
}

// Normalised correlation of the overlapping start of two clips.
double Similarity(const std::vector<float>& a, const std::vector<float>& b) {
  size_t n = std::min(a.size(), b.size());
  double ab = 0, aa = 0, bb = 0;
  for (size_t i = 0; i < n; ++i) ab += a[i] * b[i], aa += a[i] * a[i], bb += b[i] * b[i];
  return aa > 0 && bb > 0 ? ab / std::sqrt(aa * bb) : 0;
}

TEST(Synth, EffectsAreShortSoftAndClickFree) {
  for (int i = 0; i < kEffectCount; ++i) {
    SCOPED_TRACE(i);
    std::vector<float> s;
    ASSERT_TRUE(SynthClip("sfx/" + std::to_string(i), &s));
    double seconds = double(s.size()) / kSampleRate;
    EXPECT_GT(seconds, 0.03);
    EXPECT_LT(seconds, 1.5);
    for (float v : s) ASSERT_TRUE(std::isfinite(v));
    EXPECT_LE(Peak(s), 0.9f);
    EXPECT_GT(Peak(s), 0.1f);
    EXPECT_EQ(s.front(), 0.0f);
    EXPECT_EQ(s.back(), 0.0f);
    // No jump between neighbouring samples large enough to crackle.
    float step = 0;
    for (size_t k = 1; k < s.size(); ++k) step = std::max(step, std::abs(s[k] - s[k - 1]));
    EXPECT_LT(step, 0.5f);
  }
}

TEST(Synth, EveryEffectSoundsDifferent) {
  std::vector<std::vector<float>> clips(kEffectCount);
  for (int i = 0; i < kEffectCount; ++i) SynthClip("sfx/" + std::to_string(i), &clips[i]);
  for (int i = 0; i < kEffectCount; ++i)
    for (int j = i + 1; j < kEffectCount; ++j) {
      bool sameLength = std::abs(double(clips[i].size()) - double(clips[j].size())) < 0.02 * kSampleRate;
      if (sameLength) {
        EXPECT_LT(Similarity(clips[i], clips[j]), 0.9) << "sfx/" << i << " and sfx/" << j;
      }
    }
  // The footsteps the stick plays while walking and running.
  EXPECT_NE(clips[30].size(), clips[31].size());
}

TEST(Synth, MusicLoopsWithoutASeam) {
  std::vector<float> m;
  ASSERT_TRUE(SynthClip("music/loop", &m));
  EXPECT_GT(m.size(), size_t(4 * kSampleRate));
  EXPECT_LE(Peak(m), 0.9f);
  float typical = 0;
  for (size_t k = 1; k < m.size(); ++k) typical = std::max(typical, std::abs(m[k] - m[k - 1]));
  // Playing the end and then the start again is no bigger a step than any inside.
  EXPECT_LE(std::abs(m.front() - m.back()), typical);
}

TEST(Synth, OtherNamesAreRefused) {
  std::vector<float> s;
  for (const char* bad : {"sfx/37", "sfx/-1", "sfx/01", "sfx/", "sfx/1x", "sfx/ 1", "music/other", "1", ""})
    EXPECT_FALSE(SynthClip(bad, &s)) << bad;
}

}  // namespace
}  // namespace eng
