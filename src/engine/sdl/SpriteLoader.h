#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// A picture in RGBA bytes (straight alpha), rows from the top. border > 0
// marks a frame that keeps its pixel size when the picture is stretched
// (panels, buttons).
struct SpriteImage {
  int width = 0, height = 0;
  int border = 0;
  std::vector<uint8_t> rgba;
};

// Reads the pictures the interface shows. A picture is a PNG file (any bit
// depth or colour type; read as 8-bit RGBA). One that stretches has a file
// beside it with the same name ending in ".json" instead of ".png":
// {"border": N}, the frame's width in the picture's pixels.
class SpriteLoader {
 public:
  static constexpr int kMaxSize = 4096;  // pixels a side; larger files are refused
  // False with `error` set ("does not exist ..." or "cannot be read ...")
  // when the picture or its border file is missing or damaged.
  static bool Load(const std::string& pngPath, SpriteImage* out, std::string* error);
  // The picture itself from the bytes of a PNG file, without a border.
  static bool Decode(std::string_view png, SpriteImage* out, std::string* error);
  // The stand-in for a picture that cannot be shown: a neutral grey tile.
  static SpriteImage Placeholder();
};

}  // namespace eng
