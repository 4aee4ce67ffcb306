#pragma once
#include <functional>
#include <string>
#include <vector>

namespace assetgen {

inline constexpr int kSampleRate = 44100;

// The game's sounds by clip name, each with the recipe that synthesises it:
// "sfx/0" .. "sfx/36" (short effects; the numbers are the sound player's
// clip indices) and "music/loop" (a background loop that repeats without a
// seam). Mono samples in -1..1 at kSampleRate, peaks well below full scale;
// effects start and end at silence.
struct SoundRecipe {
  std::string name;
  std::function<std::vector<float>()> make;
};
std::vector<SoundRecipe> Sounds();
inline constexpr int kEffectCount = 38;

}  // namespace assetgen
