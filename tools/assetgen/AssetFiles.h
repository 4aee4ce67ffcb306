#pragma once
#include <string>
#include <vector>

#include "Painter.h"

namespace assetgen {

// The bytes of the files the game reads, and whether two of them show or
// sound the same.
//
// A picture is a PNG (8-bit RGBA); a picture that stretches has a text file
// beside it, `{"border": N}`, N its frame's width in the picture's pixels.
// A sound is a WAV: 16-bit PCM, mono.
std::string PngBytes(const Picture& picture);
std::string BorderJson(int border);
std::string WavBytes(const std::vector<float>& samples, int sampleRate);

// Equal but for a difference of one step in some pixel channel or sample:
// what a different compiler's rounding may make of the same recipe.
bool SamePicture(const std::string& pngA, const std::string& pngB);
bool SameSound(const std::string& wavA, const std::string& wavB);

}  // namespace assetgen
