/*
 * Turns PNG files into RGBA pictures and paints a grey tile to show when there is none. Load reads
 * the whole file, has Decode bound its chunks and unpack it through stb_image, then looks for a
 * border file beside it. Decode also works alone on bytes already in memory and leaves the border
 * at 0. Load fills its result only when every step has worked.
 */
#include "engine/sdl/SpriteLoader.h"

#include "engine/sdl/ChunkBounds.h"

#define STBI_ONLY_PNG
#define STBI_NO_STDIO
// Has to be defined before stb_image.h is included; stb then refuses a larger side while reading
// the PNG's header, before it allocates the pixels.
#define STBI_MAX_DIMENSIONS eng::SpriteLoader::kMaxSize
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>

namespace eng {

namespace {

std::optional<std::string> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream ss;
  ss << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return ss.str();
}

// The frame width from the border file's text; false when it is not one.
bool ParseBorder(const std::string& text, int* border) {
  nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  if (!doc.is_object() || !doc.contains("border") || !doc["border"].is_number_integer()) return false;
  int64_t n = doc["border"].get<int64_t>();
  if (n < 0 || n > SpriteLoader::kMaxSize) return false;
  *border = int(n);
  return true;
}

// Signed distance to a rounded square around the picture's centre, in
// picture units (0..1 across): negative inside.
float RoundSquare(glm::vec2 p, float half, float round) {
  // With half 0.5 and round 0.1, the edge point (1, 0.5) gives q = (0.1, -0.4) and a distance of
  // 0.1 + 0 - 0.1 = 0; the centre gives -0.5.
  glm::vec2 q = glm::abs(p - glm::vec2(0.5f)) - glm::vec2(half) + round;
  return glm::length(glm::max(q, glm::vec2(0))) + std::min(std::max(q.x, q.y), 0.0f) - round;
}

}  // namespace

bool SpriteLoader::Decode(std::string_view png, SpriteImage* out, std::string* error) {
  int w = 0, h = 0, channels = 0;
  const std::string bytes = BoundChunks(png, 8, kPngChunks);
  // stb takes the length as an int, so a longer input is refused before the cast could change its
  // value.
  stbi_uc* px = bytes.size() > size_t(INT32_MAX)
                    ? nullptr
                    : stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), int(bytes.size()), &w, &h,
                                            &channels, 4);
  if (!px) {
    if (error) *error = std::string("not a PNG picture (") + (stbi_failure_reason() ? stbi_failure_reason() : "?") + ")";
    return false;
  }
  out->width = w;
  out->height = h;
  out->border = 0;
  out->rgba.assign(px, px + size_t(w) * h * 4);
  stbi_image_free(px);
  return true;
}

bool SpriteLoader::Load(const std::string& pngPath, SpriteImage* out, std::string* error) {
  std::optional<std::string> png = ReadFile(pngPath);
  if (!png) {
    if (error) *error = "does not exist (" + pngPath + ")";
    return false;
  }
  SpriteImage img;
  std::string why;
  if (!Decode(*png, &img, &why)) {
    if (error) *error = "cannot be read: " + pngPath + ": " + why;
    return false;
  }
  std::string borderPath = std::filesystem::path(pngPath).replace_extension(".json").string();
  std::error_code ec;
  if (std::filesystem::exists(borderPath, ec)) {
    std::optional<std::string> text = ReadFile(borderPath);
    // The borders on both sides must leave a middle to stretch: a 64 by 20 picture may have 9 (18
    // < 20) but not 10.
    if (!text || !ParseBorder(*text, &img.border) || img.border * 2 >= std::min(img.width, img.height)) {
      if (error) *error = "cannot be read: " + borderPath + ": not {\"border\": N} with N below half the picture's size";
      return false;
    }
  }
  *out = std::move(img);
  return true;
}

SpriteImage SpriteLoader::Placeholder() {
  // A grey rounded tile with a lighter rim just inside its edge.
  constexpr int n = 64;
  SpriteImage img{n, n, 12, std::vector<uint8_t>(size_t(n) * n * 4)};
  const float grey = 0x9e / 255.0f, light = 0xd0 / 255.0f;
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      glm::vec2 p((x + 0.5f) / n, (y + 0.5f) / n);
      // The distance times n is in pixels, so the cover falls from 1 to 0 over the one pixel
      // across the edge.
      float tile = std::clamp(0.5f - RoundSquare(p, 0.5f, 0.1f) * n, 0.0f, 1.0f);
      // A band 0.04 wide, about 2.6 pixels, centred on the outline of a square of half width 0.42.
      float rim = std::clamp(0.5f - (std::abs(RoundSquare(p, 0.42f, 0.06f)) - 0.04f / 2) * n, 0.0f, 1.0f);
      // Each coat over what is below, straight alpha.
      float alpha = 0, value = 0;
      auto coat = [&](float colour, float cover) {
        // With no cover over an empty pixel, the division below would be 0 / 0.
        if (cover <= 0) return;
        float over = cover + alpha * (1 - cover);
        value = (colour * cover + value * alpha * (1 - cover)) / over;
        alpha = over;
      };
      coat(grey, tile);
      coat(light, rim);
      uint8_t* o = &img.rgba[(size_t(y) * n + x) * 4];
      uint8_t v = uint8_t(std::lround(std::clamp(value, 0.0f, 1.0f) * 255));
      o[0] = o[1] = o[2] = v;
      o[3] = uint8_t(std::lround(alpha * 255));
    }
  return img;
}

}  // namespace eng
