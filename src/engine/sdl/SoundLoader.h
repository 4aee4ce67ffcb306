#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace eng {

inline constexpr int kSampleRate = 44100;  // of the sound device and of every clip it plays

// Reads the clips the sound device plays. A clip is a WAV file in any
// format SDL reads (8-, 16-, 24- or 32-bit PCM, float, ADPCM; 4000 to
// 192000 samples a second; mono, stereo and the usual surround layouts),
// made mono float samples at kSampleRate.
class SoundLoader {
 public:
  static constexpr int kMinRate = 4000, kMaxRate = 192000;
  // False with `error` set when the file is missing, damaged or holds no sound
  // (or samples that are not numbers).
  static bool Load(const std::string& wavPath, std::vector<float>* out, std::string* error);
  static bool Decode(std::string_view wav, std::vector<float>* out, std::string* error);
};

}  // namespace eng
