// Reading clips from WAV files: samples as written, other formats made mono
// at the device's rate, and a clean refusal of anything missing or damaged.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>

#include "TempDir.h"
#include "engine/sdl/SoundLoader.h"

namespace eng::testutil {
namespace {

void Put16(std::string& s, unsigned v) {
  s += char(v & 255);
  s += char((v >> 8) & 255);
}
void Put32(std::string& s, uint32_t v) {
  Put16(s, v & 0xffff);
  Put16(s, v >> 16);
}

// A 16-bit PCM WAV file of interleaved samples.
std::string Wav(const std::vector<int16_t>& samples, int channels, int rate) {
  std::string s = "RIFF";
  Put32(s, uint32_t(36 + samples.size() * 2));
  s += "WAVEfmt ";
  Put32(s, 16);
  Put16(s, 1);
  Put16(s, unsigned(channels));
  Put32(s, uint32_t(rate));
  Put32(s, uint32_t(rate * channels * 2));
  Put16(s, unsigned(channels * 2));
  Put16(s, 16);
  s += "data";
  Put32(s, uint32_t(samples.size() * 2));
  for (int16_t v : samples) Put16(s, uint16_t(v));
  return s;
}

TEST(SoundLoader, ReadsTheSamplesAsWritten) {
  TempDir dir;
  WriteFile(dir / "c.wav", Wav({0, 16384, -16384, 32767, -32768, 0}, 1, kSampleRate));
  SoundLoader::Samples s;
  std::string error;
  ASSERT_TRUE(SoundLoader::Load(dir / "c.wav", &s, &error)) << error;
  EXPECT_EQ(s, SoundLoader::Samples({0, 16384, -16384, 32767, -32768, 0}));
}

// A 32-bit float WAV file of mono samples.
std::string FloatWav(const std::vector<float>& samples) {
  std::string s = "RIFF";
  Put32(s, uint32_t(36 + samples.size() * 4));
  s += "WAVEfmt ";
  Put32(s, 16);
  Put16(s, 3);
  Put16(s, 1);
  Put32(s, uint32_t(kSampleRate));
  Put32(s, uint32_t(kSampleRate * 4));
  Put16(s, 4);
  Put16(s, 32);
  s += "data";
  Put32(s, uint32_t(samples.size() * 4));
  for (float v : samples) {
    uint32_t bits;
    std::memcpy(&bits, &v, 4);
    Put32(s, bits);
  }
  return s;
}

// Other sample formats become the 16-bit samples they stand for; what lies
// beyond full scale is held at it, and what is not a number is refused.
TEST(SoundLoader, OtherFormatsBecomeTheSamplesTheyStandFor) {
  struct Case {
    const char* what;
    std::string wav;
    SoundLoader::Samples want;  // empty: refused
  } const cases[] = {
      {"float", FloatWav({0, 0.5f, -0.5f, -1, 0.25f}), {0, 16384, -16384, -32768, 8192}},
      {"float past full scale", FloatWav({2, -3, 1}), {32767, -32768, 32767}},
      {"float that is not a number", FloatWav({0.5f, std::nanf(""), 0}), {}},
      {"float that is infinite", FloatWav({0.5f, INFINITY}), {}},
      {"16-bit stereo", Wav({1000, 3000, -2000, -4000}, 2, kSampleRate), {2000, -3000}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SoundLoader::Samples s;
    std::string error;
    EXPECT_EQ(SoundLoader::Decode(c.wav, &s, &error), !c.want.empty()) << error;
    if (!c.want.empty()) {
      EXPECT_EQ(s, c.want);
    } else {
      EXPECT_NE(error.find("not numbers"), std::string::npos) << error;
    }
  }
}

TEST(SoundLoader, OtherRatesAndStereoBecomeMonoAtTheDeviceRate) {
  // A quarter second of a steady level in both channels at half the rate.
  std::vector<int16_t> stereo(size_t(kSampleRate / 2 / 4) * 2, 8192);
  SoundLoader::Samples s;
  std::string error;
  ASSERT_TRUE(SoundLoader::Decode(Wav(stereo, 2, kSampleRate / 2), &s, &error)) << error;
  EXPECT_NEAR(double(s.size()), kSampleRate / 4.0, kSampleRate * 0.01);
  EXPECT_NEAR(s[s.size() / 2], 8192, 330);
  // The slowest and fastest rates it takes, and ones beyond them.
  std::vector<int16_t> tone(999, 8192);
  for (int rate : {SoundLoader::kMinRate, SoundLoader::kMaxRate}) {
    ASSERT_TRUE(SoundLoader::Decode(Wav(tone, 1, rate), &s, &error)) << rate << ": " << error;
    EXPECT_NEAR(double(s.size()), 999.0 * kSampleRate / rate, 0.01 * s.size() + 2) << rate;
  }
  for (int rate : {SoundLoader::kMinRate - 1, SoundLoader::kMaxRate + 1, 4238404}) {
    EXPECT_FALSE(SoundLoader::Decode(Wav(tone, 1, rate), &s, &error)) << rate;
    EXPECT_NE(error.find("unusable rate"), std::string::npos) << error;
  }
}

TEST(SoundLoader, MissingEmptyAndDamagedFilesAreRefusedWithTheReason) {
  TempDir dir;
  SoundLoader::Samples s;
  std::string error;
  EXPECT_FALSE(SoundLoader::Load(dir / "none.wav", &s, &error));
  EXPECT_EQ(error.find("does not exist"), 0u) << error;
  WriteFile(dir / "text.wav", "this is not a sound");
  EXPECT_FALSE(SoundLoader::Load(dir / "text.wav", &s, &error));
  EXPECT_EQ(error.find("cannot be read: " + dir / "text.wav"), 0u) << error;
  EXPECT_FALSE(SoundLoader::Decode(Wav({}, 1, kSampleRate), &s, &error));
  EXPECT_FALSE(SoundLoader::Decode("", &s, &error));
}

TEST(SoundLoader, ChunksThatClaimMoreThanTheFileHoldsPlayWhatIsThere) {
  // The last field of the header is the data chunk's length; a file without
  // its "RIFF" header starts at "WAVE", as SDL also reads.
  const std::vector<int16_t> samples(300, 4096);
  const std::string whole = Wav(samples, 1, kSampleRate);
  for (const std::string& file : {whole, whole.substr(8)}) {
    std::string claims = file;
    const size_t length = claims.find("data") + 4;
    for (int i = 0; i < 4; ++i) claims[length + i] = char(0xf0);
    SoundLoader::Samples s;
    std::string error;
    ASSERT_TRUE(SoundLoader::Decode(claims, &s, &error)) << file.substr(0, 4) << ": " << error;
    EXPECT_EQ(s.size(), samples.size()) << file.substr(0, 4);
  }
}

TEST(SoundLoader, NoCutOrBitFlipMakesItReadOutOfBounds) {
  // Run under the address sanitizer, this catches a read or write past a buffer.
  std::vector<int16_t> samples(300);
  for (size_t i = 0; i < samples.size(); ++i) samples[i] = int16_t(std::lround(9000 * std::sin(i * 0.1)));
  const std::string good = Wav(samples, 1, kSampleRate);
  SoundLoader::Samples s;
  for (size_t n = 0; n < good.size(); ++n) SoundLoader::Decode(good.substr(0, n), &s, nullptr);
  std::mt19937 random(7);
  for (int k = 0; k < 3000; ++k) {
    std::string bad = good;
    // Mostly in the header, where a flip changes how the rest is read.
    for (int flips = 1 + k % 4; flips > 0; --flips) {
      size_t at = k % 2 ? random() % 44 : random() % bad.size();
      bad[at] ^= char(1 << (random() % 8));
    }
    if (SoundLoader::Decode(bad, &s, nullptr)) {
      EXPECT_FALSE(s.empty());
    }
  }
}

}  // namespace
}  // namespace eng::testutil
