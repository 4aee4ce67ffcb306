#pragma once
#include <string_view>
#include <vector>

namespace eng {

inline constexpr int kSampleRate = 44100;

// The game's sounds are synthesised here, by clip name: "sfx/0" .. "sfx/36"
// (short effects; the numbers are the sound player's clip indices) and
// "music/loop" (a background loop that repeats without a seam). Mono samples
// in -1..1, peaks well below full scale, starting and ending at silence.
// False for any other name.
bool SynthClip(std::string_view name, std::vector<float>* out);
inline constexpr int kEffectCount = 37;

}  // namespace eng
