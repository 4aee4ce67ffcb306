/*
 * Turns a painted picture or a run of float samples into complete file contents held in a string,
 * and compares two such strings with a little slack. The writers touch no disk. Both comparisons
 * try plain byte equality first and decode only when that fails, so identical strings count as the
 * same even if they are not valid files.
 */
#include "AssetFiles.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace assetgen {

namespace {

// The RIFF preamble takes 12 bytes, the fmt chunk 24 and the data chunk's own header 8.
constexpr size_t kWavHeader = 44;

void Append(std::string& out, const char* four) { out.append(four, 4); }
void Append16(std::string& out, unsigned v) {
  out += char(v & 255);
  out += char((v >> 8) & 255);
}
void Append32(std::string& out, uint32_t v) {
  Append16(out, v & 0xffff);
  Append16(out, v >> 16);
}

}  // namespace

std::string PngBytes(const Picture& picture) {
  std::string out;
  auto write = [](void* context, void* data, int size) {
    static_cast<std::string*>(context)->append(static_cast<const char*>(data), size_t(size));
  };
  stbi_write_png_to_func(write, &out, picture.width, picture.height, 4, picture.rgba.data(), picture.width * 4);
  return out;
}

std::string BorderJson(int border) { return "{\"border\": " + std::to_string(border) + "}\n"; }

std::string WavBytes(const std::vector<float>& samples, int sampleRate) {
  const uint32_t data = uint32_t(samples.size() * 2);
  std::string out;
  Append(out, "RIFF");
  // The RIFF size leaves out its own tag and size field, hence 44 - 8 = 36 plus the samples.
  Append32(out, 36 + data);
  Append(out, "WAVE");
  Append(out, "fmt ");
  Append32(out, 16);
  Append16(out, 1);  // PCM
  Append16(out, 1);  // mono
  Append32(out, uint32_t(sampleRate));
  Append32(out, uint32_t(sampleRate) * 2);
  Append16(out, 2);
  Append16(out, 16);
  Append(out, "data");
  Append32(out, data);
  for (float v : samples) {
    // Full scale is lopsided: -1.0 gives -32768, but 1.0 gives 32768 and must be clamped to 32767
    // or it would wrap to the most negative sample.
    long q = std::clamp(std::lround(v * 32768.0f), -32768L, 32767L);
    Append16(out, unsigned(q) & 0xffff);
  }
  return out;
}

bool SamePicture(const std::string& pngA, const std::string& pngB) {
  if (pngA == pngB) return true;
  int wa, ha, wb, hb, n;
  auto load = [&](const std::string& png, int* w, int* h) {
    return stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(png.data()), int(png.size()), w, h, &n, 4);
  };
  stbi_uc* a = load(pngA, &wa, &ha);
  stbi_uc* b = load(pngB, &wb, &hb);
  bool same = a && b && wa == wb && ha == hb;
  // Testing same first keeps a failed decode from reading null pixels or unset sizes.
  for (size_t i = 0; same && i < size_t(wa) * ha * 4; ++i) same = std::abs(int(a[i]) - int(b[i])) <= 1;
  stbi_image_free(a);
  stbi_image_free(b);
  return same;
}

bool SameSound(const std::string& wavA, const std::string& wavB) {
  if (wavA == wavB) return true;
  if (wavA.size() != wavB.size() || wavA.size() < kWavHeader || wavA.compare(0, kWavHeader, wavB, 0, kWavHeader) != 0)
    return false;
  for (size_t i = kWavHeader; i + 1 < wavA.size(); i += 2) {
    // The cast to int16_t restores the sign: bytes ff ff become -1, not 65535.
    auto sample = [i](const std::string& w) { return int16_t(uint8_t(w[i]) | uint8_t(w[i + 1]) << 8); };
    if (std::abs(sample(wavA) - sample(wavB)) > 1) return false;
  }
  return true;
}

}  // namespace assetgen
