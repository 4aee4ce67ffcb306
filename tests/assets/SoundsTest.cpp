// The game's sounds as checked in under assets/sounds and read by the front
// end: all 38 effects and the music loop are there, none clips or clicks,
// effects are short and tell apart from each other.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "engine/core/Assets.h"
#include "engine/sdl/SoundLoader.h"

namespace eng {
namespace {

constexpr int kEffectCount = 38;  // the sound player's clips "sfx/0" .. "sfx/37"
const Assets kAssets(CURBSIDE_ASSETS);

// A clip's samples as levels of -1..1.
std::vector<float> Read(const std::string& name) {
  SoundLoader::Samples s;
  std::string error;
  EXPECT_TRUE(SoundLoader::Load(kAssets.SoundPath(name), &s, &error)) << error;
  std::vector<float> levels;
  for (int16_t v : s) levels.push_back(v / 32768.0f);
  return levels;
}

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

TEST(Sounds, TheSoundPlayerHasEveryEffect) {
  // The city scene's sound player lists its clips by index.
  std::ifstream in(kAssets.ScenePath("Main"));
  nlohmann::json scene = nlohmann::json::parse(in, nullptr, false);
  std::vector<std::string> listed;
  std::function<void(const nlohmann::json&)> find = [&](const nlohmann::json& j) {
    if (j.is_object() && j.value("class", "") == "Audio") listed = j.value("audios", std::vector<std::string>{});
    if (j.is_structured())
      for (auto& v : j) find(v);
  };
  find(scene);
  ASSERT_EQ(listed.size(), size_t(kEffectCount));
  for (int i = 0; i < kEffectCount; ++i) EXPECT_EQ(listed[i], "sfx/" + std::to_string(i));
}

TEST(Sounds, EffectsAreShortSoftAndClickFree) {
  for (int i = 0; i < kEffectCount; ++i) {
    SCOPED_TRACE(i);
    std::vector<float> s = Read("sfx/" + std::to_string(i));
    ASSERT_FALSE(s.empty());
    double seconds = double(s.size()) / kSampleRate;
    EXPECT_GT(seconds, 0.03);
    EXPECT_LT(seconds, 1.5);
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

TEST(Sounds, EveryEffectSoundsDifferent) {
  std::vector<std::vector<float>> clips(kEffectCount);
  for (int i = 0; i < kEffectCount; ++i) clips[i] = Read("sfx/" + std::to_string(i));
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

TEST(Sounds, MusicLoopsWithoutASeam) {
  std::vector<float> m = Read("music/loop");
  ASSERT_GT(m.size(), size_t(4 * kSampleRate));
  EXPECT_LE(Peak(m), 0.9f);
  float typical = 0;
  for (size_t k = 1; k < m.size(); ++k) typical = std::max(typical, std::abs(m[k] - m[k - 1]));
  // Playing the end and then the start again is no bigger a step than any inside.
  EXPECT_LE(std::abs(m.front() - m.back()), typical);
}

TEST(Sounds, OtherNamesFindNoSound) {
  SoundLoader::Samples s;
  for (const char* missing : {"sfx/38", "sfx/01", "sfx/-1", "music/other", "1", "sfx/1.wav"})
    EXPECT_FALSE(SoundLoader::Load(kAssets.SoundPath(missing), &s, nullptr)) << missing;
  for (const char* bad : {"", "sfx/", "sfx/ 1", "../sounds/sfx/1"}) EXPECT_FALSE(SafeAssetName(bad)) << bad;
}

}  // namespace
}  // namespace eng
