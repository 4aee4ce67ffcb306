#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// A picture in RGBA bytes, rows from the top. border > 0 marks a frame that
// keeps its pixel size when the picture is stretched (panels, buttons).
struct SpriteImage {
  int width = 0, height = 0;
  int border = 0;
  std::vector<uint8_t> rgba;
};

// The game's pictures are painted here, by resource path ("image/coin",
// "on", "image/item101", ...); there are no picture files. False for a name
// it does not know. To add a picture, add an entry to the table in
// SpriteArt.cpp.
bool DrawSprite(std::string_view name, SpriteImage* out);
std::vector<std::string> SpriteNames();

// The stand-in for a picture that does not exist: a neutral grey tile.
SpriteImage PlaceholderSprite();

}  // namespace eng
