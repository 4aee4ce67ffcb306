#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

inline constexpr int kSampleRate = 44100;  // of the sound device and of every clip it plays

// Reads the clips the sound device plays. A clip is a WAV file in any
// format SDL reads (8-, 16-, 24- or 32-bit PCM, float, ADPCM; 4000 to
// 192000 samples a second; mono, stereo and the usual surround layouts),
// made mono 16-bit samples at kSampleRate: what the game's own clips are,
// kept in half the room of floats (the street's music and ambience alone
// are 1.6 MB so). A clip in that form already is taken as it stands.
class SoundLoader {
 public:
  using Samples = std::vector<int16_t>;
  static constexpr int kMinRate = 4000, kMaxRate = 192000;
  // False with `error` set when the file is missing, damaged or holds no sound
  // (or samples that are not numbers).
  static bool Load(const std::string& wavPath, Samples* out, std::string* error);
  static bool Decode(std::string_view wav, Samples* out, std::string* error);
};

}  // namespace eng
