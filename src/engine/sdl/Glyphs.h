#pragma once
#include <SDL_ttf.h>

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine/sdl/Atlas.h"

namespace eng {

// The interface font, under the assets folder.
inline constexpr const char* kUiFont = "fonts/wqy-microhei.ttc";

// Glyphs of one font at any pixel size, each rasterised once into the atlas
// (white, coverage in alpha, so the text colour tints them). Characters the
// font lacks show as "?".
class Glyphs {
 public:
  // Null with `error` set when the font cannot be opened.
  static std::unique_ptr<Glyphs> Open(const std::string& fontPath, Atlas& atlas, std::string* error);
  ~Glyphs();

  struct Glyph {
    Atlas::Slot slot;  // empty (w = 0) for blank glyphs
    float advance = 0;
  };
  // The bitmap spans the font's whole height from the line top.
  const Glyph& Get(char32_t c, int px);
  int LineHeight(int px);
  int FontHeight(int px);
  int rasterised() const { return rasterised_; }

 private:
  Glyphs(TTF_Font* font, Atlas& atlas) : font_(font), atlas_(atlas) {}
  void Size(int px);
  TTF_Font* font_;
  Atlas& atlas_;
  int size_ = 0;
  int rasterised_ = 0;
  std::map<std::pair<int, char32_t>, Glyph> glyphs_;
  std::map<int, std::pair<int, int>> metrics_;  // px -> line skip, font height
};

}  // namespace eng
